// Cutting the largest monster sheets by their blocks, as their loaders do,
// at the four tile heights, without their pages: the cost of the frame and
// offset tables to the loaders.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "textures/epackreader.h"
#include "textures/esheetlist.h"
#include "textures/espriteloader.h"
#include "textures/tables/tables.h"

namespace {

const eSheetListEntry* sheetNamed(std::string_view name) {
    for(const auto& s : sheetList) {
        if(s.name == name) return &s;
    }
    return nullptr;
}

// Eight directions into eight collections, strips image by image into one.
void cutBlocks(eSpriteLoader& loader, const eSheetListEntry& s) {
    for(const auto& b : s.blocks) {
        const int from = s.first + b.firstRow;
        if(b.kind == eSheetBlockKind::dir8) {
            std::vector<eTextureCollection> directions;
            loader.loadEightDirections(s.first, from, from + b.rows, directions);
            benchmark::DoNotOptimize(directions.data());
        } else if(b.kind == eSheetBlockKind::strip) {
            eTextureCollection images;
            for(int image = from; image < from + b.rows; ++image) loader.load(s.first, image, images);
            benchmark::DoNotOptimize(images.size());
        }
    }
}

void BM_CutHarpieAndKrakenAtFourHeights(benchmark::State& state) {
    // No pack holds a page: each loader finds a page missing once, while it
    // is warmed up, and keeps that answer.
    std::map<std::string, ePackedImage> saved;
    saved.swap(packDirectory);
    struct Loader {
        const eSheetListEntry* sheet;
        std::unique_ptr<eSpriteLoader> loader;
    };
    std::vector<Loader> loaders;
    const std::pair<const char*, const std::vector<eSpriteOffset>*> sheets[] = {{"harpie", &harpieOffsets},
                                                                                {"kraken", &krakenOffsets}};
    int rows = 0;
    for(const auto& [name, offsets] : sheets) {
        const eSheetListEntry* s = sheetNamed(name);
        if(!s || !s->frames) {
            state.SkipWithError("no figure sheets in this build");
            packDirectory.swap(saved);
            return;
        }
        for(const int h : {15, 30, 45, 60}) {
            loaders.push_back({s, std::make_unique<eSpriteLoader>(h, std::string(name), s->frames->forHeight(h), offsets, nullptr)});
            cutBlocks(*loaders.back().loader, *s);
            rows += s->rows;
        }
    }
    for(auto _ : state) {
        for(auto& l : loaders) cutBlocks(*l.loader, *l.sheet);
    }
    packDirectory.swap(saved);
    state.counters["rows"] = rows;
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_CutHarpieAndKrakenAtFourHeights)->Unit(benchmark::kMillisecond);

} // namespace
