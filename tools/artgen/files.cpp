/*
 * Compares, writes and links files, and keeps whole sets of them in cache folders named by key.
 * Writes go to a temporary name first and are renamed into place, so a reader does not meet a
 * half-written file under the final name. A stored set lists its files in a manifest; restoring
 * needs that list and each file on it before it places anything. The modification time of an
 * entry's folder serves as its time of last use, which restoring renews and storing sorts by to
 * drop old entries.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace artgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "manifest";

// A hard link to source at path when the file system allows, else a copy.
// Nothing rewrites a cached file in place (each is renamed over), so a link
// never shows a change made through its other name.
void linkOrCopy(const fs::path& source, const fs::path& path) {
    // The error code form does not throw, so a failed link, for instance across file systems,
    // falls through to the copy.
    std::error_code ec;
    fs::create_hard_link(source, path, ec);
    if(ec) fs::copy_file(source, path, fs::copy_options::overwrite_existing);
}

std::string readWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if(!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeWhole(const fs::path& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if(!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

bool sameBytes(const fs::path& path, const void* data, size_t size) {
    std::error_code ec;
    // The size check spares reading most changed files, and makes an empty file equal to zero
    // bytes without entering the loop.
    if(!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != size) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buf(1 << 20);
    const auto* d = static_cast<const char*>(data);
    size_t at = 0;
    while(at < size) {
        // Reads at most 1 MiB at a time: 2.5 MiB takes two full chunks and one of half a MiB.
        const size_t n = std::min(buf.size(), size - at);
        if(!in.read(buf.data(), static_cast<std::streamsize>(n))) return false;
        if(!std::equal(buf.begin(), buf.begin() + static_cast<long>(n), d + at)) return false;
        at += n;
    }
    return true;
}

bool sameFiles(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if(!fs::is_regular_file(b, ec)) return false;
    const auto size = fs::file_size(a, ec);
    // Each file_size call overwrites ec, so it is tested once after each of them.
    if(ec || fs::file_size(b, ec) != size || ec) return false;
    std::ifstream inA(a, std::ios::binary);
    std::ifstream inB(b, std::ios::binary);
    std::vector<char> bufA(1 << 20);
    std::vector<char> bufB(1 << 20);
    for(uintmax_t at = 0; at < size;) {
        const auto n = static_cast<std::streamsize>(std::min<uintmax_t>(bufA.size(), size - at));
        if(!inA.read(bufA.data(), n) || !inB.read(bufB.data(), n)) return false;
        if(!std::equal(bufA.begin(), bufA.begin() + n, bufB.begin())) return false;
        at += static_cast<uintmax_t>(n);
    }
    return true;
}

void writeFile(const fs::path& path, const void* data, size_t size) {
    if(sameBytes(path, data, size)) return;
    fs::create_directories(path.parent_path());
    // In the same folder as path, so the rename stays within one file system and can replace the
    // file in one step.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        // Pushes buffered bytes out now, so that a full disk shows in the check below and not
        // unnoticed in the destructor.
        out.flush();
        if(!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    fs::rename(temp, path);
}

void placeFile(const fs::path& source, const fs::path& path) {
    if(sameFiles(source, path)) return;
    fs::create_directories(path.parent_path());
    const fs::path temp = path.string() + ".tmp";
    std::error_code ec;
    // A leftover temporary file would make the hard link fail, and if it were itself a link to a
    // cached file, the copy would then write into the cache.
    fs::remove(temp, ec);
    linkOrCopy(source, temp);
    fs::rename(temp, path);
}

void hashSources(Fnv1a& h, const std::vector<std::string>& sources) {
    std::vector<fs::path> tool(sources.begin(), sources.end());
    // Sorting and hashing by file name alone keeps the key the same wherever the sources are
    // checked out.
    std::sort(tool.begin(), tool.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    for(const auto& p : tool) {
        const std::string content = readWhole(p);
        h.add(p.filename().string()).add(static_cast<int64_t>(content.size())).add(content);
    }
}

void storeFileSet(const std::string& cacheDir, const std::string& key, const std::vector<CachedFile>& files, int keep) {
    const fs::path root(cacheDir);
    const fs::path final = root / key;
    std::error_code ec;
    // An entry with a manifest is left as it is; neither its time of use nor the number of entries
    // is touched.
    if(fs::exists(final / kManifest, ec)) return;
    fs::create_directories(root);
    std::random_device rd;
    // The process id and a random number keep parallel builds from sharing a folder, and the tmp-
    // prefix keeps the clean-up below from counting or removing one still being filled.
    const fs::path temp = root / ("tmp-" + key + "-" + std::to_string(::getpid()) + "-" + std::to_string(rd()));
    std::string manifest;
    for(const CachedFile& f : files) {
        const fs::path to = temp / f.name;
        fs::create_directories(to.parent_path());
        if(f.source.empty()) {
            writeWhole(to, f.data, f.size);
        } else {
            linkOrCopy(f.source, to);
        }
        manifest += f.name + "\n";
    }
    // Needed for an empty set, where the loop has created no folder for the manifest.
    fs::create_directories(temp);
    writeWhole(temp / kManifest, manifest.data(), manifest.size());
    fs::rename(temp, final, ec);
    if(ec) fs::remove_all(temp, ec); // another build stored the same run first

    // Least recently used entries beyond `keep` go.
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for(const auto& e : fs::directory_iterator(root, ec)) {
        if(e.is_directory() && e.path().filename().string().rfind("tmp-", 0) != 0) {
            entries.emplace_back(fs::last_write_time(e.path(), ec), e.path());
        }
    }
    // Newest first, so the entries to drop are at the end.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // At least one entry stays even when keep is 0 or negative. With keep 3 and five entries,
    // those at index 3 and 4 are removed.
    for(size_t i = static_cast<size_t>(std::max(keep, 1)); i < entries.size(); ++i)
        fs::remove_all(entries[i].second, ec);
}

bool restoreFileSet(const std::string& cacheDir, const std::string& key,
                    const std::function<fs::path(const std::string& name)>& target) {
    const fs::path entry = fs::path(cacheDir) / key;
    std::error_code ec;
    if(!fs::exists(entry / kManifest, ec)) return false;
    std::istringstream manifest(readWhole(entry / kManifest));
    std::string line;
    std::vector<std::string> files;
    while(std::getline(manifest, line)) {
        if(!line.empty()) files.push_back(line);
    }
    // A separate pass before placing, so a missing file is found while the target is still
    // untouched.
    for(const auto& f : files) {
        if(!fs::exists(entry / f, ec)) return false;
    }
    for(const auto& f : files) placeFile(entry / f, target(f));
    // Marks the entry as just used; without this, storing would drop entries by age alone. A
    // failure here is ignored, as the files are already in place.
    fs::last_write_time(entry, fs::file_time_type::clock::now(), ec);
    return true;
}

} // namespace artgen
