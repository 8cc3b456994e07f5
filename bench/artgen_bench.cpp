// The art generator's two costly steps: packing a large table and painting
// and encoding a full page; and copying every generated table. The whole generator run is measured by hand
// (README), never in a test.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "encode.h"
#include "hash.h"
#include "packer.h"
#include "paint.h"
#include "parser.h"
#include "sheets.h"
#include "sizes.h"
#include "textures/esheetlist.h"

using namespace artgen;

namespace {

// 928 rows in groups of eight directions (three empty in each), 30 to 100
// pixels a side at tile height 30, as packed at 60.
std::vector<PackItem> largeTable() {
    std::vector<PackItem> items(928);
    SplitMix64 rng(928);
    for(size_t i = 0; i < items.size(); ++i) {
        const size_t d = i % 8;
        if(d >= 4 && d <= 6) continue;
        items[i] = {true, 2 * rng.range(30, 100), 2 * rng.range(30, 100), std::nullopt};
    }
    return items;
}

void BM_ArtPackTable928At60(benchmark::State& state) {
    const std::vector<PackItem> items = largeTable();
    for(auto _ : state) benchmark::DoNotOptimize(packTable(items));
}
BENCHMARK(BM_ArtPackTable928At60)->Unit(benchmark::kMillisecond);

// A full 2048 x 2048 page of a described sheet "full" at height index hi,
// painted by its family's painter and encoded: page 0 holds what the
// packer fits of the sheet's images, and the page painted and encoded is
// the whole 2048 x 2048.
void paintAndEncodeFullPage(benchmark::State& state, const std::string& desc, int hi) {
    Model model;
    readPacks("pages full\n", "packs.art", model);
    readPalette("colour ink #1E1E1E\ncolour vendor #E8C83C\ncolour grass #6FA048\ncolour scrub #8FA85A\n"
                "colour forest #2E6B2E\ncolour water #3A6EA5\ncolour beach #D8C58A\ncolour rock #8A8A80\n"
                "colour road #A08A6A\ncolour button #5A78A0\ncolour panel #C8B48C\ncolour frame #8C6E46\n"
                "colour icon #D4AF37\ncolour culture #9B6FC8\ncolour decoration #4FA860\ncolour storage #8B5A2B\n"
                "colour marble #E0E0E0\nhues goods 33\n",
                "palette.art", model);
    readDesc(desc, "full.art", model);
    const Sheet& sheet = model.sheets.front();
    BuiltSheet b;
    b.pack = model.packs.find("full");
    b.desc = &sheet;
    b.rows = sheetRows(sheet, nullptr);
    b.frames[static_cast<size_t>(hi)] = layoutSheet(sheet, b.rows, hi);
    int images = 0;
    for(const Placed& f : b.frames[static_cast<size_t>(hi)]) images += f.page == 0 ? 1 : 0;
    const Size size{kPageSide, kPageSide};
    size_t bytes = 0;
    for(auto _ : state) bytes = encodePng(paintSheetPage(b, hi, 0, size, model.palette, nullptr)).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["images"] = images;
}

// 400 walker images of 96 to 104 pixels a side at tile height 30.
void BM_ArtPaintAndEncodeFullPage(benchmark::State& state) {
    paintAndEncodeFullPage(state, "sheet full family walker colour vendor\n  strip 400 walk size 100x100 vary 4x4\n", 1);
}
BENCHMARK(BM_ArtPaintAndEncodeFullPage)->Unit(benchmark::kMillisecond);

// Ground tiles of every kind, forests and rocks.
void BM_ArtPaintAndEncodeTerrainPage(benchmark::State& state) {
    paintAndEncodeFullPage(state, "sheet full family terrain colour grass\n"
                                  "  strip 100 land tiles 1 size 58x30\n"
                                  "  strip 72 wateredge46 tiles 1 size 58x30\n"
                                  "  strip 90 wateranim15 tiles 1 size 58x30\n"
                                  "  strip 72 scrub tiles 1 size 58x30\n"
                                  "  strip 60 forest tiles 1 size 58x52\n"
                                  "  strip 40 tallrock tiles 1 size 58x46\n"
                                  "  strip 60 cliff tiles 1 size 58x50\n"
                                  "  strip 12 copper tiles 2 size 118x66\n",
                           3);
}
BENCHMARK(BM_ArtPaintAndEncodeTerrainPage)->Unit(benchmark::kMillisecond);

// Buttons in their states, frame pieces, icons and portraits.
void BM_ArtPaintAndEncodeInterfacePage(benchmark::State& state) {
    paintAndEncodeFullPage(state, "sheet full family interface colour panel\n"
                                  "  strip 200 button4 size 58x42\n"
                                  "  strip 144 grid12 size 16x16\n"
                                  "  strip 99 button3 size 39x28\n"
                                  "  strip 120 portrait size 55x79\n"
                                  "  strip 60 icon size 24x24\n"
                                  "  strip 4 background size 186x190\n",
                           3);
}
BENCHMARK(BM_ArtPaintAndEncodeInterfacePage)->Unit(benchmark::kMillisecond);

// Buildings of two and three tiles, statues, walls and parks, animation
// frames and storage piles, at tile height 60.
void BM_ArtPaintAndEncodeBuildingPage(benchmark::State& state) {
    paintAndEncodeFullPage(state, "sheet full family building colour culture\n"
                                  "  strip 40 house foot 2 size 118x80 vary 0x10\n"
                                  "  strip 8 building foot 3 size 178x180\n"
                                  "  strip 24 statue tiles 1 size 58x120\n"
                                  "  strip 60 wall tiles 1 size 58x30\n"
                                  "  strip 20 park foot 2 size 118x60\n"
                                  "  strip 160 anim size 40x30\n"
                                  "  strip 60 stones size 58x40\n",
                           3);
}
BENCHMARK(BM_ArtPaintAndEncodeBuildingPage)->Unit(benchmark::kMillisecond);

// Carts in eight directions with their loads, at tile height 60.
void BM_ArtPaintAndEncodeCartPage(benchmark::State& state) {
    paintAndEncodeFullPage(state, "sheet full family cart colour storage\n"
                                  "  dir8 60 walk size 48x40 vary 4x4\n",
                           3);
}
BENCHMARK(BM_ArtPaintAndEncodeCartPage)->Unit(benchmark::kMillisecond);

// Every generated frame table (four heights) and offset table copied
// through the sheet and offset table lists.
void BM_CopyEveryGeneratedTable(benchmark::State& state) {
    size_t rows = 0;
    for(auto _ : state) {
        rows = 0;
        for(const eSheetListEntry& e : sheetList) {
            if(!e.frames) continue;
            for(const int h : {15, 30, 45, 60}) {
                std::vector<eSpriteFrame> copy = e.frames->forHeight(h);
                rows += copy.size();
                benchmark::DoNotOptimize(copy.data());
            }
        }
        for(const eOffsetTableEntry& t : offsetTableList) {
            if(!t.table) continue;
            std::vector<eSpriteOffset> copy = *t.table;
            rows += copy.size();
            benchmark::DoNotOptimize(copy.data());
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CopyEveryGeneratedTable)->Unit(benchmark::kMillisecond);

} // namespace
