#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "app/esettings.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/eavenue.h"
#include "buildings/eroad.h"
#include "buildings/military/ewall.h"
#include "buildings/storage/etradepost.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/eworldcity.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

namespace {

// Links a building to the tiles of its footprint from (x, y).
void storageBenchPlace(eGameBoard& board, const std::shared_ptr<eBuilding>& b, int x, int y) {
    b->setTileRect({x, y, b->width(), b->height()});
    b->setCentreTile(tileAtXY(&board, x, y));
    for(int i = x; i < x + b->width(); i++) {
        for(int j = y; j < y + b->height(); j++) {
            eTile* const t = tileAtXY(&board, i, j);
            if(!t) continue;
            t->setBuilding(b);
            b->addUnderTile(t);
        }
    }
}

// A board of one city whose tiles with x or y a multiple of 4 carry roads,
// so that every 3 x 3 block between them can take a warehouse. Blocks are
// listed by their top-left corner.
struct eStorageBenchBoard {
    eStorageBenchBoard(int columns, int rows) {
        eNumbers::setDefaults();
        seedRandom(3);
        board = makeSelfRef<eGameBoard>(nullptr);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(columns, rows);
        city = board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        for(int r = 0; r < rows; r++) {
            for(int c = 0; c < columns; c++) {
                eTile* const t = board->tileAtCell(c, r);
                const int x = t->x();
                const int y = t->y();
                // y is negative on part of the board.
                const int mx = ((x % 4) + 4) % 4;
                const int my = ((y % 4) + 4) % 4;
                if(mx == 0 || my == 0) {
                    const auto road = makeSelfRef<eRoad>(board.get(), 0);
                    storageBenchPlace(*board, road, x, y);
                    roadTiles++;
                } else if(mx == 1 && my == 1 && tileAtXY(board.get(), x + 2, y + 2) &&
                          tileAtXY(board.get(), x + 2, y) && tileAtXY(board.get(), x, y + 2)) {
                    blocks.push_back({x, y});
                }
            }
        }
    }
    ~eStorageBenchBoard() {
        board->waitForWorkers();
        board->clear();
    }

    std::shared_ptr<eWarehouse> warehouse(size_t block) {
        const auto w = makeSelfRef<eWarehouse>(board.get(), 0);
        storageBenchPlace(*board, w, blocks[block].first, blocks[block].second);
        stores.push_back(w);
        return w;
    }
    // A land post trading with a city off the board, on the 3 x 3 tiles of
    // a block (its fourth row and column would lie on the roads). No entry
    // point: its trader periods pass without traders.
    std::shared_ptr<eTradePost> tradePost(size_t block) {
        const auto p = makeSelfRef<eTradePost>(board.get(), &partner, 0, 0);
        const int x = blocks[block].first;
        const int y = blocks[block].second;
        p->setTileRect({x, y, 3, 3});
        p->setCentreTile(tileAtXY(board.get(), x, y));
        for(int i = x; i < x + 3; i++) {
            for(int j = y; j < y + 3; j++) {
                eTile* const t = tileAtXY(board.get(), i, j);
                t->setBuilding(p);
                p->addUnderTile(t);
            }
        }
        stores.push_back(p);
        return p;
    }
    // The city has no workers: every store is set to work by hand once all
    // are built (each new employer shares the workforce out anew).
    void startWork() {
        for(const auto& s : stores) s->setWorking(true);
    }

