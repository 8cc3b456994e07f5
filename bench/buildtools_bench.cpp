#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/emainwindow.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/game/ebuildpaths.h"
#include "ui/game/ebuildpreview.h"
#include "ui/game/escrubbrushes.h"
#include "ui/game/eframeboardsteps.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

namespace {

// A 200 x 400 board of one city with a coast along its low rows, a river
// across it and a road every tenth row and column, shown in a game view.
struct eBuildBench {
    eBuildBench() {
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setActivePlayerId(0);
        world.setCityPlayer(0, 0);
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(200, 400);
        board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        board->syncPlayers();
        board->boardPlayer(0)->setTreasury(1 << 30);
        board->setEditorMode(false);
        for(int c = 0; c < 200; c++) {
            for(int r = 0; r < 400; r++) {
                eTile* const t = board->tileAtCell(c, r);
                if(r < 30 || (t->x() % 50 == 7)) t->setTerrain(eTerrain::water);
            }
        }
        for(int c = 0; c < 200; c++) {
            for(int r = 40; r < 400; r++) {
                eTile* const t = board->tileAtCell(c, r);
                if(t->terrain() == eTerrain::water) continue;
                if(t->x() % 10 == 0 || t->y() % 10 == 0) {
                    board->placeBuildingAt(t->x(), t->y(), 1, 1, 0, 0, true, [this]() {
                        return std::shared_ptr<eBuilding>(newRoad(*board, 0));
                    }, false, true);
                }
            }
        }
        view = std::make_unique<eGameWidget>(&window);
        view->setBoard(board.get());
        view->resize(1280, 720);
        view->initialize();
        view->viewTile(board->tileAtCell(100, 200));
        view->updateViewedCity();
    }
    ~eBuildBench() { view.reset(); }

    template <typename F>
    void eachTile(F&& f) {
        for(int c = 0; c < 200; c++) {
            for(int r = 0; r < 400; r++) f(board->tileAtCell(c, r));
        }
    }

    eMainWindow window;
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::unique_ptr<eGameWidget> view;
};

eBuildBench& bench() {
    static eBuildBench b;
    return b;
}

// A pass of one site test at every tile of the board.
void BM_SiteTestPass(benchmark::State& state) {
    eBuildBench& b = bench();
    const int which = static_cast<int>(state.range(0));
    for(auto _ : state) {
        int n = 0;
        b.eachTile([&](eTile* t) {
            int o = 0;
            bool ok = false;
            if(which == 0) ok = b.view->shoreSite2x2(t->x(), t->y(), o);
            else if(which == 1) ok = b.view->shoreSite3x3(t->x(), t->y(), o);
            else ok = b.view->canBuildPier(t->x(), t->y(), o, 0, 0, false);
            n += ok;
        });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SiteTestPass)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The grand agora's search at every tile.
void BM_FindAgoraSitePass(benchmark::State& state) {
    eBuildBench& b = bench();
    std::vector<eTile*> tiles;
    for(auto _ : state) {
        int n = 0;
        b.eachTile([&](eTile* t) {
            int o = 0;
            b.view->findAgoraSite(tiles, t, true, o, 0, 0);
            n += !tiles.empty();
        });
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_FindAgoraSitePass)->Unit(benchmark::kMillisecond);

// The road path of a drag preview, 100 steps along a road.
void BM_FindRoadPath(benchmark::State& state) {
    eBuildBench& b = bench();
    b.view->setPressTile(150, 60);
    b.view->setHoverTile(250, 60);
    std::vector<eOrientation> path;
    for(auto _ : state) benchmark::DoNotOptimize(b.view->findRoadPath(path));
}
BENCHMARK(BM_FindRoadPath)->Unit(benchmark::kMicrosecond);

// The house sites of a 10 x 20 drag.
void BM_HouseSites(benchmark::State& state) {
    eBuildBench& b = bench();
    for(auto _ : state) {
        int n = 0;
        for(int x = 201; x < 211; x++) {
            for(int y = 61; y < 81; y++) n += b.board->canBuildRect(x, x + 2, y, y + 2, false, 0, 0);
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_HouseSites)->Unit(benchmark::kMicrosecond);

// handleBuildRelease over a 100 x 100 drag in modes 4 (houses), 1 (erase)
// and 37 (walls), each on a fresh board.
void BM_HandleBuildRelease(benchmark::State& state) {
    const auto mode = static_cast<eBuildingMode>(state.range(0));
    for(auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<eBuildBench>();
        b->view->setPressTile(150, 50);
        b->view->setHoverTile(249, 149);
        b->view->gameMenu()->setBuildMode(mode);
        state.ResumeTiming();
        benchmark::DoNotOptimize(b->view->handleBuildRelease());
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HandleBuildRelease)->Arg(4)->Arg(1)->Arg(37)->Iterations(3)->Unit(benchmark::kMillisecond);

void drawPoint(int x, int y, int, int, int, double& px, double& py) {
    px = x;
    py = y;
}

// ---- the build preview ----

// One frame's palace preview: 22 palace tiles and two halves made,
// tested, turned into sprites and dropped, with the board's registration
// off as in the frame; on free ground between the roads (green).
void BM_PalacePreviewFrame(benchmark::State& state) {
    eBuildBench& b = bench();
    b.view->setHoverTile(213, 104);
    for(auto _ : state) {
        const eBookkeepingPause pause(*b.board);
        std::vector<ePreviewItem> items;
        ePlacementTest test;
        buildPreview(*b.view, eBuildingMode::palace, 213, 104, items, test);
        const bool valid = previewVerdict(items, test);
        const auto draws = previewDraws(*b.view, items, valid, 1, 0, 0, drawPoint);
        benchmark::DoNotOptimize(draws);
        state.counters["pieces"] = static_cast<double>(items.size());
        state.counters["valid"] = valid;
        dropPreview(items);
    }
}
BENCHMARK(BM_PalacePreviewFrame)->Unit(benchmark::kMicrosecond);

// The marks of a 100 x 100 common-house drag.
void BM_HouseDragMarks100(benchmark::State& state) {
    eBuildBench& b = bench();
    b.view->setPressTile(150, 50);
    b.view->setHoverTile(249, 149);
    for(auto _ : state) {
        benchmark::DoNotOptimize(
            dragMarks(*b.view, eBuildingMode::commonHousing, true, 1, nullptr, drawPoint));
    }
}
BENCHMARK(BM_HouseDragMarks100)->Unit(benchmark::kMillisecond);

// "Scrub area" over a 60 x 60 selection.
void BM_ScrubArea60(benchmark::State& state) {
    eBuildBench& b = bench();
    std::vector<eTile*> selection;
    for(int x = 170; x < 230; x++) {
        for(int y = 70; y < 130; y++) selection.push_back(tileAtXY(b.board.get(), x, y));
    }
    for(auto _ : state) {
        const auto tool = makeScrubAreaTool(&selection);
        for(eTile* const t : selection) tool(t);
    }
}
BENCHMARK(BM_ScrubArea60)->Unit(benchmark::kMillisecond);

} // namespace
