/*
 * Measures what it costs to give path searches their own copy of the board, and to run them. A
 * synthetic city with a regular road grid is built first, outside the timing; two benchmarks then
 * copy the board into an eThreadBoard or refresh the city's part of it, and the third sends path
 * tasks through the board's own thread pool and waits for them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/epathfindtask.h"
#include "board/ethreadboard.h"
#include "board/ethreadpool.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"

namespace {

// A board of columns x rows whose middle half (in columns) is one city:
// a road on every fourth line of x and of y, 2 x 2 buildings between.
class eBenchCityBoard {
public:
    eBenchCityBoard(int columns, int rows, unsigned hardwareThreads = 0) {
        board = makeSelfRef<eGameBoard>(nullptr);
        if(hardwareThreads) board->threadPool().setHardwareConcurrency(hardwareThreads);
        board->resize(columns, rows);
        city = board->addBoardCity(0);
        // City ids are set by cell, while the roads below follow tile x and y. With 100 columns
        // the city takes columns 25 to 74. The ids come before updateCityTiles, and that before
        // the walk over the city's tiles.
        for(int c = columns / 4; c < 3 * columns / 4; c++) {
            for(int r = 0; r < rows; r++) board->tileAtCell(c, r)->setCityId(0);
        }
        board->updateCityTiles();
        for(eTile* const t : city->tiles()) {
            const int x = t->x();
            const int y = t->y();
            // The remainder of a negative number is negative in C++, so y is shifted into 0 to 3:
            // y = -3 gives -3, then 1.
            if(x % 4 == 0 || ((y % 4) + 4) % 4 == 0) {
                if(free(x, y, 1, 1)) place(makeSelfRef<eRoad>(board.get(), 0), x, y, 1, 1);
            } else if(x % 4 == 1 && ((y % 4) + 4) % 4 == 1 && free(x, y, 2, 2)) {
                // A building at remainder 1 covers remainders 1 and 2, so the line at remainder 3
                // stays empty between it and the next road.
                place(makeSelfRef<eBuilding>(board.get(), eBuildingType::gymnasium, 2, 2, 0), x,
                      y, 2, 2);
            }
        }
    }

    // False as soon as one tile of the rectangle is off the board, built on or outside city 0,
    // which keeps 2 x 2 buildings from crossing the city's edge.
    bool free(int x, int y, int w, int h) const {
        for(int i = x; i < x + w; i++) {
            for(int j = y; j < y + h; j++) {
                const eTile* const t = tileAtXY(board.get(), i, j);
                if(!t || t->building() || t->cityId() != 0) return false;
            }
        }
        return true;
    }

    // Links building and tiles in both directions. Tiles are used without a null test, so callers
    // check the rectangle with free() first.
    void place(const std::shared_ptr<eBuilding>& b, int x, int y, int w, int h) {
        b->setTileRect({x, y, w, h});
        b->setCentreTile(tileAtXY(board.get(), x, y));
        for(int i = x; i < x + w; i++) {
            for(int j = y; j < y + h; j++) {
                eTile* const t = tileAtXY(board.get(), i, j);
                t->setBuilding(b);
                b->addUnderTile(t);
            }
        }
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};

// Copying the whole board into a worker copy (the first use of a copy).
void BM_ThreadBoardFullCopy(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    eBenchCityBoard b(columns, rows);
    eThreadBoard copy;
    copy.initialize(columns, rows);
    int stamp = 0;
    for(auto _ : state) {
        copy.copyAll(*b.board, b.city, ++stamp);
        benchmark::DoNotOptimize(copy.dtile(columns - 1, rows - 1));
    }
    state.SetItemsProcessed(state.iterations() * columns * rows);
    state.counters["bytesPerTile"] = sizeof(eThreadTile);
}
BENCHMARK(BM_ThreadBoardFullCopy)->Args({100, 200})->Args({200, 400})
        ->Unit(benchmark::kMillisecond);

// Refreshing every tile of the city (a task with change mask 1023, or 4
// after a building changed).
void BM_ThreadBoardCityRefresh(benchmark::State& state) {
    const int columns = static_cast<int>(state.range(0));
    const int rows = static_cast<int>(state.range(1));
    eBenchCityBoard b(columns, rows);
    eThreadBoard copy;
    copy.initialize(columns, rows);
    // The full copy happens once, untimed, with stamp 1; the timed refreshes count on from 2.
    copy.copyAll(*b.board, b.city, 1);
    int stamp = 1;
    for(auto _ : state) {
        copy.refresh(b.city, 1023, ++stamp);
        benchmark::DoNotOptimize(copy.dtile(columns - 1, rows - 1));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(b.city->tiles().size()));
}
BENCHMARK(BM_ThreadBoardCityRefresh)->Args({100, 200})->Args({200, 400})
        ->Unit(benchmark::kMillisecond);

// 10,000 path tasks through the pool: queueing (with the copies'
// refreshes), the searches on the workers and the delivery.
void BM_PathTasksThroughPool(benchmark::State& state) {
    const int columns = 100;
    const int rows = 200;
    eBenchCityBoard b(columns, rows, static_cast<unsigned>(state.range(0)));
    const auto roads = std::make_shared<eWalkableObject>(2);
    const SDL_Rect bounds = b.city->bounds();
    // Start and end road tiles spread over the city.
    std::vector<std::pair<int, int>> points;
    for(eTile* const t : b.city->tiles()) {
        // Multiples of 8 on both axes are also multiples of 4, so each point is a road crossing.
        // The modulo below needs at least one.
        if(t->hasRoad() && t->x() % 8 == 0 && t->y() % 8 == 0) points.emplace_back(t->x(), t->y());
    }
    const int n = 10000;
    int delivered = 0;
    for(auto _ : state) {
        b.board->incStateCounter();
        for(int i = 0; i < n; i++) {
            const auto [sx, sy] = points[i % points.size()];
            // The stride of 7 varies the pairs: task 0 goes from point 0 to 3, task 1 from 1 to
            // 10, wrapping at the end of the list.
            const auto [ex, ey] = points[(i * 7 + 3) % points.size()];
            // Start and end are described by coordinates copied into the lambdas, so they are
            // looked up on the thread board handed in, not on the live one, and outlast this loop
            // pass. Both callbacks raise the same counter, with or without a path.
            b.board->threadPool().queueTask(new ePathFindTask(
                    0, bounds, [sx, sy](eThreadBoard& tb) { return tb.tile(sx, sy); }, roads,
                    [ex, ey](eThreadTile* t) { return t->x() == ex && t->y() == ey; },
                    [&delivered](std::vector<eOrientation>&) { delivered++; },
                    [&delivered]() { delivered++; }, true, 40, {}, {}, false));
        }
        b.board->waitForWorkers();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["workers"] = b.board->threadPool().workerCount();
    benchmark::DoNotOptimize(delivered);
}
// Wall-clock time is used because the default CPU time covers the benchmark's main thread and
// would miss the searches done by the workers.
BENCHMARK(BM_PathTasksThroughPool)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)
        ->UseRealTime();

} // namespace
