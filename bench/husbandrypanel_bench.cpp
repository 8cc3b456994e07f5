#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/storage/estoragebuilding.h"
#include "eadvisorbenchview.h"
#include "eonecityboard.h"
#include "ui/elabel.h"
#include "ui/epainter.h"
#include "ui/game/ehusbandrydatawidget.h"

namespace {

// One refreshing paint of the food advisor over a city of 200 warehouses
// holding food and 40 food producers: the recount of the stock over every
// warehouse, the producers' count and the supply. Aim: under 0.5 ms.
void BM_HusbandryPanelRefresh(benchmark::State& state) {
    eWorldBoard world;
    auto board = makeOneCityBoard(world, 80, 400);
    eBoardCity* const city = board->boardCity(0);
    std::vector<std::shared_ptr<eBuilding>> buildings;
    for(int i = 0; i < 200; i++) {
        auto s = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3, 12, 0xfff40, 0, 8);
        s->add(i % 2 ? eResourceType::wheat : eResourceType::cheese, 8 + i % 16);
        buildings.push_back(s);
    }
    for(int i = 0; i < 40; i++) {
        buildings.push_back(
            std::make_shared<eEmployingBuilding>(board.get(), eBuildingType::wheatFarm, 3, 3, 0, 0));
    }
    city->changePopulation(5000);
    {
        eAdvisorBenchView view(*board, 40, 200);
        auto* const panel = view.panel<eHusbandryDataWidget>(1);
        ePainter painter(nullptr);
        for(auto _ : state) {
            panel->setPaintCount(0);
            panel->paintEvent(painter);
            benchmark::ClobberMemory();
        }
        if(panel->productionLabel()->text() != "10240") state.SkipWithError("the panel read no producers");
    }
    buildings.clear();
    releaseBenchBoard(*board);
}
BENCHMARK(BM_HusbandryPanelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
