#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/eroad.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "eonecityboard.h"

namespace {
// A board of 200 columns x 400 rows owned by city 0 of the human player 0.
struct eCityBenchBoard {
    explicit eCityBenchBoard(int columns = 200, int rows = 400)
        : board(makePlayerZeroCityBoard(world, columns, rows)), city(board->boardCity(0)) {
        board->addBoardPlayer(0);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
};

// 1,000 employers of every sector join a city of 20,000 people one after
// the other; each registration restaffs every sector.
void BM_EmployerRegistrations(benchmark::State& state) {
    eCityBenchBoard b(20, 20);
    b.city->changePopulation(20000);
    const eBuildingType types[] = {eBuildingType::wheatFarm, eBuildingType::timberMill,
                                   eBuildingType::granary,   eBuildingType::fountain,
                                   eBuildingType::taxOffice, eBuildingType::gymnasium,
                                   eBuildingType::artisansGuild, eBuildingType::tower};
    for(auto _ : state) {
        std::vector<std::shared_ptr<eEmployingBuilding>> employers;
        employers.reserve(1000);
        for(int i = 0; i < 1000; i++) {
            employers.push_back(std::make_shared<eEmployingBuilding>(
                    b.board.get(), types[i % 8], 2, 2, 10 + i % 7, 0));
        }
        benchmark::DoNotOptimize(b.city->workforce().jobs());
        state.PauseTiming();
        employers.clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EmployerRegistrations)->Unit(benchmark::kMillisecond);

// The city's tick after a building change: the route check runs from the
// entry point at (0, 0) along a road of 400 tiles to the exit point at
// (399, 0), across open land (argument 0: the search reaches every tile of
// the board) or across water (argument 1: only the road can be walked).
void BM_CityTickAfterBuildingChange(benchmark::State& state) {
    eCityBenchBoard b;
    if(state.range(0) == 1) {
        b.board->forEachTileInView([](eTile* t) { t->setTerrain(eTerrain::water); });
    }
    std::vector<std::shared_ptr<eBuilding>> roads;
    for(int x = 0; x < 400; x++) {
        eTile* const t = tileAtXY(b.board.get(), x, 0);
        auto road = makeSelfRef<eRoad>(b.board.get(), 0);
        road->addUnderTile(t);
        t->setBuilding(road);
        roads.push_back(road);
    }
    const auto entry = std::make_shared<eBanner>(3, 0, tileAtXY(b.board.get(), 0, 0),
                                                 b.board.get());
    const auto exit = std::make_shared<eBanner>(4, 0, tileAtXY(b.board.get(), 399, 0),
                                                b.board.get());
    b.city->markers().push_back(entry.get());
    b.city->markers().push_back(exit.get());
    b.city->incTime(1);
    for(auto _ : state) {
        b.city->tileBuildingChanged(tileAtXY(b.board.get(), 0, 0), eBuildingType::noBuilding,
                                    eBuildingType::road);
        b.city->incTime(1);
    }
}
BENCHMARK(BM_CityTickAfterBuildingChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}
