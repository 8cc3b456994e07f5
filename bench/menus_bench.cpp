#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "textures/egametextures.h"
#include "ui/epainter.h"
#include "ui/esettingsmenu.h"

namespace {

// The settings menu of a 1280 x 720 window, its interface textures loaded
// from the packs this build generated (the build folder, one folder above
// the benchmark), painted once per iteration (see the arguments below).
// Needs a display (xvfb-run).
void BM_PaintSettingsMenu(benchmark::State& state) {
    namespace fs = std::filesystem;
    char* const base = SDL_GetBasePath();
    const fs::path build = fs::path(base ? base : "") / "..";
    SDL_free(base);
    if(!fs::exists(build / "interface.e")) {
        return state.SkipWithError("no generated packs beside the benchmark's folder");
    }
    const fs::path root = fs::temp_directory_path() / ("bench_menus_" + std::to_string(getpid()));
    fs::create_directories(root / "bin");
    fs::create_directories(root / "Fonts");
    fs::create_directories(root / "DATA");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "Fonts" / "Tesk.ttf",
                  fs::copy_options::overwrite_existing);
    for(const char* pack : {"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"}) {
        fs::create_symlink(fs::canonical(build / pack), root / pack);
    }
    setProgramFolderOverride((root / "bin").string() + "/");
    const std::string savedDataDirectory = gameDataDirectory;
    gameDataDirectory = root.string() + "/";
    const auto cleanUp = [&root, &savedDataDirectory]() {
        gameDataDirectory = savedDataDirectory;
        setProgramFolderOverride(std::nullopt);
        fs::remove_all(root);
    };
    if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        cleanUp();
        return state.SkipWithError("no video");
    }
    {
        eMainWindow window;
        if(!window.initMainWindow(eSettings()) || !eGameTextures::initialize(window.renderer())) {
            cleanUp();
            return state.SkipWithError("no accelerated renderer: run under xvfb-run");
        }
        SDL_Renderer* const r = window.renderer();
        eGameTextures::interfaceTextures[1].load();

        eSettingsMenu menu(&window, window.settings());
        menu.resize(1280, 720);
        menu.initialize({}, {});
        const bool paint = state.range(0) != 1;
        const bool present = state.range(0) != 2;
        for(auto _ : state) {
            SDL_RenderClear(r);
            if(paint) {
                ePainter painter(r);
                menu.paintTree(painter);
            }
            if(present) SDL_RenderPresent(r);
            else SDL_RenderFlush(r);
        }
    }
    eGameTextures::releaseTextures();
    cleanUp();
}
// Arg 0: paint and present; 1: present an empty frame; 2: paint and flush
// without presenting.
BENCHMARK(BM_PaintSettingsMenu)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
