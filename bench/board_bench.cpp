/*
 * Times three operations over a whole board: resizing it, visiting its tiles in view order and
 * updating its city tiles. Each benchmark makes its own board without a world and hands a result
 * to DoNotOptimize, so that the compiler keeps the work.
 */
#include <benchmark/benchmark.h>

#include "board/egameboard.h"
#include "board/etile.h"

namespace {
void BM_BoardResize(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    auto board = makeSelfRef<eGameBoard>(nullptr);
    // The same board is used throughout, so from the second pass on resize starts from a board
    // already of this size.
    for(auto _ : state) {
        board->resize(columns, rows);
        benchmark::DoNotOptimize(board->tileAtCell(columns - 1, rows - 1));
    }
    state.SetItemsProcessed(state.iterations() * columns * rows);
}
BENCHMARK(BM_BoardResize)->Args({200, 400})->Args({500, 1000})->Unit(benchmark::kMillisecond);

void BM_ForEachTileInView(benchmark::State& state) {
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(500, 1000);
    board->setRotation(static_cast<int>(state.range(0)));
    for(auto _ : state) {
        long sum = 0;
        board->forEachTileInView([&](eTile* t) { sum += t->x(); });
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 500 * 1000);
}
BENCHMARK(BM_ForEachTileInView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UpdateCityTiles(benchmark::State& state) {
    // A board of columns x rows with a city on a fifth of its columns and
    // half of its rows.
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    auto board = makeSelfRef<eGameBoard>(nullptr);
    board->resize(columns, rows);
    // On 200 x 400 tiles this gives city 0 columns 40 to 79 and rows 40 to 119, which is 3,200 of
    // the 80,000 tiles.
    for(int c = columns / 5; c < 2 * columns / 5; c++) {
        for(int r = rows / 10; r < 3 * rows / 10; r++) board->tileAtCell(c, r)->setCityId(0);
    }
    for(auto _ : state) {
        board->updateCityTiles();
        benchmark::DoNotOptimize(board->tileAtCell(0, 0)->territoryDistance());
    }
}
BENCHMARK(BM_UpdateCityTiles)->Args({200, 400})->Args({500, 1000})->Unit(benchmark::kMillisecond);
}
