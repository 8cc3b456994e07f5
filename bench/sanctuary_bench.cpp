/*
 * Measures what finished sanctuaries cost per tick while their god cannot be placed. The set-up
 * floods the whole board and gives each sanctuary a single completed temple tile as its part; the
 * timed loop then only advances the sanctuaries' time by 16.
 */
#include <benchmark/benchmark.h>

#include "eonecityboard.h"
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"

namespace {

// One tick of fourteen complete sanctuaries on a 200 x 200 board of water,
// where no god finds a tile to appear on.
void BM_SanctuariesWhoseGodFindsNoTile(benchmark::State& state) {
    eWorldBoard world;
    auto board = makeOneCityBoard(world, 200, 200);
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    std::vector<std::shared_ptr<eSanctuary>> sanctuaries;
    for(int g = 0; g < 14; g++) {
        // Takes the consecutive enum values 96 to 109, so renumbering eBuildingType changes what
        // is created here.
        const auto type = static_cast<eBuildingType>(96 + g);
        const auto s = createSanctuary(type, 4, 4, board.get(), 0);
        // Centres lie in columns 20, 30 and so on up to 150, all in row 100.
        s->setCentreTile(board->tileAtCell(20 + 10 * g, 100));
        const auto piece = makeSelfRef<eTempleTileBuilding>(0, board.get(), 0);
        piece->setMonument(s.get());
        // The piece is complete before the sanctuary is told that a part was built.
        piece->setStagesDone(piece->stageCount());
        s->addPart(piece);
        s->partBuilt();
        sanctuaries.push_back(s);
    }
    for(auto _ : state) {
        for(const auto& s : sanctuaries) s->timeChanged(16);
        benchmark::DoNotOptimize(sanctuaries.front()->god());
    }
    // The sanctuaries were made with a raw pointer to the board, so they are released before it is
    // cleared.
    sanctuaries.clear();
    board->waitForWorkers();
    board->clear();
}
BENCHMARK(BM_SanctuariesWhoseGodFindsNoTile)->Unit(benchmark::kMicrosecond);

}
