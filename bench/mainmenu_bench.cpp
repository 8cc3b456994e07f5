#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "ebenchwindow.h"
#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "textures/egametextures.h"
#include "textures/egodtextures.h"
#include "text/egametexts.h"
#include "ui/eloadingwidget.h"
#include "ui/emainmenu.h"
#include "ui/epainter.h"

namespace {

// The start-up loading of the window's interface size, step by step as the
// loading screen runs it; false when the registry cannot be set up.
bool loadMenu(eMainWindow& window) {
    if(!eGameTextures::initialize(window.renderer())) return false;
    std::string text;
    const int uiSize = window.settings().resolution.uiSize();
    while(!eMenuLoadingWidget::step(uiSize, text)) {}
    return true;
}

eMainMenu* makeMainMenu(eMainWindow& window) {
    auto* menu = new eMainMenu(&window);
    menu->resize(1920, 1080);
    const auto none = []() {};
    menu->initialize(none, none, none, none, none, none);
    return menu;
}

void paintFrame(eMainWindow& window, eWidget* screen) {
    SDL_Renderer* r = window.renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    ePainter painter(r);
    screen->paintTree(painter);
    SDL_RenderPresent(r);
}

// One frame of the 1920 x 1080 main menu: clear, paint, present.
void BM_MainMenuPaint1920x1080(benchmark::State& state) {
    eMainWindow* window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    if(!loadMenu(*window)) return state.SkipWithError("no packs");
    std::unique_ptr<eMainMenu> menu(makeMainMenu(*window));
    for(auto _ : state) paintFrame(*window, menu.get());
    menu.reset();
    window->runDeferredCalls();
}
BENCHMARK(BM_MainMenuPaint1920x1080)->Unit(benchmark::kMillisecond);

// From an empty texture registry to the first painted main menu at an
// interface size (1: 1280 x 720, 3: 2560 x 1440): the start-up loading of
// the interface textures (cutting the seventeen interface sheets and reading
// the pictures), the menu built and painted.
void BM_MenuLoadingToMainMenu(benchmark::State& state) {
    eMainWindow* window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    const bool large = state.range(0) == 3;
    window->applyResolution(large ? eResolution(2560, 1440) : eResolution(1280, 720));
    for(auto _ : state) {
        eGameTextures::releaseTextures();
        if(!loadMenu(*window)) return state.SkipWithError("no packs");
        std::unique_ptr<eMainMenu> menu(makeMainMenu(*window));
        paintFrame(*window, menu.get());
        menu.reset();
        window->runDeferredCalls();
    }
    state.SetLabel("uiSize " + std::to_string(window->settings().resolution.uiSize()));
    window->applyResolution(eResolution(1920, 1080));
}
BENCHMARK(BM_MenuLoadingToMainMenu)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(5);

// One loading step of a size on a fresh registry, as a loading screen runs
// it: kind 0 the interface step, 1 the terrain step, 2 the building step.
void BM_LoadingStep(benchmark::State& state) {
    eMainWindow* window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    const int kind = static_cast<int>(state.range(0));
    const size_t size = static_cast<size_t>(state.range(1));
    std::string text;
    for(auto _ : state) {
        state.PauseTiming();
        eGameTextures::releaseTextures();
        if(!eGameTextures::initialize(window->renderer())) return state.SkipWithError("no DATA");
        eLoadingStep& step = kind == 0 ? eGameTextures::menuLoadingSteps[size]
                                       : eGameTextures::gameLoadingSteps[2 * size + (kind == 2 ? 1 : 0)];
        state.ResumeTiming();
        step.step(text);
    }
    state.SetLabel(text);
    eGameTextures::releaseTextures();
}
BENCHMARK(BM_LoadingStep)
    ->ArgsProduct({{0}, {1, 2, 3}})
    ->ArgsProduct({{1, 2}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// What the menu loading screen does once every step ran: the menu music
// lists, the button sound and the game texts (read again each time).
void BM_MenuClosingStep(benchmark::State& state) {
    eMainWindow* window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    std::string text;
    for(auto _ : state) {
        state.PauseTiming();
        eGameTextures::releaseTextures();
        eGameTextures::initialize(window->renderer());
        for(eLoadingStep& s : eGameTextures::menuLoadingSteps) s.done = true;
        gameTextsLoaded = false;
        state.ResumeTiming();
        benchmark::DoNotOptimize(eMenuLoadingWidget::step(1, text));
    }
    eGameTextures::releaseTextures();
}
BENCHMARK(BM_MenuClosingStep)->Unit(benchmark::kMillisecond)->Iterations(5);

// The hitch when a god first comes: cutting the "tesk" sheet (the largest
// god sheet, up to six pages) into a fresh god container of a size.
void BM_CutTeskSheet(benchmark::State& state) {
    eMainWindow* window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    const int h = 15 * (static_cast<int>(state.range(0)) + 1);
    for(auto _ : state) {
        eGodTextures gods(2 * h, h, window->renderer());
        gods.loadTesk();
        benchmark::DoNotOptimize(gods.teskAct.size());
    }
    state.SetLabel("tile height " + std::to_string(h));
}
BENCHMARK(BM_CutTeskSheet)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
