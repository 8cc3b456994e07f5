#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/production/eresourcebuilding.h"
#include "campaign/eworldboard.h"

namespace {

// A 200 x 200 board of one city with 4,000 one-tile buildings on every
// tenth tile: a quarter each of workshops and services with fire and
// collapse risks, grove plants, working producers with their carts, and
// inhabited houses.
struct eBuildingPassBoard {
    eBuildingPassBoard() {
        eNumbers::setDefaults();
        seedRandom(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(200, 200);
        world.setCityPlayer(0, 0);
        world.setActivePlayerId(0);
        board->addBoardCity(0);
        board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
        const eBuildingType risky[4] = {eBuildingType::bibliotheke, eBuildingType::laboratory,
                                        eBuildingType::wheatFarm, eBuildingType::gymnasium};
        int n = 0;
        for(int r = 0; r < 200; r++) {
            for(int c = 0; c < 200; c++) {
                if((r * 200 + c) % 10 != 0) continue;
                eTile* const t = board->tileAtCell(c, r);
                std::shared_ptr<eBuilding> b;
                switch(n % 4) {
                case 0: b = makeSelfRef<eBuilding>(board.get(), risky[(n / 4) % 4], 1, 1, 0); break;
                case 1: b = makeSelfRef<eResourceBuilding>(board.get(), (n / 4) % 3, 0); break;
                case 2: {
                    const auto p = makeSelfRef<eResourceBuildingBase>(
                        board.get(), eBuildingType::huntingLodge, 1, 1, 8, eResourceType::meat, 0);
                    p->setEmployees(8);
                    p->setWorking(true);
                    b = p;
                    break;
                }
                default: {
                    const auto h = makeSelfRef<eHouseBase>(board.get(), eBuildingType::commonHouse,
                                                           1, 1, std::vector<int>{8}, 0);
                    h->setPeople(5);
                    b = h;
                    break;
                }
                }
                b->setTileRect({t->x(), t->y(), 1, 1});
                b->setCentreTile(t);
                b->addUnderTile(t);
                t->setBuilding(b);
                n++;
            }
        }
        // The producers make their carts in the first pass.
        pass(10);
    }

    // One building pass of the board's tick: every ticked building over a
    // copy of the list.
    void pass(int ms) {
        const auto buildings = board->tickedBuildings();
        for(eBuilding* const b : buildings) b->incTime(ms);
    }

    // Undoes what chance did over many passes: full maintenance, no fire.
    void refresh() {
        for(eBuilding* const b : board->tickedBuildings()) {
            b->setMaintenance(100);
            b->setOnFire(false);
        }
        board->clearPendingDeletes();
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
};

void BM_BuildingPass(benchmark::State& state) {
    eBuildingPassBoard fixture;
    const int ms = static_cast<int>(state.range(0));
    int64_t passes = 0;
    for(auto _ : state) {
        fixture.pass(ms);
        if(++passes % 500 == 0) {
            state.PauseTiming();
            fixture.refresh();
            state.ResumeTiming();
        }
    }
    state.counters["buildings"] = static_cast<double>(fixture.board->tickedBuildings().size());
    state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_BuildingPass)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}
