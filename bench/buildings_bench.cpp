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
#include "buildings/houses/esmallhouse.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/production/earmory.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/edairy.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/efishery.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/emint.h"
#include "buildings/production/eolivepress.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/etimbermill.h"
#include "buildings/production/eurchinquay.h"
#include "campaign/eworldboard.h"

namespace {

// A 200 x 200 board of one city with 4,000 buildings on every tenth tile:
// inhabited common houses (a quarter, or half with halfHouses), the rest
// in equal parts workshops and services with fire and collapse risks,
// grove plants and working producers with their carts. A house stands on
// its anchor tile only, so that the houses do not overlap. With production
// the producers are staffed farms and workshops instead: wheat farms,
// timber mills, foundries, masonry shops, mints (raw waiting, collectors
// out), olive presses and armories (raw carts out), carding sheds and
// dairies (herders out), horse ranches eating wheat (their enclosures off
// the board), chariot factories building and trireme wharves waiting for
// a berth.
struct eBuildingPassBoard {
    explicit eBuildingPassBoard(bool halfHouses = false, bool production = false) {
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
                int kind = n % 4;
                if(halfHouses) kind = n % 2 == 1 ? 3 : (n / 2) % 3;
                switch(kind) {
                case 0: b = makeSelfRef<eBuilding>(board.get(), risky[(n / 4) % 4], 1, 1, 0); break;
                case 1: b = makeSelfRef<eResourceBuilding>(board.get(), (n / 4) % 3, 0); break;
                case 2: {
                    if(production) {
                        b = productionBuilding(n / 4);
                        break;
                    }
                    const auto p = makeSelfRef<eResourceBuildingBase>(
                        board.get(), eBuildingType::huntingLodge, 1, 1, 8, eResourceType::meat, 0);
                    p->setEmployees(8);
                    p->setWorking(true);
                    b = p;
                    break;
                }
                default: {
                    const auto h = makeSelfRef<eSmallHouse>(board.get(), 0);
                    h->setPeople(5);
                    h->setFood(10);
                    h->setWater(8);
                    houses.push_back(h.get());
                    b = h;
                    break;
                }
                }
                b->setTileRect({t->x(), t->y(), b->width(), b->height()});
                b->setCentreTile(t);
                b->addUnderTile(t);
                t->setBuilding(b);
                n++;
            }
        }
        // Staffed once every employer is registered (each registration
        // shares out the city's workforce anew).
        for(eEmployingBuilding* const p : producers) {
            p->setEmployees(p->maxEmployees());
            p->setWorking(true);
            if(auto* const w = dynamic_cast<eResourceCollectBuilding*>(p)) w->setRawCount(2);
            // Their first walkers leave in the first pass.
            if(auto* const f = dynamic_cast<eFishery*>(p)) {
                f->setStateTime(eNumbers::fishery_boat_build_time_i);
            }
            if(auto* const c = dynamic_cast<eCorral*>(p)) {
                c->setTakeTime(eNumbers::corral_take_period_i);
                c->setReplaceTime(eNumbers::corral_replace_period_i);
            }
        }
        // The producers make their carts and send their collectors in the
        // first pass.
        pass(10);
    }

    std::shared_ptr<eBuilding> productionBuilding(int i) {
        std::shared_ptr<eEmployingBuilding> p;
        eGameBoard* const g = board.get();
        switch(i % 17) {
        case 0: p = makeSelfRef<eWheatFarm>(g, 0); break;
        case 1: p = makeSelfRef<eTimberMill>(g, 0); break;
        case 2: p = makeSelfRef<eFoundry>(g, 0); break;
        case 3: p = makeSelfRef<eMasonryShop>(g, 0); break;
        case 4: p = makeSelfRef<eMint>(g, 0); break;
        case 5: p = makeSelfRef<eOlivePress>(g, 0); break;
        case 6: p = makeSelfRef<eArmory>(g, 0); break;
        case 7: p = makeSelfRef<eCardingShed>(g, 0); break;
        case 8: p = makeSelfRef<eDairy>(g, 0); break;
        case 9: {
            const auto ranch = makeSelfRef<eHorseRanch>(g, 0);
            const auto enclosure = makeSelfRef<eHorseRanchEnclosure>(g, 0);
            ranch->setEnclosure(enclosure.get());
            ranch->setWheat(800);
            enclosures.push_back(enclosure);
            p = ranch;
            break;
        }
        case 10: {
            const auto factory = makeSelfRef<eChariotFactory>(g, 0);
            factory->setWood(8);
            p = factory;
            break;
        }
        case 11: {
            const auto wharf = makeSelfRef<eTriremeWharf>(g, 0, 0);
            wharf->setWood(8);
            wharf->setArmor(4);
            p = wharf;
            break;
        }
        case 12: p = makeSelfRef<eFishery>(g, (i / 17) % 4, 0); break;
        case 13: p = makeSelfRef<eUrchinQuay>(g, (i / 17) % 4, 0); break;
        case 14: p = makeSelfRef<eHuntingLodge>(g, 0); break;
        case 15: p = makeSelfRef<eGrowersLodge>(g, (i / 17) % 2, 0); break;
        default: p = makeSelfRef<eCorral>(g, 0); break;
        }
        producers.push_back(p.get());
        return p;
    }

    // One building pass of the board's tick: every ticked building over a
    // copy of the list.
    void pass(int ms) {
        const auto buildings = board->tickedBuildings();
        for(eBuilding* const b : buildings) b->incTime(ms);
    }

    // Undoes what chance did over many passes: full maintenance, no fire,
    // houses inhabited and supplied.
    void refresh() {
        for(eBuilding* const b : board->tickedBuildings()) {
            b->setMaintenance(100);
            b->setOnFire(false);
        }
        // Houses erased by fire or collapse are freed below.
        std::erase_if(houses, [](const eSmallHouse* h) { return h->deleted(); });
        for(eSmallHouse* const h : houses) {
            if(h->people() == 0) h->setPeople(5);
            h->setFood(10);
            h->setWater(8);
        }
        board->clearPendingDeletes();
    }

    std::vector<eSmallHouse*> houses;
    std::vector<eEmployingBuilding*> producers;
    std::vector<std::shared_ptr<eBuilding>> enclosures;
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
};

void runBuildingPass(benchmark::State& state, bool halfHouses, bool production = false) {
    eBuildingPassBoard fixture(halfHouses, production);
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
    state.counters["houses"] = static_cast<double>(fixture.houses.size());
    state.counters["characters"] = static_cast<double>(fixture.board->characters().size());
    state.SetItemsProcessed(state.iterations() * 4000);
}

void BM_BuildingPass(benchmark::State& state) { runBuildingPass(state, false); }
BENCHMARK(BM_BuildingPass)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Half of the buildings common houses.
void BM_BuildingPassHalfHouses(benchmark::State& state) { runBuildingPass(state, true); }
BENCHMARK(BM_BuildingPassHalfHouses)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A quarter of the buildings staffed farms and workshops, their collectors
// and carts out.
void BM_BuildingPassProduction(benchmark::State& state) { runBuildingPass(state, false, true); }
BENCHMARK(BM_BuildingPassProduction)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}
