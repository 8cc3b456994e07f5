#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/epathfindtask.h"
#include "board/erandom.h"
#include "board/ethreadboard.h"
#include "board/etile.h"
#include "buildings/culture/ebibliotheke.h"
#include "buildings/culture/ecollege.h"
#include "buildings/culture/edramaschool.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/culture/einventorsworkshop.h"
#include "buildings/culture/elaboratory.h"
#include "buildings/culture/emuseum.h"
#include "buildings/culture/eobservatory.h"
#include "buildings/culture/epodium.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/etheater.h"
#include "buildings/culture/euniversity.h"
#include "buildings/ebuilding.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/production/earmory.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/edairy.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/eartisansguild.h"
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
#include "buildings/services/epatrolsourcebuilding.h"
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
        // The culture buildings (every school and venue, the stadium
        // among them), elite houses and guilds as their own classes (idle:
        // the city has no workers), the farm as a plain building of its
        // type.
        eGameBoard* const g = board.get();
        const std::function<std::shared_ptr<eBuilding>()> risky[15] = {
            [g] { return makeSelfRef<eBibliotheke>(g, 0); },
            [g] { return makeSelfRef<eLaboratory>(g, 0); },
            [g] { return makeSelfRef<eBuilding>(g, eBuildingType::wheatFarm, 1, 1, 0); },
            [g] { return makeSelfRef<eGymnasium>(g, 0); },
            [g] {
                const auto h = makeSelfRef<eEliteHousing>(g, 0);
                h->setPeople(6);
                h->setFood(20);
                return h;
            },
            [g] { return makeSelfRef<eDramaSchool>(g, 0); },
            [g] { return makeSelfRef<eArtisansGuild>(g, 0); },
            [g] { return makeSelfRef<eTheater>(g, 0); },
            [g] { return makeSelfRef<eCollege>(g, 0); },
            [g] { return makeSelfRef<eUniversity>(g, 0); },
            [g] { return makeSelfRef<eInventorsWorkshop>(g, 0); },
            [g] { return makeSelfRef<ePodium>(g, 0); },
            [g] { return makeSelfRef<eObservatory>(g, 0); },
            [g] { return makeSelfRef<eMuseum>(g, 0); },
            [g] { return makeSelfRef<eStadium>(g, false, 0); },
        };
        int n = 0;
        for(int r = 0; r < 200; r++) {
            for(int c = 0; c < 200; c++) {
                if((r * 200 + c) % 10 != 0) continue;
                eTile* const t = board->tileAtCell(c, r);
                std::shared_ptr<eBuilding> b;
                int kind = n % 4;
                if(halfHouses) kind = n % 2 == 1 ? 3 : (n / 2) % 3;
                switch(kind) {
                case 0: b = risky[(n / 4) % 15](); break;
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

// A school's search for its venues: all ends within 200 steps over a 100 x
// 100 city with a road on every line whose x or y is a multiple of 5 and a
// theater in every fourth block, from a corner of the grid; the worker's
// copy is current.
void BM_VenueSearch200Steps(benchmark::State& state) {
    eNumbers::setDefaults();
    eWorldBoard world;
    const auto board = makeSelfRef<eGameBoard>(&world);
    constexpr int kSide = 100;
    constexpr int kOffset = 100;
    board->resize(kOffset + kSide + 2, kOffset + 2 * kSide + 2);
    eBoardCity* const city = board->addBoardCity(0);
    board->assignAllTilesToCity(0);
    std::vector<std::shared_ptr<eBuilding>> buildings;
    int venueCount = 0;
    for(int a = 0; a < kSide; a++) {
        for(int b = 0; b < kSide; b++) {
            eTile* const t = tileAtXY(board.get(), a + kOffset, b);
            if(!t) continue;
            std::shared_ptr<eBuilding> building;
            if(a % 5 == 0 || b % 5 == 0) {
                building = makeSelfRef<eRoad>(board.get(), 0);
            } else if(a % 5 == 1 && b % 5 == 1 && (a / 5 + b / 5) % 4 == 0) {
                building = makeSelfRef<eBuilding>(board.get(), eBuildingType::theater, 1, 1, 0);
                venueCount++;
            } else {
                continue;
            }
            building->setTileRect({t->x(), t->y(), 1, 1});
            building->setCentreTile(t);
            building->addUnderTile(t);
            t->setBuilding(building);
            buildings.push_back(building);
        }
    }
    eThreadBoard copy;
    copy.initialize(board->width(), board->height());
    copy.copyAll(*board, city, 1);
    const SDL_Rect source{kOffset + 1, 1, 3, 3};
    size_t found = 0;
    for(auto _ : state) {
        const auto venues = std::make_shared<std::vector<SDL_Rect>>();
        std::unique_ptr<ePathFindTask> task(ePatrolSourceBuilding::makeVenueSearch(
                0, city->bounds(), kOffset, 0, source, eBuildingType::theater, venues, {}));
        task->run(copy);
        found = venues->size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["venues found"] = static_cast<double>(found);
    state.counters["venues"] = static_cast<double>(venueCount);
    for(const auto& b : buildings) b->erase();
    board->clearPendingDeletes();
}
BENCHMARK(BM_VenueSearch200Steps)->Unit(benchmark::kMillisecond);

}
