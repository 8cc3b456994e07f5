#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/ecampaign.h"
#include "ui/game/egamewidget.h"

namespace {

// A game view of 1280 x 720 at zoom 0 (tiles of 30 x 15) on a board of
// size x size tiles, centred on the board's middle; no window.
struct eViewBench {
    explicit eViewBench(int size) {
        board = makeSelfRef<eGameBoard>(nullptr);
        board->resize(size, size);
        view = std::make_unique<eGameWidget>(&window);
        view->setBoard(board.get());
        view->resize(1280, 720);
        view->initialize();
        view->setZoom(0);
        view->viewTile(board->tileAtCell(size / 2, size / 2));
    }
    ~eViewBench() { view.reset(); }

    eMainWindow window;
    std::shared_ptr<eGameBoard> board;
    std::unique_ptr<eGameWidget> view;
};

// The painter's tile loop with a function that does nothing.
void BM_ForEachVisibleTile(benchmark::State& state) {
    eViewBench b(static_cast<int>(state.range(0)));
    int visited = 0;
    for(auto _ : state) {
        visited = 0;
        b.view->forEachVisibleTile([&visited](eTile*) { visited++; });
        benchmark::DoNotOptimize(visited);
    }
    state.counters["tiles"] = visited;
}
BENCHMARK(BM_ForEachVisibleTile)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);

// The tile under the mouse on a 300 x 300 board whose halved altitudes run
// from 0 to 15: 31 x 31 candidates at most.
void BM_PixelToTile(benchmark::State& state) {
    eViewBench b(300);
    for(int c = 0; c < 300; c++) {
        for(int r = 0; r < 300; r++) b.board->tileAtCell(c, r)->setAltitude(((c + r) % 16) * 2);
    }
    b.view->updateAltitudeRange();
    int x = 0;
    int y = 0;
    int i = 0;
    for(auto _ : state) {
        b.view->pixelToTile(400 + (i % 200), 300 + (i % 97), x, y);
        i++;
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
    }
}
BENCHMARK(BM_PixelToTile)->Unit(benchmark::kMicrosecond);

void BM_UpdateAltitudeRange(benchmark::State& state) {
    eViewBench b(300);
    for(auto _ : state) {
        b.view->updateAltitudeRange();
        benchmark::DoNotOptimize(b.view->maxAltitude());
    }
}
BENCHMARK(BM_UpdateAltitudeRange)->Unit(benchmark::kMillisecond);

// The new year's autosave of a campaign on a 300 x 300 parent board: wait
// for the workers, then write the game to the leader's folder (a temporary
// program folder).
void BM_Autosave(benchmark::State& state) {
    const std::string root =
        (std::filesystem::temp_directory_path() / ("gameview_bench_" + std::to_string(getpid())))
            .string();
    std::filesystem::create_directories(root + "/bin");
    setProgramFolderOverride(root + "/bin/");
    {
        eMainWindow window;
        window.setLeaderName("Bench");
        auto campaign = std::make_shared<eCampaign>();
        campaign->create("Bench");
        campaign->parentBoard->resize(300, 300);
        window.setCampaign(campaign);
        auto view = std::make_unique<eGameWidget>(&window);
        view->setBoard(campaign->parentBoard.get());
        view->resize(1280, 720);
        view->initialize();
        for(auto _ : state) view->autosave();
        view.reset();
    }
    setProgramFolderOverride(std::nullopt);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_Autosave)->Unit(benchmark::kMillisecond);

} // namespace
