#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/storage/estoragebuilding.h"
#include "eonecityboard.h"
#include "ui/elabel.h"
#include "ui/epainter.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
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
        eMainWindow window;
        eGameWidget view(&window);
        view.setBoard(board.get());
        view.resize(1280, 720);
        view.initialize();
        view.viewTile(board->tileAtCell(40, 200));
        view.updateViewedCity();
        auto* const panel = dynamic_cast<eHusbandryDataWidget*>(view.gameMenu()->pages()[1].panel);
        ePainter painter(nullptr);
        for(auto _ : state) {
            panel->setPaintCount(0);
            panel->paintEvent(painter);
            benchmark::ClobberMemory();
        }
        if(panel->productionLabel()->text() != "10240") state.SkipWithError("the panel read no producers");
        view.setBoard(nullptr);
        window.runDeferredCalls();
    }
    buildings.clear();
    board->waitForWorkers();
    board->clear();
}
BENCHMARK(BM_HusbandryPanelRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
