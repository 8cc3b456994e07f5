#include <benchmark/benchmark.h>

#include "eonecityboard.h"
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"

namespace {

// A foreign army of 96 soldiers in 12 banners of 8 on a 100 x 200 board of
// one city, gathered around a tile in the middle of the land.
struct eInvasionBoard {
    eInvasionBoard() {
        seedRandom(1);
        board = makeOneCityBoard(world, 100, 200, 2);
        handler = new eInvasionHandler(board.get(), 0, world.city(1), nullptr);
        handler->initializeForeignLandInvasion(at(0), 96, 0, 0);
        board->waitForWorkers();
    }
    ~eInvasionBoard() {
        board->waitForWorkers();
        board->clear();
    }

    // The gathering tile, or another one 12 tiles away.
    eTile* at(int shift) const { return tileAtXY(board.get(), 100 + shift, 0); }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eInvasionHandler* handler = nullptr; // owned by the city
};

// One regroup of the 12 banners around the gathering tile where they stand
// already: the spread's path searches on the main thread and the banners'
// places (no banner moves).
void BM_InvasionRegroupInPlace(benchmark::State& state) {
    eInvasionBoard b;
    // The army walks (so no 10-second step is due) and the first regroup
    // puts every banner where the later ones find it.
    b.handler->incTime(1000);
    b.board->waitForWorkers();
    for(auto _ : state) b.handler->incTime(1000);
    state.counters["banners"] = static_cast<double>(b.handler->banners().size());
}
BENCHMARK(BM_InvasionRegroupInPlace)->Unit(benchmark::kMillisecond);

// One regroup around a gathering tile that has moved 12 tiles: the same
// searches, and every banner moves and sends its soldiers on their way.
void BM_InvasionRegroupMoving(benchmark::State& state) {
    eInvasionBoard b;
    int shift = 0;
    for(auto _ : state) {
        state.PauseTiming();
        shift = 12 - shift;
        b.handler->setGatheringTile(b.at(shift));
        state.ResumeTiming();
        b.handler->incTime(1000);
        state.PauseTiming();
        b.board->waitForWorkers();
        state.ResumeTiming();
    }
    state.counters["banners"] = static_cast<double>(b.handler->banners().size());
}
BENCHMARK(BM_InvasionRegroupMoving)->Unit(benchmark::kMillisecond);
}
