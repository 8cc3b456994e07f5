// The art generator's two costly steps: packing a large table and painting
// and encoding a full page. The whole generator run is measured by hand
// (README), never in a test.
#include <benchmark/benchmark.h>

#include "encode.h"
#include "hash.h"
#include "packer.h"
#include "paint.h"
#include "parser.h"
#include "sheets.h"
#include "sizes.h"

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

// A full 2048 x 2048 page of sprites, painted and encoded.
void BM_ArtPaintAndEncodeFullPage(benchmark::State& state) {
    Model model;
    readPacks("pages crowd\n", "packs.art", model);
    readPalette("colour ink #1E1E1E\ncolour vendor #E8C83C\n", "palette.art", model);
    readDesc("sheet crowd family walker colour vendor\n  strip 400 walk size 100x100 vary 4x4\n", "crowd.art", model);
    const Sheet& sheet = model.sheets.front();
    BuiltSheet b;
    b.pack = model.packs.find("crowd");
    b.desc = &sheet;
    b.rows = sheetRows(sheet, nullptr);
    b.frames[1] = layoutSheet(sheet, b.rows, 1);
    // Page 0 holds what the packer fits of the 400 images (96 to 104 pixels
    // a side); the page painted and encoded is the whole 2048 x 2048.
    int images = 0;
    for(const Placed& f : b.frames[1]) images += f.page == 0 ? 1 : 0;
    const Size size{kPageSide, kPageSide};
    size_t bytes = 0;
    for(auto _ : state) bytes = encodePng(paintSheetPage(b, 1, 0, size, model.palette, nullptr)).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["images"] = images;
}
BENCHMARK(BM_ArtPaintAndEncodeFullPage)->Unit(benchmark::kMillisecond);

} // namespace
