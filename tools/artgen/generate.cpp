/*
 * Turns a model into the five texture packs, their directory and the generated sources.
 * planEntries lists the images in path order, renderInOrder paints them on several threads but
 * delivers the bytes in that same order, and runWith turns the running length of each pack into
 * the offsets of the directory. Delivery in list order is what makes the result independent of the
 * number of threads. generate collects the packs in memory, while generateToFiles streams them
 * through PackFiles, which must be committed after the run. writeOutput comes last and adds
 * whatever is not on disk yet.
 */
#include "generate.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "encode.h"
#include "files.h"
#include "paint.h"
#include "parser.h"
#include "sizes.h"

namespace artgen {

// The entries point into built and model instead of copying from them, so both must outlive the
// list and stay unchanged while it is in use.
std::vector<EntryPlan> planEntries(const Model& model, const Built& built) {
    std::vector<EntryPlan> entries;
    for(const BuiltSheet& b : built.sheets) {
        for(int hi = 0; hi < 4; ++hi) {
            const auto& pages = b.pack->pages[static_cast<size_t>(hi)];
            // k only pairs a page with its size in pageSizes; the page's own number is pages[k],
            // and numbers may have gaps.
            for(size_t k = 0; k < pages.size(); ++k) {
                EntryPlan e;
                e.path = std::to_string(kTileHeights[hi]) + "/" + b.pack->name + "_" + std::to_string(pages[k]) + ".png";
                // Interface sheets go to pack 0 at all four heights, others to the pack of their
                // height: hi 1 gives pack 2, i30.e.
                e.pack = b.pack->interface ? 0 : hi + 1;
                e.kind = b.desc ? EntryPlan::Kind::sheetPage : EntryPlan::Kind::stubPage;
                e.sheet = &b;
                e.hi = hi;
                e.page = pages[k];
                e.size = b.pageSizes[static_cast<size_t>(hi)][k];
                entries.push_back(std::move(e));
            }
        }
    }
    for(const Picture& p : model.packs.pictures) {
        for(int hi = 0; hi < 4; ++hi) {
            if(!p.at[static_cast<size_t>(hi)]) continue;
            EntryPlan e;
            e.path = std::to_string(kTileHeights[hi]) + "/Tesk_Data_Images/" + p.file;
            // Here the flag works the other way round from a sheet's: a title picture goes to the
            // pack of its height, an unflagged one to pack 0.
            e.pack = p.title ? hi + 1 : 0;
            e.kind = EntryPlan::Kind::picture;
            e.picture = &p;
            e.hi = hi;
            e.size = pictureSize(p, kTileHeights[hi]);
            if(e.size.w < 1 || e.size.h < 1) fail(p.pos, "picture " + p.file + " is empty at " + std::to_string(kTileHeights[hi]));
            entries.push_back(std::move(e));
        }
    }
    // This order decides where each image lies in its pack. It compares text, not numbers, so a
    // page ending in _10.png comes before one ending in _2.png. Equal paths end up side by side,
    // which lets the check below compare neighbours only.
    std::sort(entries.begin(), entries.end(), [](const EntryPlan& a, const EntryPlan& b) { return a.path < b.path; });
    for(size_t i = 1; i < entries.size(); ++i) {
        if(entries[i].path == entries[i - 1].path) throw ArtError("two images share the path " + entries[i].path);
    }
    return entries;
}

// Runs on several threads at once without a lock, so it and the painters it calls may only read
// model and built.
std::vector<uint8_t> renderEntry(const EntryPlan& e, const Model& model, const Built& built) {
    switch(e.kind) {
    case EntryPlan::Kind::stubPage:
        return encodePng(paintStubPage(e.sheet->pack->name, kTileHeights[e.hi], e.page, e.size, model.labels));
    case EntryPlan::Kind::sheetPage: {
        // Stays null for a sheet that names no offset table.
        const std::vector<Point>* offsets = nullptr;
        if(!e.sheet->desc->offsets.empty()) offsets = &built.offsets.at(e.sheet->desc->offsets);
        return encodePng(paintSheetPage(*e.sheet, e.hi, e.page, e.size, model.palette, offsets, model.labels));
    }
    case EntryPlan::Kind::picture: return encodeJpeg(paintPicture(*e.picture, kTileHeights[e.hi], model.labels));
    }
    return {};
}

void checkPackSize(int pack, int64_t bytes) {
    // bytes is the length the pack would reach with the next entry in it. 2147483647 passes,
    // 2147483648 is refused.
    if(bytes >= kPackLimit) {
        throw ArtError(std::string("pack ") + kPackFiles[pack] + " would be " + std::to_string(bytes) +
                       " bytes: offsets and sizes are signed 32-bit, so a pack must stay below 2147483648 bytes");
    }
}

namespace {

// Paints and encodes the entries on `jobs` threads and hands each entry's
// bytes to `take` in entry order, on whichever thread finished the oldest
// one. No thread starts an entry more than eight per thread past the oldest
// unfinished one: only a few encoded entries (well under a megabyte each)
// wait at any time, and a slow page does not hold the other threads up.
void renderInOrder(const std::vector<EntryPlan>& entries, const Model& model, const Built& built, int jobs,
                   const std::function<void(size_t, const std::vector<uint8_t>&)>& take) {
    const size_t n = entries.size();
    // No more workers than entries: 8 jobs for 3 entries give 3. An empty list still gets one
    // worker, which returns at once.
    const int workers = std::max(1, std::min<int>(jobs, static_cast<int>(n)));
    const size_t window = 8 * static_cast<size_t>(workers);
    std::vector<std::vector<uint8_t>> bytes(n);
    std::vector<char> done(n, 0);
    // next is the first entry nobody has started, taken the first one not yet handed over. Both,
    // like bytes, done and error, are touched by the workers only while they hold the lock.
    size_t next = 0;
    size_t taken = 0;
    std::exception_ptr error;
    std::mutex lock;
    std::condition_variable moved;
    auto work = [&]() {
        std::unique_lock guard(lock);
        for(;;) {
            // With 4 workers the window is 32, so entry 32 waits until entry 0 is taken. This
            // cannot stall: the oldest entry is either being painted by a thread or is next
            // itself, which lies inside the window.
            moved.wait(guard, [&] { return error || next >= n || next < taken + window; });
            if(error || next >= n) return;
            const size_t i = next++;
            guard.unlock();
            std::vector<uint8_t> made;
            std::exception_ptr failed;
            try {
                made = renderEntry(entries[i], model, built);
            } catch(...) {
                // An exception that left a thread's function would end the program, so it is kept
                // and rethrown on the calling thread after the join.
                failed = std::current_exception();
            }
            guard.lock();
            if(!failed) {
                bytes[i] = std::move(made);
                done[i] = 1;
                try {
                    // Hands over the unbroken run of finished entries. If 5 is done before 4,
                    // nothing moves; the thread that finishes 4 then delivers both. The lock is
                    // held throughout, so take needs no locking of its own.
                    while(!error && taken < n && done[taken]) {
                        take(taken, bytes[taken]);
                        // The swap frees the memory, where clear() would keep the capacity until
                        // the end of the run.
                        std::vector<uint8_t>().swap(bytes[taken]);
                        ++taken;
                    }
                } catch(...) {
                    failed = std::current_exception();
                }
            }
            // The first failure is the one reported; the other threads finish their current entry,
            // deliver nothing more and return.
            if(failed && !error) error = failed;
            moved.notify_all();
        }
    };
    std::vector<std::thread> threads;
    // The calling thread is a worker too, so one thread fewer is started.
    for(int t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for(auto& t : threads) t.join();
    if(error) std::rethrow_exception(error);
}

// One run, each pack's bytes handed to `write` in pack order.
RunOutput runWith(const Model& model, int jobs, const std::function<void(int, const std::vector<uint8_t>&)>& write) {
    const Built built = buildTables(model);
    const std::vector<EntryPlan> entries = planEntries(model, built);
    RunOutput out;
    std::array<int64_t, 5> offset{};
    std::vector<PictureEntry> pictures;
    renderInOrder(entries, model, built, jobs, [&](size_t i, const std::vector<uint8_t>& bytes) {
        const EntryPlan& e = entries[i];
        const auto p = static_cast<size_t>(e.pack);
        const auto size = static_cast<int64_t>(bytes.size());
        // Checked before the entry is recorded or written, so no pack grows past the limit.
        checkPackSize(e.pack, offset[p] + size);
        out.directory.push_back({e.path, e.pack, offset[p], size});
        offset[p] += size;
        if(e.kind == EntryPlan::Kind::picture) pictures.push_back({e.path, e.size});
        write(e.pack, bytes);
    });
    // Needs the complete directory, hence only after the last entry was delivered.
    out.sources = emitSources(model, built, out.directory, pictures);
    return out;
}

// The five packs written as they are made, each under a temporary name
// until the run completes.
class PackFiles {
public:
    explicit PackFiles(const std::filesystem::path& dir) : dir_(dir) {
        std::filesystem::create_directories(dir_);
        for(size_t p = 0; p < 5; ++p) {
            files_[p].open(temp(p), std::ios::binary | std::ios::trunc);
            if(!files_[p]) throw ArtError("cannot write " + temp(p).string());
        }
    }
    // Without a finished commit the temporaries are removed. The error code keeps remove from
    // throwing here, possibly during another exception, and a file already renamed away is no
    // error.
    ~PackFiles() {
        if(committed_) return;
        std::error_code ec;
        for(size_t p = 0; p < 5; ++p) {
            files_[p].close();
            std::filesystem::remove(temp(p), ec);
        }
    }
    PackFiles(const PackFiles&) = delete;
    PackFiles& operator=(const PackFiles&) = delete;

    void append(int pack, const std::vector<uint8_t>& bytes) {
        const auto p = static_cast<size_t>(pack);
        files_[p].write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if(!files_[p]) throw ArtError("cannot write " + temp(p).string());
    }

    // Closes the packs and puts each in place unless it holds the same bytes.
    void commit() {
        // Closing flushes what is still buffered, so a full disk may show only now. All five are
        // checked before the first rename, so such a failure leaves the previous packs in place.
        for(size_t p = 0; p < 5; ++p) {
            files_[p].close();
            if(!files_[p]) throw ArtError("cannot write " + temp(p).string());
        }
        for(size_t p = 0; p < 5; ++p) {
            const std::filesystem::path path = dir_ / kPackFiles[p];
            // An unchanged pack keeps its file time, so steps that compare times do not run again.
            if(sameFiles(temp(p), path)) {
                std::filesystem::remove(temp(p));
            } else {
                std::filesystem::rename(temp(p), path);
            }
        }
        committed_ = true;
    }

private:
    std::filesystem::path temp(size_t p) const { return dir_ / (std::string(kPackFiles[p]) + ".tmp"); }

    std::filesystem::path dir_;
    std::array<std::ofstream, 5> files_;
    bool committed_ = false;
};

} // namespace

RunOutput generate(const Model& model, int jobs) {
    std::array<std::vector<uint8_t>, 5> packs;
    RunOutput out = runWith(model, jobs, [&](int pack, const std::vector<uint8_t>& bytes) {
        auto& to = packs[static_cast<size_t>(pack)];
        to.insert(to.end(), bytes.begin(), bytes.end());
    });
    out.packs = std::move(packs);
    return out;
}

RunOutput generateToFiles(const Model& model, int jobs, const std::string& outDir) {
    // Declared before the run so that an exception from it destroys files uncommitted, which
    // clears the temporaries.
    PackFiles files(outDir);
    RunOutput out = runWith(model, jobs, [&](int pack, const std::vector<uint8_t>& bytes) { files.append(pack, bytes); });
    files.commit();
    // Tells writeOutput that the packs are already in place; output.packs stays empty.
    out.packDir = outDir;
    return out;
}

std::string sourceDir(const std::string& outDir) {
    return (std::filesystem::path(outDir) / "generated" / "src" / "textures" / "tables").string();
}

void writeOutput(const RunOutput& output, const std::string& outDir) {
    const std::filesystem::path src = sourceDir(outDir);
    for(const auto& [name, text] : output.sources) writeFile(src / name, text.data(), text.size());
    if(!output.packDir.empty()) return;
    for(size_t p = 0; p < 5; ++p) {
        writeFile(std::filesystem::path(outDir) / kPackFiles[p], output.packs[p].data(), output.packs[p].size());
    }
}

} // namespace artgen
