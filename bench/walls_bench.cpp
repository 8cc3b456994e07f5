#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/military/ewall.h"
#include "textures/egametextures.h"

namespace {

// A 200 x 400 board of one city criss-crossed by walls two tiles thick
// every ten tiles in both grid directions: about 28,000 wall tiles with
// straight runs, crossings, corners and ends, each joining its neighbours.
// One container of each family per texture size, the wall set filled, as
// the painter finds them.
struct eWallBoard {
    eWallBoard() {
        eNumbers::setDefaults();
        for(int i = 0; i < 4; i++) {
            eGameTextures::buildingTextures.emplace_back(30 * (i + 1), 15 * (i + 1), nullptr);
            for(int s = 0; s < 36; s++) eGameTextures::buildingTextures.back().wall.addTexture();
        }
        board = makeSelfRef<eGameBoard>(nullptr);
        board->resize(200, 400);
        board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        for(int r = 0; r < 400; r++) {
            for(int c = 0; c < 200; c++) {
                if(c % 10 >= 2 && r % 10 >= 2) continue;
                eTile* const t = board->tileAtCell(c, r);
                const auto w = makeSelfRef<eWall>(board.get(), 0);
                w->setTileRect({t->x(), t->y(), 1, 1});
                w->setCentreTile(t);
                w->addUnderTile(t);
                t->setBuilding(w);
                walls.push_back(w.get());
            }
        }
    }
    ~eWallBoard() {
        board->clear();
        eGameTextures::buildingTextures.clear();
    }

    std::shared_ptr<eGameBoard> board;
    std::vector<eWall*> walls;
};

// The sprite of every wall of the board, as one painted frame asks for
// them, in each view rotation.
void BM_WallSpritesPerFrame(benchmark::State& state) {
    eWallBoard b;
    b.board->setRotation(static_cast<int>(state.range(0)));
    size_t found = 0;
    for(auto _ : state) {
        for(eWall* const w : b.walls) {
            if(w->getTexture(2)) found++;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["walls"] = static_cast<double>(b.walls.size());
}
BENCHMARK(BM_WallSpritesPerFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
}
