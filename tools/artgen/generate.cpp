#include "generate.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "encode.h"
#include "paint.h"
#include "parser.h"
#include "sizes.h"

namespace artgen {

std::vector<EntryPlan> planEntries(const Model& model, const Built& built) {
    std::vector<EntryPlan> entries;
    for(const BuiltSheet& b : built.sheets) {
        for(int hi = 0; hi < 4; ++hi) {
            const auto& pages = b.pack->pages[static_cast<size_t>(hi)];
            for(size_t k = 0; k < pages.size(); ++k) {
                EntryPlan e;
                e.path = std::to_string(kTileHeights[hi]) + "/" + b.pack->name + "_" + std::to_string(pages[k]) + ".png";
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
            e.pack = p.title ? hi + 1 : 0;
            e.kind = EntryPlan::Kind::picture;
            e.picture = &p;
            e.hi = hi;
            e.size = pictureSize(p, kTileHeights[hi]);
            if(e.size.w < 1 || e.size.h < 1) fail(p.pos, "picture " + p.file + " is empty at " + std::to_string(kTileHeights[hi]));
            entries.push_back(std::move(e));
        }
    }
    std::sort(entries.begin(), entries.end(), [](const EntryPlan& a, const EntryPlan& b) { return a.path < b.path; });
    for(size_t i = 1; i < entries.size(); ++i) {
        if(entries[i].path == entries[i - 1].path) throw ArtError("two images share the path " + entries[i].path);
    }
    return entries;
}

std::vector<uint8_t> renderEntry(const EntryPlan& e, const Model& model, const Built& built) {
    switch(e.kind) {
    case EntryPlan::Kind::stubPage:
        return encodePng(paintStubPage(e.sheet->pack->name, kTileHeights[e.hi], e.page, e.size));
    case EntryPlan::Kind::sheetPage: {
        const std::vector<Point>* offsets = nullptr;
        if(!e.sheet->desc->offsets.empty()) offsets = &built.offsets.at(e.sheet->desc->offsets);
        return encodePng(paintSheetPage(*e.sheet, e.hi, e.page, e.size, model.palette, offsets));
    }
    case EntryPlan::Kind::picture: return encodeJpeg(paintPicture(*e.picture, kTileHeights[e.hi]));
    }
    return {};
}

void checkPackSize(int pack, int64_t bytes) {
    if(bytes >= kPackLimit) {
        throw ArtError(std::string("pack ") + kPackFiles[pack] + " would be " + std::to_string(bytes) +
                       " bytes: offsets and sizes are signed 32-bit, so a pack must stay below 2147483648 bytes");
    }
}

RunOutput generate(const Model& model, int jobs) {
    const Built built = buildTables(model);
    const std::vector<EntryPlan> entries = planEntries(model, built);

    std::vector<std::vector<uint8_t>> bytes(entries.size());
    std::atomic<size_t> next{0};
    std::exception_ptr error;
    std::mutex errorLock;
    auto work = [&]() {
        for(;;) {
            const size_t i = next.fetch_add(1);
            if(i >= entries.size()) return;
            try {
                bytes[i] = renderEntry(entries[i], model, built);
            } catch(...) {
                const std::lock_guard lock(errorLock);
                if(!error) error = std::current_exception();
                next = entries.size();
                return;
            }
        }
    };
    const int workers = std::max(1, std::min<int>(jobs, static_cast<int>(entries.size())));
    std::vector<std::thread> threads;
    for(int t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for(auto& t : threads) t.join();
    if(error) std::rethrow_exception(error);

    RunOutput out;
    std::array<int64_t, 5> offset{};
    std::vector<PictureEntry> pictures;
    for(size_t i = 0; i < entries.size(); ++i) {
        const EntryPlan& e = entries[i];
        const auto p = static_cast<size_t>(e.pack);
        const auto size = static_cast<int64_t>(bytes[i].size());
        checkPackSize(e.pack, offset[p] + size);
        out.directory.push_back({e.path, e.pack, offset[p], size});
        offset[p] += size;
        if(e.kind == EntryPlan::Kind::picture) pictures.push_back({e.path, e.size});
    }
    for(size_t p = 0; p < 5; ++p) out.packs[p].reserve(static_cast<size_t>(offset[p]));
    for(size_t i = 0; i < entries.size(); ++i) {
        auto& pack = out.packs[static_cast<size_t>(entries[i].pack)];
        pack.insert(pack.end(), bytes[i].begin(), bytes[i].end());
        std::vector<uint8_t>().swap(bytes[i]);
    }
    out.sources = emitSources(model, built, out.directory, pictures);
    return out;
}

std::string sourceDir(const std::string& outDir) {
    return (std::filesystem::path(outDir) / "generated" / "src" / "textures" / "tables").string();
}

namespace {

bool sameBytes(const std::filesystem::path& path, const void* data, size_t size) {
    std::error_code ec;
    if(!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) != size) return false;
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buf(1 << 20);
    const auto* d = static_cast<const char*>(data);
    size_t at = 0;
    while(at < size) {
        const size_t n = std::min(buf.size(), size - at);
        if(!in.read(buf.data(), static_cast<std::streamsize>(n))) return false;
        if(!std::equal(buf.begin(), buf.begin() + static_cast<long>(n), d + at)) return false;
        at += n;
    }
    return true;
}

void writeFile(const std::filesystem::path& path, const void* data, size_t size) {
    if(sameBytes(path, data, size)) return;
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        out.flush();
        if(!out) {
            out.close();
            std::filesystem::remove(temp);
            throw ArtError("cannot write " + path.string());
        }
    }
    std::filesystem::rename(temp, path);
}

} // namespace

void writeOutput(const RunOutput& output, const std::string& outDir) {
    const std::filesystem::path src = sourceDir(outDir);
    for(const auto& [name, text] : output.sources) writeFile(src / name, text.data(), text.size());
    for(size_t p = 0; p < 5; ++p) {
        writeFile(std::filesystem::path(outDir) / kPackFiles[p], output.packs[p].data(), output.packs[p].size());
    }
}

} // namespace artgen
