#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/storage/estoragebuilding.h"
#include "eadvisorbenchview.h"
#include "eonecityboard.h"
#include "ui/epainter.h"
#include "ui/game/estoragedatawidget.h"

namespace {

// A city of 200 warehouses, each holding a little of four goods, and the
// game view on it with the storage advisor.
struct eStoragePanelBenchCity {
    eStoragePanelBenchCity() {
        board = makeOneCityBoard(world, 60, 60);
        for(int i = 0; i < 200; i++) {
            auto w = std::make_shared<eStorageBuilding>(board.get(), eBuildingType::warehouse, 3, 3, 12,
                                                        eResourceType::allBasic, 0, 8);
            for(int s = 0; s < 4; s++) w->setSpace(s, eResourceType(1 << ((i + s) % 20)), 1 + s);
            stores.push_back(w);
        }
        view = std::make_unique<eAdvisorBenchView>(*board, 30, 30);
        panel = view->panel<eStorageDataWidget>(3);
    }
    ~eStoragePanelBenchCity() {
        view.reset();
        stores.clear();
        releaseBenchBoard(*board);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<eStorageBuilding>> stores;
    std::unique_ptr<eAdvisorBenchView> view;
    eStorageDataWidget* panel = nullptr;
};

// A refreshing paint of the storage advisor: the city recounts its twenty
// goods over its 200 warehouses and the twenty counts are set. Meant to
// stay under 0.5 ms.
void BM_StoragePanelRefresh(benchmark::State& state) {
    eStoragePanelBenchCity c;
    if(!c.panel) return state.SkipWithError("no storage panel");
    ePainter painter(nullptr);
    for(auto _ : state) {
        c.panel->setPaintCount(0);
        c.panel->paintTree(painter);
        benchmark::ClobberMemory();
    }
    if(c.panel->countLabels().at(0)->text() == "-") state.SkipWithError("the panel never refreshed");
}
BENCHMARK(BM_StoragePanelRefresh)->Unit(benchmark::kMicrosecond);

// A paint between two refreshes: no recount and no label set.
void BM_StoragePanelPaintWithoutRefresh(benchmark::State& state) {
    eStoragePanelBenchCity c;
    if(!c.panel) return state.SkipWithError("no storage panel");
    ePainter painter(nullptr);
    c.panel->setPaintCount(0);
    c.panel->paintTree(painter);
    // A delivery the city has not counted yet: a paint that recounts
    // would show it.
    eBoardCity* const city = c.board->boardCity(0);
    const int before = city->resourceCount(eResourceType::urchin);
    c.stores[0]->setSpace(7, eResourceType::urchin, 4);
    for(auto _ : state) {
        c.panel->setPaintCount(1);
        c.panel->paintTree(painter);
        benchmark::ClobberMemory();
    }
    if(city->resourceCount(eResourceType::urchin) != before) {
        state.SkipWithError("a paint that is not a refresh recounted the city");
    }
}
BENCHMARK(BM_StoragePanelPaintWithoutRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
