#include <benchmark/benchmark.h>

#include <memory>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/missiles/ewavemissile.h"
#include "eonecityboard.h"

namespace {
// A board of the given grid owned wholly by city 0 of player 0.
struct eDisasterBenchBoard {
    eDisasterBenchBoard(int columns, int rows)
        : board(makePlayerZeroCityBoard(world, columns, rows)), city(board->boardCity(0)) {}

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};

// The gathering of a tidal wave over a zone of 50,000 tiles (the first 200
// rows of a 250 x 400 grid) whose first 10 columns are sea: every land tile
// of the zone is taken, ring by ring.
void BM_TidalWaveStart(benchmark::State& state) {
    eDisasterBenchBoard b(250, 400);
    for(int c = 0; c < 250; c++) {
        for(int r = 0; r < 400; r++) {
            eTile* const t = b.board->tileAtCell(c, r);
            t->setTidalWaveZone(r < 200);
            if(c < 10) t->setTerrain(eTerrain::water);
        }
    }
    eTile* const start = b.board->tileAtCell(9, 100);
    size_t tiles = 0;
    for(auto _ : state) {
        b.board->startTidalWave(start, false);
        state.PauseTiming();
        tiles = 0;
        for(const auto& step : b.board->tidalWaves().front()->steps) tiles += step.size();
        b.board->tidalWaves().clear();
        state.ResumeTiming();
    }
    state.counters["flooded"] = static_cast<double>(tiles);
}
BENCHMARK(BM_TidalWaveStart)->Unit(benchmark::kMillisecond);

// Sinking land over a city of 40,000 tiles (a 200 x 200 grid) with a lake
// of 40 x 40 cells in its middle: the visit covers the whole territory and
// the rings flood all of its land.
void BM_SinkLand(benchmark::State& state) {
    eDisasterBenchBoard b(200, 200);
    for(int c = 80; c < 120; c++) {
        for(int r = 80; r < 120; r++) b.board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    size_t tiles = 0;
    for(auto _ : state) {
        b.board->sinkLand(0, 1000);
        state.PauseTiming();
        tiles = 0;
        for(const auto& step : b.board->tidalWaves().front()->steps) tiles += step.size();
        b.board->tidalWaves().clear();
        state.ResumeTiming();
    }
    state.counters["flooded"] = static_cast<double>(tiles);
}
BENCHMARK(BM_SinkLand)->Unit(benchmark::kMillisecond);

// Destroying a 250 x 400 board that holds 88,000 wave effects, one on each
// of its first 88,000 tiles, each flying to its neighbour.
void BM_TeardownOfManyWaves(benchmark::State& state) {
    size_t waves = 0;
    for(auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<eDisasterBenchBoard>(250, 400);
        for(int i = 0; i < 88000; i++) {
            const int c = i % 250;
            const int r = i / 250;
            const eTile* const t = b->board->tileAtCell(c, r);
            const std::vector<eMissile::ePoint> points{
                    {static_cast<double>(t->x()), static_cast<double>(t->y()), 0.},
                    {static_cast<double>(t->x() + 1), static_cast<double>(t->y()), 0.}};
            const auto m = makeSelfRef<eWaveMissile>(b->board.get(), points);
            m->setSpeed(0.1);
            m->incTime(0);
        }
        waves = b->board->missiles().size();
        state.ResumeTiming();
        b.reset();
    }
    state.counters["waves"] = static_cast<double>(waves);
}
BENCHMARK(BM_TeardownOfManyWaves)->Unit(benchmark::kMillisecond)->Iterations(3);
}
