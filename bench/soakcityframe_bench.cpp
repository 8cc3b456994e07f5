#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include "ebenchwindow.h"
#include "emssince.h"
#include "etimedsteps.h"
#include "app/egameviewsettings.h"
#include "board/egameboard.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/eterraintextures.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"
#include "support/soakcity.h"

namespace {

// The whole frame of the game view at the top speed over the soak city four
// times over (200 x 400), as the player's program runs it: the five board
// steps with their waits for the workers, then every visible tile, sprite
// and overlay and the side menu drawn through the renderer into an
// offscreen target of 1920 x 1080. The city has played five game minutes
// first and filled its houses. Argument: the zoom (1 the program's first,
// 0 the one that draws the most tiles).
// Counters: the mean, median and 99th percentile of the frames; per frame
// the board steps (mean and 99th percentile; the tick and the waits apart)
// and the drawing (the rest), of which the renderer's flush apart.
void BM_SoakCityFrame(benchmark::State& state) {
    eMainWindow* const window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    if(!eGameTextures::initialize(window->renderer())) return state.SkipWithError("no registry");
    // What the loading screens load before a board is shown.
    for(auto& step : eGameTextures::gameLoadingSteps) {
        std::string text;
        step.step(text);
        step.done = true;
    }
    SDL_Renderer* const r = window->renderer();
    SDL_Texture* const target =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, 1920, 1080);
    if(!target) return state.SkipWithError("no render target");
    {
        eSoakCity city(200, 400, 1, 4);
        const int warmUpSteps = 5 * 60 * 1000 / 50;
        for(int i = 0; i < warmUpSteps; i++) city.step(50, true);
        eGameBoard& board = city.board();

        auto view = std::make_unique<eGameWidget>(window);
        view->setBoard(&board);
        // No message box, end of episode or autosave stops the clock: the
        // frame measured is the one of a player who has closed them all.
        board.setEventHandler([](eEvent, eEventData&) {});
        board.setMessageHandler([](eEventData&, eMessageType&) {});
        board.setEpisodeFinished([] {});
        board.setNewYearReached([] {});
        view->resize(1920, 1080);
        view->initialize();
        view->setZoom(static_cast<int>(state.range(0)));
        board.markTerrainChanged();
        eGameViewSettings settings = view->viewSettings();
        settings.speedIndex = view->maxSpeedIndex();
        settings.timeStep = view->speeds()[static_cast<size_t>(settings.speedIndex)];
        view->restoreViewSettings(settings);
        view->viewTile(board.tileAtCell(100, 200));
        int tiles = 0;
        view->forEachVisibleTile([&](eTile*) { tiles++; });

        SDL_SetRenderTarget(r, target);
        double flush = 0;
        const auto frame = [&] {
            SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
            SDL_RenderClear(r);
            ePainter painter(r);
            view->paintTree(painter);
            // Waits for the renderer to finish the frame's drawing.
            const auto flushStart = eClock::now();
            SDL_RenderFlush(r);
            flush += msSince(flushStart);
            window->runDeferredCalls();
        };
        // The first frames load what the view draws on demand.
        for(int i = 0; i < 10; i++) frame();
        eTimedSteps steps(board);
        view->setFrameSteps(&steps);

        flush = 0;
        const int timeBefore = view->elapsedTime();
        std::vector<double> frames;
        std::vector<double> frameSteps;
        frames.reserve(static_cast<size_t>(state.max_iterations));
        frameSteps.reserve(static_cast<size_t>(state.max_iterations));
        double mainCpu = 0;
        double processCpu = 0;
        for(auto _ : state) {
            const double stepsBefore = steps.total();
            const double mainBefore = cpuMsOf(CLOCK_THREAD_CPUTIME_ID);
            const double processBefore = cpuMsOf(CLOCK_PROCESS_CPUTIME_ID);
            const auto start = eClock::now();
            frame();
            frames.push_back(msSince(start));
            mainCpu += cpuMsOf(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
            processCpu += cpuMsOf(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
            frameSteps.push_back(steps.total() - stepsBefore);
        }
        view->setFrameSteps(nullptr);
        SDL_SetRenderTarget(r, nullptr);
        const double n = static_cast<double>(frames.size());
        double sum = 0;
        for(const double f : frames) sum += f;
        state.counters["mean_ms"] = sum / n;
        state.counters["median_ms"] = percentileOf(frames, 0.5);
        state.counters["p99_ms"] = percentileOf(frames, 0.99);
        state.counters["steps_ms"] = steps.total() / n;
        state.counters["steps_p99_ms"] = percentileOf(frameSteps, 0.99);
        state.counters["tick_ms"] = steps.tick / n;
        state.counters["wait_ms"] = steps.wait / n;
        state.counters["draw_ms"] = (sum - steps.total()) / n;
        state.counters["flush_ms"] = flush / n;
        // Processor time per frame: the main thread's, and all threads'
        // (workers and the renderer's own threads too).
        state.counters["main_cpu_ms"] = mainCpu / n;
        state.counters["process_cpu_ms"] = processCpu / n;
        state.counters["tiles"] = tiles;
        state.counters["ticks"] = (view->elapsedTime() - timeBefore) / n;
        state.counters["walkers"] = static_cast<double>(board.characters().size());
        view.reset();
        window->runDeferredCalls();
        board.waitForWorkers();
    }
    SDL_DestroyTexture(target);
    eGameTextures::releaseTextures();
}
BENCHMARK(BM_SoakCityFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
