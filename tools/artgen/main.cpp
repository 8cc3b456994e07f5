// artgen: makes the frame and offset tables, the pack directory and the five
// texture packs from the descriptions under art/.
//
//   artgen --art DIR --out DIR [--jobs N] [--cache DIR --key-file F...] [--stamp F] [--labels]
//   artgen --art DIR --dump SHEET H          rows of one table
//   artgen --art DIR --fit SHEET             scales that give packs.art's pages
//   artgen --art DIR --report                shape figures nothing reads, beside
//                                            those the descriptions state
//   artgen --art DIR --contact SHEET H OUT [--rows A-B,C-D...] [--labels]
//                                            a PNG of the images, mirrors and anchors
//
// --labels writes each image's label (sheet initials and number, a
// picture's file name, pattern numbers) on it, and the ground contact of
// images with offsets: for contact sheets and packs made for viewing. The
// packs the program plays on are made without.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cache.h"
#include "encode.h"
#include "generate.h"
#include "paint.h"
#include "parser.h"
#include "report.h"
#include "sizes.h"

using namespace artgen;

namespace {

// Status 2 means a wrong command line, 1 a run or query that failed.
int usage() {
    std::cerr << "usage: artgen --art DIR --out DIR [--jobs N] [--cache DIR] [--key-file F]... [--stamp F] [--labels]\n"
                 "       artgen --art DIR --dump SHEET H | --fit SHEET | --report | --contact SHEET H OUT.png [--rows A-B,...] [--labels]\n";
    return 2;
}

// Prints the frames of one sheet at one tile height, one line per row. A sheet that has pages but
// no description is refused like an unknown one, since it has no frames to show.
int dump(const Model& model, const std::string& sheet, int h) {
    const Built built = buildTables(model);
    const BuiltSheet* b = built.find(sheet);
    const int hi = heightIndex(h);
    if(!b || !b->desc || hi < 0) {
        std::cerr << "artgen: no described sheet " << sheet << " at " << h << "\n";
        return 1;
    }
    const auto& frames = b->frames[static_cast<size_t>(hi)];
    for(size_t r = 0; r < frames.size(); ++r) {
        const Placed& f = frames[r];
        // Row 0 is the sheet's first image: with first 1, row 4 is image 5.
        std::cout << r << " (image " << b->desc->first + static_cast<int>(r) << "): ";
        // A negative page marks a row without a frame of its own, printed in one fixed form
        // whatever its other fields hold.
        if(f.page < 0) {
            std::cout << "{-1, 0, 0, 0, 0}\n";
        } else {
            std::cout << "{" << f.page << ", " << f.x << ", " << f.y << ", " << f.w << ", " << f.h << "}\n";
        }
    }
    return 0;
}

// Lays the sheet out at each whole percentage from 1 to 400 and keeps the scales that give exactly
// the listed pages at all four tile heights. Every match is printed, then the one nearest to 100%.
int fit(const Model& model, const std::string& name) {
    const Sheet* s = model.findSheet(name);
    const PackSheet* p = model.packs.find(name);
    if(!s || !p) {
        std::cerr << "artgen: no described sheet " << name << "\n";
        return 1;
    }
    int best = -1;
    for(int scale = 1; scale <= 400; ++scale) {
        Sheet t = *s;
        t.scale = scale;
        // The trial works on a copy without the pins, so the pages follow from the sizes alone and
        // not from rows fixed to a page.
        t.pins.clear();
        bool ok = true;
        try {
            const std::vector<RowInfo> rows = sheetRows(t, nullptr);
            for(int hi = 0; hi < 4 && ok; ++hi) {
                std::vector<int> pages;
                for(const Placed& f : layoutSheet(t, rows, hi)) {
                    // Collects each page once and skips rows that lie on none. The list is sorted
                    // afterwards because the pages in packs.art are ascending and the two are
                    // compared as a whole.
                    if(f.page >= 0 && std::find(pages.begin(), pages.end(), f.page) == pages.end()) pages.push_back(f.page);
                }
                std::sort(pages.begin(), pages.end());
                ok = pages == p->pages[static_cast<size_t>(hi)];
            }
        } catch(const std::exception&) {
            // A scale at which the sheet cannot be laid out just does not fit; the search goes on
            // with the next.
            ok = false;
        }
        if(ok) {
            std::cout << "scale " << scale << "% gives the pages of packs.art\n";
            // The strict comparison keeps the smaller scale on a tie: when 90 and 110 both fit, 90
            // stays.
            if(best < 0 || std::abs(scale - 100) < std::abs(best - 100)) best = scale;
        }
    }
    if(best < 0) {
        std::cout << "no scale from 1% to 400% gives the pages of packs.art; give sizes per block\n";
        return 1;
    }
    std::cout << "closest to 100%: scale " << best << "%\n";
    return 0;
}

// Paints the sheet's pages at one height, then works in two passes: the first gives each row a
// cell and so finds the picture's height, the second copies the pixels into the cells. Pages are
// painted by the same function as for the packs, so the result shows what a pack would hold.
int contact(const Model& model, const std::string& sheet, int h, const std::string& outPath,
            const std::vector<std::pair<int, int>>& ranges) {
    const Built built = buildTables(model);
    const BuiltSheet* b = built.find(sheet);
    const int hi = heightIndex(h);
    if(!b || !b->desc || hi < 0) {
        std::cerr << "artgen: no described sheet " << sheet << " at " << h << "\n";
        return 1;
    }
    const auto& frames = b->frames[static_cast<size_t>(hi)];
    std::vector<Image> pages;
    for(size_t k = 0; k < b->pack->pages[static_cast<size_t>(hi)].size(); ++k) {
        const std::vector<Point>* offsets = b->desc->offsets.empty() ? nullptr : &built.offsets.at(b->desc->offsets);
        pages.push_back(paintSheetPage(*b, hi, b->pack->pages[static_cast<size_t>(hi)][k],
                                       b->pageSizes[static_cast<size_t>(hi)][k], model.palette, offsets, model.labels));
    }
    // Frames carry page numbers while pages is a plain list, so the number is looked up among the
    // pack's pages first. The page must be one of those listed there.
    auto pageImage = [&](int page) -> const Image& {
        const auto& list = b->pack->pages[static_cast<size_t>(hi)];
        return pages[static_cast<size_t>(std::find(list.begin(), list.end(), page) - list.begin())];
    };
    // Images (and mirrors) of the ranges (all rows without any) in row
    // order, left to right in lines of about 34 tiles' height, each range
    // from a line of its own, on a light ground, each with a red dot on its
    // offset.
    const int last = static_cast<int>(frames.size()) - 1;
    const std::vector<std::pair<int, int>> all{{0, last}};
    // The widest frame plus a margin of 2 pixels on either side, so that a line has room for any
    // one image.
    int maxW = 8;
    for(const Placed& f : frames) maxW = std::max(maxW, f.w + 4);
    // At height 30 a line is 34 * 30 = 1020 pixels wide, more if a single image needs it, but at
    // most kPageSide.
    const int lineWidth = std::min(kPageSide, std::max(maxW, 34 * h));
    struct Cell {
        int row;
        int x;
        int y;
    };
    std::vector<Cell> cells;
    int x = 0;
    int y = 0;
    int lineHeight = 0;
    auto newLine = [&]() {
        x = 0;
        y += lineHeight;
        lineHeight = 0;
    };
    for(const auto& [from, to] : ranges.empty() ? all : ranges) {
        if(x > 0) newLine();
        // Ranges are rows counted from 0, not image numbers, and are cut to the rows that exist.
        for(int r = std::max(from, 0); r <= std::min(to, last); ++r) {
            const RowInfo& info = b->rows[static_cast<size_t>(r)];
            // A mirrored row has no pixels of its own and borrows its source's frame; a row that
            // is neither stored nor mirrored is left out.
            const int source = info.stored ? r : info.mirrorOf;
            if(source < 0) continue;
            const Placed& f = frames[static_cast<size_t>(source)];
            // At line width 1020, x 990 and a 40 pixel image, 990 + 44 is too wide and a new line
            // begins. The test on x keeps an image at the start of a line from leaving an empty
            // line behind.
            if(x > 0 && x + f.w + 4 > lineWidth) newLine();
            cells.push_back({r, x + 2, y + 2});
            x += f.w + 4;
            lineHeight = std::max(lineHeight, f.h + 4);
        }
    }
    // lineHeight still holds the last line, which newLine has not added to y. The height is at
    // least 1 even when no row was placed.
    Image sheetImage(lineWidth, std::max(1, y + lineHeight));
    Canvas canvas(sheetImage);
    const Rgba ground{0xF4, 0xF4, 0xF4, 255};
    canvas.fillRect(0, 0, sheetImage.w, sheetImage.h, ground);
    for(const Cell& cell : cells) {
        const RowInfo& info = b->rows[static_cast<size_t>(cell.row)];
        const Placed& f = frames[static_cast<size_t>(info.stored ? cell.row : info.mirrorOf)];
        const Image& page = pageImage(f.page);
        for(int py = 0; py < f.h; ++py) {
            for(int px = 0; px < f.w; ++px) {
                // A mirror reads its source from right to left: column 0 comes from column f.w -
                // 1.
                const Rgba c = page.get(f.x + (info.stored ? px : f.w - 1 - px), f.y + py);
                // Lays the pixel over the ground by its alpha, since the result is written opaque.
                // With alpha 0 the ground's 244 comes through unchanged; black at alpha 128 gives
                // 244 * 127 / 255 = 121.
                auto mix = [&](uint8_t a, uint8_t g) { return static_cast<uint8_t>((a * c.a + g * (255 - c.a)) / 255); };
                canvas.plot(cell.x + px, cell.y + py, {mix(c.r, ground.r), mix(c.g, ground.g), mix(c.b, ground.b), 255});
            }
        }
        if(!b->desc->offsets.empty()) {
            // Offset rows count from image 1 across the whole table, so image first + row sits at
            // index first + row - 1.
            const Point p = built.offsets.at(b->desc->offsets)[static_cast<size_t>(b->desc->first + cell.row - 1)];
            // Offsets are kept at tile height 30 and scaled to h: x 29 at height 15 gives 435 / 30
            // = 14. The 1 taken off centres the 3 x 3 dot on that point.
            canvas.fillRect(cell.x + p.x * h / 30 - 1, cell.y + p.y * h / 30 - 1, 3, 3, {0xFF, 0x00, 0x00, 255});
        }
    }
    const std::vector<uint8_t> png = encodePng(sheetImage);
    std::ofstream(outPath, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return 0;
}

} // namespace

// Reads the options, then either answers one query (--dump, --fit, --report, --contact) or makes
// the tables and packs. A query wins over --out, and of several queries the last one given counts.
int main(int argc, char** argv) {
    std::string art;
    std::string out;
    std::string cacheDir;
    std::string stamp;
    std::vector<std::string> keyFiles;
    // hardware_concurrency may return 0 when the number is unknown, so at least one job is used.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::string> aid;
    std::vector<std::pair<int, int>> rows;
    bool labels = false;
    for(int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the current option and moves i past it, so the loop does not
        // read it as an option. Ends the program with status 2 when none is left.
        auto value = [&]() -> std::string {
            if(i + 1 >= argc) {
                std::cerr << "artgen: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if(a == "--art") {
            art = value();
        } else if(a == "--out") {
            out = value();
        } else if(a == "--jobs") {
            // atoi gives 0 for text that is no number, which becomes 1 job here.
            jobs = std::max(1, std::atoi(value().c_str()));
        } else if(a == "--cache") {
            cacheDir = value();
        } else if(a == "--key-file") {
            keyFiles.push_back(value());
        } else if(a == "--stamp") {
            stamp = value();
        } else if(a == "--dump" || a == "--contact") {
            // The elements of a braced list are evaluated from left to right, so the sheet is read
            // before the height. As arguments of an ordinary call their order would not be fixed.
            aid = {a, value(), value()};
            if(a == "--contact") aid.push_back(value());
        } else if(a == "--rows") {
            std::istringstream list(value());
            std::string item;
            while(std::getline(list, item, ',')) {
                // "12-20" gives rows 12 to 20. Without a dash, substr takes the whole item and "7"
                // gives 7 to 7.
                const auto dash = item.find('-');
                const int from = std::atoi(item.substr(0, dash).c_str());
                rows.emplace_back(from, dash == std::string::npos ? from : std::atoi(item.substr(dash + 1).c_str()));
            }
        } else if(a == "--fit") {
            aid = {a, value()};
        } else if(a == "--report") {
            aid = {a};
        } else if(a == "--labels") {
            labels = true;
        } else {
            return usage();
        }
    }
    if(art.empty() || (out.empty() && aid.empty())) return usage();
    try {
        if(!aid.empty()) {
            Model model = readArt(art);
            // Set after reading because it is a run option and not part of the descriptions.
            model.labels = labels;
            if(aid[0] == "--dump") return dump(model, aid[1], std::atoi(aid[2].c_str()));
            if(aid[0] == "--fit") return fit(model, aid[1]);
            if(aid[0] == "--report") {
                std::cout << formatReport(shapeReport(model, buildTables(model)));
                return 0;
            }
            return contact(model, aid[1], std::atoi(aid[2].c_str()), aid[3], rows);
        }
        const auto start = std::chrono::steady_clock::now();
        std::string key;
        bool restored = false;
        if(!cacheDir.empty()) {
            // Labelled packs differ from plain ones made from the same descriptions, so they get a
            // key of their own and neither is restored in place of the other. Without a cache the
            // key stays empty.
            key = cacheKey(art, keyFiles) + (labels ? "-labels" : "");
            try {
                restored = restoreFromCache(cacheDir, key, out);
            } catch(const std::exception& e) {
                // Another build may have pruned the entry meanwhile: make it.
                std::cerr << "artgen: warning: the cached run could not be read: " << e.what() << "\n";
            }
        }
        if(!restored) {
            Model model = readArt(art);
            model.labels = labels;
            // The packs are streamed to their files during this call; writeOutput then finds
            // packDir set and writes only the sources.
            const RunOutput output = generateToFiles(model, jobs, out);
            writeOutput(output, out);
            if(!cacheDir.empty()) {
                try {
                    // By now all outputs are in place, so a failure to store them costs only a
                    // warning and the run still succeeds.
                    storeInCache(cacheDir, key, output);
                } catch(const std::exception& e) {
                    std::cerr << "artgen: warning: the run was not cached: " << e.what() << "\n";
                }
            }
            int64_t total = 0;
            for(const auto& e : output.directory) total += e.size;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
            std::cout << "artgen: " << output.directory.size() << " images, " << total << " bytes in the packs, "
                      << ms << " ms on " << jobs << " threads\n";
        } else {
            std::cout << "artgen: tables and packs taken from the cache (" << key << ")\n";
        }
        // Written last and not reached after an error, so a fresh stamp means that the outputs are
        // complete. Its content is the cache key, or an empty line when no cache is used.
        if(!stamp.empty()) {
            std::filesystem::create_directories(std::filesystem::path(stamp).parent_path());
            std::ofstream(stamp, std::ios::trunc) << key << "\n";
        }
    } catch(const std::exception& e) {
        std::cerr << "artgen: error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
