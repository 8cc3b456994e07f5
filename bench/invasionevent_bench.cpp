/*
 * Times two steps of an invasion event: the search for the invader nearest to a defender, and the
 * planning of a landing from the sea. Both benchmarks start from one fixture, a seeded one-city
 * board with an event set on it, and add either an army or two markers. That set-up stays outside
 * the timed loops.
 */
#include <benchmark/benchmark.h>

#include "eonecityboard.h"
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/einvasionevent.h"

namespace {

// A board of one city (every tile its own) and a foreign invasion of it.
struct eInvasionEventBoard {
    eInvasionEventBoard(int columns, int rows) {
        seedRandom(1);
        board = makeOneCityBoard(world, columns, rows, 2);
        event = makeSelfRef<eInvasionEvent>(0, 0, board.get());
        event->setCity(world.city(1));
    }
    // Banners come off their tiles first, and the workers must be idle before the board is
    // cleared. A banner without a tile is skipped.
    ~eInvasionEventBoard() {
        for(const auto& m : markers) {
            if(m->tile()) m->tile()->removeBanner(m.get());
        }
        board->waitForWorkers();
        board->clear();
    }

    void marker(int kind, int id, eTile* t) {
        auto m = std::make_shared<eBanner>(kind, id, t, board.get());
        t->addBanner(m);
        markers.push_back(m);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::shared_ptr<eInvasionEvent> event;
    std::vector<std::shared_ptr<eBanner>> markers;
};

// 200 defenders each look for the nearest of 200 invaders in 25 banners
// spread over a 100 x 200 board.
void BM_NearestInvader200x200(benchmark::State& state) {
    eInvasionEventBoard b(100, 200);
    auto* const handler = new eInvasionHandler(b.board.get(), 0, b.world.city(1), b.event.get());
    for(int i = 0; i < 25; i++) {
        std::vector<std::shared_ptr<eSoldierBanner>> made;
        handler->spawnArmy(tileAtXY(b.board.get(), 60 + 4 * i, (i % 5) * 10 - 20), 8, 0, 0, 1,
                           4, made);
    }
    std::vector<std::pair<int, int>> defenders;
    // Defenders stand at x 50 to 249 while y runs from -20 to 19 and starts over every 40, so
    // their distances to the banners, at x 60 to 156, vary widely.
    for(int i = 0; i < 200; i++) defenders.emplace_back(50 + i, (i % 40) - 20);
    for(auto _ : state) {
        int found = 0;
        for(const auto& [x, y] : defenders) {
            int ox = 0;
            int oy = 0;
            found += b.event->nearestInvader(x, y, ox, oy);
        }
        benchmark::DoNotOptimize(found);
    }
    // Deleted while b is still alive, because the handler was given b's board and event as raw
    // pointers.
    delete handler;
}
BENCHMARK(BM_NearestInvader200x200)->Unit(benchmark::kMillisecond);

// The landing of a sea invasion on a 200 x 200 sea: the disembark marker
// lies at the far end, beside the one row of land.
void BM_PlanLanding200x200Sea(benchmark::State& state) {
    eInvasionEventBoard b(200, 200);
    for(int c = 0; c < 200; c++) {
        // Row 199 is left out, so the marker in row 198 lies on the last row of water.
        for(int r = 0; r < 199; r++) b.board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    b.marker(8, 8, b.board->tileAtCell(100, 0));
    b.marker(9, 0, b.board->tileAtCell(100, 198));
    b.event->setPointRange(8, 8);
    b.event->setPointId(8);
    for(auto _ : state) {
        b.event->planLanding();
        benchmark::DoNotOptimize(b.event->disembarkTile());
    }
    // A 0 here shows that the loop timed a plan that found no tile.
    state.counters["landed"] = b.event->disembarkTile() ? 1 : 0;
}
BENCHMARK(BM_PlanLanding200x200Sea)->Unit(benchmark::kMillisecond);

} // namespace