    // The trade posts' partner; it outlives them.
    eWorldCity partner{1};
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    int roadTiles = 0;
    std::vector<std::pair<int, int>> blocks;
    std::vector<std::shared_ptr<eStorageBuilding>> stores;
};

// One cart search from a store in the first block to the only store that
// holds what it fetches, in the last block: the breadth-first search goes
// through nearly every road tile, running the cart's tile test on each
// tile it meets. Measured from queueing to the found callback on the main
// thread; with argument 1 every search comes in a new step of the view, so
// the worker's copy is refreshed first (the first search of a step on each
// worker pays that), with 0 the copy is current.
void BM_CartSearchOverRoads(benchmark::State& state) {
    eStorageBenchBoard b(120, 100);
    const auto home = b.warehouse(0);
    home->setGetMask(eResourceType::wood);
    // 48 stores in between with goods of their own, one far away with wood.
    const size_t n = b.blocks.size();
    for(size_t i = 1; i < 49; i++) b.warehouse(i * (n - 1) / 49)->add(eResourceType::marble, 4);
    b.warehouse(n - 1)->add(eResourceType::wood, 4);
    b.startWork();
    const auto cart = home->spawnCart(3);
    auto* const action = dynamic_cast<eCartTransporterAction*>(cart->action().get());
    const auto tasks = home->cartTasks();
    int found = 0;
    for(auto _ : state) {
        if(state.range(0)) b.board->incStateCounter();
        action->findTarget(tasks);
        b.board->waitForWorkers();
        if(action->target()) found++;
        action->setCurrentAction(nullptr);
    }
    state.counters["road_tiles"] = b.roadTiles;
    state.counters["stores"] = static_cast<double>(b.stores.size());
    state.counters["found"] = found == static_cast<int>(state.iterations()) ? 1 : 0;
}
BENCHMARK(BM_CartSearchOverRoads)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// 500 working stores with nothing to move, every other one a trade post:
// each tick both carts of every store decide at home, ask their store for
// tasks and find none, every store checks its carts and every post counts
// its trader time.
void BM_IdleStoreTick(benchmark::State& state) {
    eStorageBenchBoard b(120, 100);
    for(size_t i = 0; i < 500 && i < b.blocks.size(); i++) {
        if(i % 2 == 0) b.warehouse(i);
        else b.tradePost(i);
    }
    b.startWork();
    const auto tick = [&]() {
        const auto characters = b.board->characters();
        for(eCharacter* const c : characters) c->incTime(50);
        const auto buildings = b.board->tickedBuildings();
        for(eBuilding* const s : buildings) s->timeChanged(50);
    };
    tick(); // the carts are made
    for(auto _ : state) tick();
    state.counters["stores"] = static_cast<double>(b.stores.size());
    state.counters["carts"] = static_cast<double>(b.board->characters().size());
}
BENCHMARK(BM_IdleStoreTick)->Unit(benchmark::kMicrosecond);

// The sprites of 20,000 road and avenue tiles (every seventh tile an
// avenue), with every list filled. With walls, the tiles of every tenth
// pair of rows and of columns are walls two tiles thick (7,200 walls
// joining up in runs, crossings and corners) and the rest roads and
// avenues.
void BM_RoadAndAvenueSprites(benchmark::State& state) {
    const bool walls = state.range(0) != 0;
    const eSettings saved = currentSettings;
    currentSettings.tinyTextures = false;
    currentSettings.mediumTextures = false;
    currentSettings.largeTextures = false;
    for(int i = 0; i < 4; i++) {
        const int h = 15 * (i + 1);
        eGameTextures::terrainTextures.emplace_back(2 * h, h, nullptr);
        eGameTextures::buildingTextures.emplace_back(2 * h, h, nullptr);
    }
    const auto fill = [](eTextureCollection& c, int n) {
        for(int i = 0; i < n; i++) c.addTexture();
    };
    eBuildingTextures& bt = eGameTextures::buildingTextures[1];
    fill(eGameTextures::terrainTextures[1].roads, 18);
    fill(eGameTextures::terrainTextures[1].roads2, 4);
    fill(bt.pavedRoads, 18);
    fill(bt.avenueRoad, 49);
    fill(bt.wall, 36);
    for(int i = 0; i < 5; i++) {
        bt.avenue.emplace_back();
        fill(bt.avenue.back(), 9);
    }
    {
        eGameBoard* boardPtr = nullptr;
        std::shared_ptr<eGameBoard> board = makeSelfRef<eGameBoard>(nullptr);
        boardPtr = board.get();
        board->resize(100, 200);
        board->addBoardCity(0);
        std::vector<std::shared_ptr<eBuilding>> pieces;
        // A racing track of 40 pieces: the ring of an 11 x 11 block of 4 x 4
        // pieces from (80, 20), with eight horses running.
        const int trackX = 80;
        const int trackY = 20;
        const auto onTrack = [&](int x, int y) {
            return x >= trackX && x < trackX + 44 && y >= trackY && y < trackY + 44;
        };
        std::vector<std::shared_ptr<eHippodromePiece>> track;
        for(int i = 0; i < 11; i++) {
            for(int j = 0; j < 11; j++) {
                if(i != 0 && i != 10 && j != 0 && j != 10) continue;
                int kind = i == 0 || i == 10 ? 6 : 0;
                if(i == 0 && j == 0) kind = 7;
                else if(i == 10 && j == 0) kind = 1;
                else if(i == 10 && j == 10) kind = 3;
                else if(i == 0 && j == 10) kind = 5;
                const auto p = makeSelfRef<eHippodromePiece>(boardPtr, 0);
                p->setKind(kind);
                const int px = trackX + 4 * i;
                const int py = trackY + 4 * j;
                p->setTileRect({px, py, 4, 4});
                p->setCentreTile(tileAtXY(boardPtr, px, py));
                for(int dx = 0; dx < 4; dx++) {
                    for(int dy = 0; dy < 4; dy++) {
                        eTile* const t = tileAtXY(boardPtr, px + dx, py + dy);
                        if(!t) continue;
                        p->addUnderTile(t);
                        t->setBuilding(p);
                    }
                }
                track.push_back(p);
            }
        }
        fill(bt.hippodrome, 14);
        for(int i = 0; i < 4; i++) {
            bt.hippodromeSpectators.emplace_back(nullptr);
            fill(bt.hippodromeSpectators.back(), 4);
            bt.hippodromeFinish1.emplace_back(nullptr);
            fill(bt.hippodromeFinish1.back(), 6);
            bt.hippodromeFinish2.emplace_back(nullptr);
            fill(bt.hippodromeFinish2.back(), 6);
        }
        eHippodrome hippodrome(0, boardPtr);
        hippodrome.buildLoop(track.front().get());
        hippodrome.setHorses(8);
        hippodrome.startRace();
        for(int r = 0; r < 200; r++) {
            for(int c = 0; c < 100; c++) {
                eTile* const t = board->tileAtCell(c, r);
                if(onTrack(t->x(), t->y())) continue;
                std::shared_ptr<eBuilding> b;
                if(walls && (c % 10 < 2 || r % 10 < 2)) b = makeSelfRef<eWall>(boardPtr, 0);
                else if((r * 100 + c) % 7 == 0) b = makeSelfRef<eAvenue>(boardPtr, 0);
                else b = makeSelfRef<eRoad>(boardPtr, 0);
                storageBenchPlace(*board, b, t->x(), t->y());
                pieces.push_back(b);
            }
        }
        int drawn = 0;
        for(auto _ : state) {
            for(const auto& p : pieces) {
                if(p->getTexture(1)) drawn++;
            }
            for(const auto& p : track) {
                if(p->getTexture(1)) drawn++;
                drawn += static_cast<int>(p->getOverlays(1).size());
                for(const eTile* const t : p->tiles()) {
                    drawn += p->getTextureEntry(t->x(), t->y(), 1).drawOverlays;
                }
            }
            benchmark::DoNotOptimize(drawn);
        }
        state.counters["tiles"] = static_cast<double>(pieces.size());
        state.counters["racing"] = hippodrome.isRacing() ? 1. : 0.;
        hippodrome.stopRace();
        track.clear();
        pieces.clear();
        board->clear();
    }
    eGameTextures::terrainTextures.clear();
    eGameTextures::buildingTextures.clear();
    currentSettings = saved;
}
BENCHMARK(BM_RoadAndAvenueSprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
