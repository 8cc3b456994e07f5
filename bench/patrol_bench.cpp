#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "campaign/eworldboard.h"
#include "characters/actions/epatrolaction.h"
#include "characters/citizens/ewaterdistributor.h"

namespace {

// A 100 x 100 city: a road on every tile whose x or y is a multiple of 5,
// an inhabited common house on every other tile, and 1,000 water carriers
// patrolling the roads from 50 fountains' worth of patrol buildings (the
// step limit set so high that nobody turns home during the run).
struct ePatrolBenchBoard {
    static constexpr int kSide = 100;
    static constexpr int kOffset = 100;

    ePatrolBenchBoard() {
        eNumbers::setDefaults();
        eNumbers::patroler_max_distance_i = 1000000000;
        seedRandom(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(kOffset + kSide + 2, kOffset + 2 * kSide + 2);
        world.setCityPlayer(0, 0);
        world.setActivePlayerId(0);
        board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        std::vector<eTile*> roads;
        for(int a = 0; a < kSide; a++) {
            for(int b = 0; b < kSide; b++) {
                eTile* const t = at(a, b);
                if(!t) continue;
                std::shared_ptr<eBuilding> building;
                if(a % 5 == 0 || b % 5 == 0) {
                    building = makeSelfRef<eRoad>(board.get(), 0);
                    roads.push_back(t);
                } else {
                    const auto h = makeSelfRef<eSmallHouse>(board.get(), 0);
                    h->setPeople(5);
                    building = h;
                }
                building->setTileRect({t->x(), t->y(), 1, 1});
                building->setCentreTile(t);
                building->addUnderTile(t);
                t->setBuilding(building);
            }
        }
        for(int i = 0; i < 50; i++) {
            const auto home = makeSelfRef<ePatrolBuildingBase>(
                    board.get(), nullptr, nullptr, eBuildingType::fountain, 1, 1, 4, 0);
            eTile* const t = roads[static_cast<size_t>(i * 37) % roads.size()];
            home->setCentreTile(t);
            home->setTileRect({t->x(), t->y(), 1, 1});
            homes.push_back(home);
        }
        for(int i = 0; i < 1000; i++) {
            const auto w = makeSelfRef<eWaterDistributor>(board.get());
            w->setCityId(0);
            w->setBoardCityId(0);
            w->changeTile(roads[static_cast<size_t>(i * 131) % roads.size()]);
            ePatrolBuildingBase* const home = homes[static_cast<size_t>(i) % homes.size()].get();
            w->setAction(makePatrolAction(w.get(), home, {}, home->exitMemory()));
            walkers.push_back(w.get());
        }
    }
    ~ePatrolBenchBoard() { eNumbers::setDefaults(); }

    eTile* at(int a, int b) const { return tileAtXY(board.get(), a + kOffset, b); }

    // The walkers' part of one board tick.
    void tick(int ms) {
        for(eCharacter* const w : walkers) w->incTime(ms);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<ePatrolBuildingBase>> homes;
    std::vector<eCharacter*> walkers;
};

// One 50 ms tick of 1,000 patrolling walkers: steps, exit choices at the
// junctions and the water handed to the houses beside the roads.
void BM_PatrolWalkersTick(benchmark::State& state) {
    ePatrolBenchBoard b;
    for(int i = 0; i < 100; i++) b.tick(50);
    for(auto _ : state) {
        b.tick(50);
        benchmark::ClobberMemory();
    }
    state.counters["walkers"] = static_cast<double>(b.walkers.size());
}
BENCHMARK(BM_PatrolWalkersTick)->Unit(benchmark::kMicrosecond);

}
