/*
 * Turns a request list into audio files on disk, or brings them back from a cache. generateAudio
 * reduces the list to distinct paths and lets several threads render, encode and write them; it
 * and a successful restore both end by clearing out files the list does not name. Storing reads
 * the finished files from the output folder, so it has to come after generateAudio.
 */
#include "runner.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "design.h"
#include "files.h"
#include "hash.h"

namespace audiogen {

namespace fs = std::filesystem;

std::vector<Request> distinctFiles(const std::vector<Request>& requests) {
    std::vector<Request> out;
    std::set<std::string> seen;
    for(const Request& r : requests) {
        if(seen.insert(r.path).second) out.push_back(r);
    }
    return out;
}

std::string fileBytes(const Request& r) {
    return encodeRequest(r, renderRequest(r));
}

namespace {

// Music takes longest, then the spoken lines, then the effects.
int cost(const Request& r) {
    // Gives 3 for MP3 music, 2 for other music, 1 for any other MP3 and 0 for the rest.
    if(r.owner == Owner::music) return isMp3(r.path) ? 3 : 2;
    return isMp3(r.path) ? 1 : 0;
}

} // namespace

RunSummary generateAudio(const std::vector<Request>& requests, int jobs, const std::string& outDir) {
    std::vector<Request> files = distinctFiles(requests);
    // Long files start first, so that no thread is left with one at the end while the others idle.
    std::stable_sort(files.begin(), files.end(), [](const Request& a, const Request& b) { return cost(a) > cost(b); });
    std::atomic<size_t> next{0};
    std::atomic<uint64_t> bytes{0};
    std::mutex failure;
    std::exception_ptr error;
    auto work = [&]() {
        // The atomic counter gives each index to one worker, so the list itself needs no lock.
        for(size_t i = next++; i < files.size(); i = next++) {
            try {
                const std::string data = fileBytes(files[i]);
                artgen::writeFile(fs::path(outDir) / files[i].path, data.data(), data.size());
                bytes += data.size();
            } catch(...) {
                std::lock_guard<std::mutex> lock(failure);
                if(!error) error = std::current_exception();
                // Moves the counter to the end, so the other workers stop after the file they are
                // on. The first exception is the one kept.
                next = files.size();
            }
        }
    };
    std::vector<std::thread> threads;
    // The calling thread works too: 4 jobs start three threads, and 1 or less starts none.
    for(int t = 1; t < std::max(1, jobs); ++t) threads.emplace_back(work);
    work();
    // All threads must be joined before the rethrow, as destroying a joinable thread ends the
    // program. A failed run also skips removeStale.
    for(std::thread& t : threads) t.join();
    if(error) std::rethrow_exception(error);
    removeStale(requests, outDir);
    return {static_cast<int>(files.size()), bytes.load()};
}

void removeStale(const std::vector<Request>& requests, const std::string& outDir) {
    const fs::path root = fs::path(outDir) / "Audio";
    std::error_code ec;
    if(!fs::is_directory(root, ec)) return;
    std::set<fs::path> wanted;
    // Normalized on both sides, so "out/./Audio/a.wav" and "out/Audio/a.wav" compare equal. An
    // empty request list makes every matching file stale.
    for(const Request& r : requests) wanted.insert((fs::path(outDir) / r.path).lexically_normal());
    std::vector<fs::path> stale;
    std::vector<fs::path> dirs;
    for(const auto& e : fs::recursive_directory_iterator(root, ec)) {
        if(e.is_directory()) {
            dirs.push_back(e.path());
            continue;
        }
        const std::string ext = e.path().extension().string();
        if((ext == ".wav" || ext == ".mp3" || ext == ".tmp") && !wanted.count(e.path().lexically_normal())) {
            stale.push_back(e.path());
        }
    }
    // Deletion waits until the walk is over, so the iterator does not run over a changing tree.
    for(const fs::path& p : stale) fs::remove(p, ec);
    // Deepest first, so a folder emptied by its children goes too.
    std::sort(dirs.begin(), dirs.end(), [](const fs::path& a, const fs::path& b) { return a.string() > b.string(); });
    for(const fs::path& d : dirs) {
        if(fs::is_empty(d, ec)) fs::remove(d, ec);
    }
}

std::string audioCacheKey(const std::vector<Request>& requests, const std::vector<std::string>& toolSources) {
    artgen::Fnv1a h;
    h.add("audiogen cache 1\n").add(encoderVersion());
    // Takes the full list with its duplicates and order, so reordering the requests changes the
    // key too.
    for(const Request& r : requests) {
        h.add(r.path).add(static_cast<int64_t>(r.owner)).add(static_cast<int64_t>(r.group));
        h.add(static_cast<int64_t>(r.set)).add(static_cast<int64_t>(r.line)).add(static_cast<int64_t>(r.lines));
    }
    artgen::hashSources(h, toolSources);
    std::ostringstream s;
    s << std::hex << h.value;
    return s.str();
}

void storeAudioInCache(const std::string& cacheDir, const std::string& key, const std::vector<Request>& requests,
                       const std::string& outDir, int keep) {
    std::vector<artgen::CachedFile> files;
    for(const Request& r : distinctFiles(requests)) files.push_back({r.path, nullptr, 0, fs::path(outDir) / r.path});
    artgen::storeFileSet(cacheDir, key, files, keep);
}

bool restoreAudioFromCache(const std::string& cacheDir, const std::string& key, const std::vector<Request>& requests,
                           const std::string& outDir) {
    if(!artgen::restoreFileSet(cacheDir, key, [&](const std::string& name) { return fs::path(outDir) / name; })) {
        return false;
    }
    removeStale(requests, outDir);
    return true;
}

} // namespace audiogen
