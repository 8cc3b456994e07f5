#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/eaibuild.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

namespace {

// A game view of 1280 x 720 on a board of 300 x 300 storage cells (or the
// size given) held by the player's city 0; no window.
struct eInputBench {
    explicit eInputBench(int columns = 300, int rows = 300) {
        auto city = std::make_shared<eWorldCity>(0);
        world.addCity(city);
        world.setActivePlayerId(0);
        world.setCityPlayer(0, 0);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(columns, rows);
        board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        board->syncPlayers();
        view = std::make_unique<eGameWidget>(&window);
        view->setBoard(board.get());
        view->resize(1280, 720);
        view->initialize();
        view->viewTile(board->tileAtCell(columns / 2, rows / 2));
        view->updateViewedCity();
    }
    ~eInputBench() {
        view.reset();
        window.runDeferredCalls();
    }
    static eMouseEvent mouse(int x, int y, int button, int buttons) {
        eMouseEvent e;
        e.x = x;
        e.y = y;
        e.button = button;
        e.buttons = buttons;
        return e;
    }

    eMainWindow window;
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::unique_ptr<eGameWidget> view;
};

// The thread's processor time in milliseconds: a move's own cost, without
// the time the busy machine gives to others.
double threadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A terrain-editor drag of 200 moves with a square brush of 6: the
// slowest move of the drag (counter max_move_ms, processor time) and the
// whole drag.
void BM_TerrainBrushDrag(benchmark::State& state) {
    eInputBench b;
    b.view->terrainEditMenu()->show();
    b.view->terrainEditMenu()->setTool(1032);
    b.view->terrainEditMenu()->setBrush(2, 6);
    double slowest = 0;
    for(auto _ : state) {
        b.view->setBrushTiles({});
        b.view->mouseMoveEvent(eInputBench::mouse(300, 300, 0, 0));
        b.view->mousePressEvent(eInputBench::mouse(300, 300, eMouseButton::left, 1));
        for(int i = 0; i < 200; i++) {
            const double t0 = threadMs();
            b.view->mouseMoveEvent(eInputBench::mouse(300 + 3 * i, 300 + (i % 40), 0, 1));
            slowest = std::max(slowest, threadMs() - t0);
        }
        benchmark::DoNotOptimize(b.view->brushTiles().size());
        b.view->mouseReleaseEvent(eInputBench::mouse(900, 300, eMouseButton::right, 1));
    }
    state.counters["max_move_ms"] = slowest;
    state.counters["tiles"] = static_cast<double>(b.view->brushTiles().size());
}
BENCHMARK(BM_TerrainBrushDrag)->Unit(benchmark::kMillisecond);

// The erase tint's test for each of 5,000 buildings (4,000 roads and 1,000
// small houses) of a 300 x 300 board during an erase drag 200 tiles long.
void BM_EraseTintOfEveryBuilding(benchmark::State& state) {
    eInputBench b;
    std::vector<eBuilding*> buildings;
    for(int x = 0; x < 600 && buildings.size() < 5000; x += 3) {
        for(int y = -290; y < 290 && buildings.size() < 5000; y += 3) {
            if(!tileAtXY(b.board.get(), x, y) || !tileAtXY(b.board.get(), x + 1, y - 1)) continue;
            const bool house = buildings.size() % 5 == 0;
            const bool ok = b.board->placeBuildingAt(
                x, y, house ? 2 : 1, house ? 2 : 1, 0, 0, true, [&b, house]() {
                    if(house) {
                        return std::shared_ptr<eBuilding>(makeSelfRef<eSmallHouse>(b.board.get(), 0));
                    }
                    return std::shared_ptr<eBuilding>(newRoad(*b.board, 0));
                });
            if(ok) buildings.push_back(tileAtXY(b.board.get(), x, y)->building().get());
        }
    }
    b.view->gameMenu()->setBuildMode(eBuildingMode::erase);
    b.view->mousePressEvent(eInputBench::mouse(300, 300, eMouseButton::left, 1));
    b.view->setPressTile(100, 0);
    b.view->setHoverTile(300, 4);
    int tinted = 0;
    for(auto _ : state) {
        tinted = 0;
        for(eBuilding* const bd : buildings) tinted += b.view->isBuildingInEraseArea(bd) ? 1 : 0;
        benchmark::DoNotOptimize(tinted);
    }
    state.counters["buildings"] = static_cast<double>(buildings.size());
    state.counters["tinted"] = tinted;
}
BENCHMARK(BM_EraseTintOfEveryBuilding)->Unit(benchmark::kMillisecond);

// One terrain-editor release over a whole 114 x 230 board with the
// rectangle: "Scrub area" (1027; every tile's depth in the board), "Marble"
// (1024) and "Raise land" (1032, with "Lower land" between the measured
// releases), each with the slopes, the mine regions and the maps' tiles
// that follow a release.
void BM_TerrainReleaseWholeBoard(benchmark::State& state) {
    const int tool = static_cast<int>(state.range(0));
    eInputBench b(114, 230);
    eTerrainEditMenu* const menu = b.view->terrainEditMenu();
    menu->show();
    menu->setBrush(0, 1);
    // Board coordinates x = column + (row + 1) / 2 and y = row / 2 - column:
    // the rectangle from (0, -114) to (229, 115) holds every tile.
    const auto release = [&b, menu](int t) {
        menu->setTool(t);
        b.view->setPressTile(0, -114);
        b.view->setHoverTile(229, 115);
        return b.view->handleBuildRelease();
    };
    for(auto _ : state) {
        benchmark::DoNotOptimize(release(tool));
        if(tool == 1032) {
            state.PauseTiming();
            release(1033);
            state.ResumeTiming();
        }
    }
    state.counters["tiles"] = static_cast<double>(b.board->width() * b.board->height());
    state.counters["mine_regions"] = static_cast<double>(b.board->firstMineRegions().size());
}
BENCHMARK(BM_TerrainReleaseWholeBoard)->Arg(1027)->Arg(1024)->Arg(1032)->Unit(benchmark::kMillisecond);

} // namespace
