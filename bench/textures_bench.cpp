#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>

#include <SDL2/SDL.h>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "text/eeventmessages.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/eframedwidget.h"
#include "ui/epainter.h"

namespace {

// A renderer for the frame painting: the accelerated one of a hidden window
// under a virtual X server, else a software renderer over a 4K surface.
SDL_Renderer* frameRenderer(bool& accelerated) {
    static bool sAccelerated = false;
    static SDL_Renderer* const renderer = []() -> SDL_Renderer* {
        if(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            SDL_Window* w = SDL_CreateWindow("bench", 0, 0, 3840, 2160, SDL_WINDOW_HIDDEN);
            if(w) {
                if(SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED)) {
                    sAccelerated = true;
                    return r;
                }
            }
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3840, 2160, 32, SDL_PIXELFORMAT_ARGB8888);
        return s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    }();
    accelerated = sAccelerated;
    return renderer;
}

// A type 1 frame over a 3840 x 2160 screen at interface size 3 (32-pixel
// tiles: 121 x 68 tiles), its pieces cut from one page with the variant
// counts of the real frame (piece 4 has a hundred).
void paintVariantFrame(benchmark::State& state, SDL_Renderer* renderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, 0xff806040);
    auto page = std::make_shared<eTexture>();
    page->load(renderer, surface);  // takes the surface

    eGameTextures::releaseTextures();
    for(int i = 0; i < 4; i++) eGameTextures::interfaceTextures.emplace_back(0, 0, renderer);
    eInterfaceTextures& ui = eGameTextures::interfaceTextures[3];
    const int variants[9] = {1, 10, 1, 10, 100, 10, 1, 10, 1};
    for(int p = 0; p < 9; p++) {
        eTextureCollection& c = ui.framePiecesType1.emplace_back(renderer);
        for(int v = 0; v < variants[p]; v++) {
            c.addTexture()->setParentTexture(page, (v % 16) * 32, (v / 16) * 32, 32, 32);
        }
    }
    ui.loaded = true;

    eMainWindow window;
    window.applyResolution(eResolution(3840, 2160));
    eFramedWidget frame(&window);
    frame.setType(1);
    frame.resize(3840, 2160);
    for(auto _ : state) {
        ePainter painter(renderer);
        frame.paintEvent(painter);
        SDL_RenderFlush(renderer);
    }
    eGameTextures::releaseTextures();
}

void BM_VariantFramePaint(benchmark::State& state) {
    bool accelerated = false;
    SDL_Renderer* renderer = frameRenderer(accelerated);
    if(!renderer) return state.SkipWithError("no renderer");
    paintVariantFrame(state, renderer);
    state.SetLabel(accelerated ? "accelerated" : "software");
}
BENCHMARK(BM_VariantFramePaint)->Unit(benchmark::kMillisecond);

// The same paint onto a software renderer over one pixel: every copy is
// clipped away, so what remains is the frame's own work (grid, variant
// choice, one draw call per tile) without the rasterising.
void BM_VariantFramePaintWithoutPixels(benchmark::State& state) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    if(!renderer) return state.SkipWithError("no renderer");
    paintVariantFrame(state, renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(s);
}
BENCHMARK(BM_VariantFramePaintWithoutPixels)->Unit(benchmark::kMillisecond);

// The variant choice alone of the same frame: a new generator and one value
// for each of the 121 x 68 tiles.
void BM_VariantDrawOf4KFrame(benchmark::State& state) {
    for(auto _ : state) {
        eFrameVariantDraw draw;
        for(int i = 0; i < 121 * 68; i++) benchmark::DoNotOptimize(draw.next());
    }
}
BENCHMARK(BM_VariantDrawOf4KFrame)->Unit(benchmark::kMicrosecond);

// The on-demand call every wave missile makes after its sheet is loaded in
// all four sizes.
void BM_LoadWaveAfterLoading(benchmark::State& state) {
    eGameTextures::releaseTextures();
    for(int i = 0; i < 4; i++) {
        eGameTextures::effectTextures.emplace_back(30 * (i + 1), 15 * (i + 1), nullptr);
    }
    const int saved = dup(1);
    std::freopen("/dev/null", "w", stdout);
    eGameTextures::loadWave();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    for(auto _ : state) eGameTextures::loadWave();
    eGameTextures::releaseTextures();
}
BENCHMARK(BM_LoadWaveAfterLoading)->Unit(benchmark::kNanosecond);

// A 5,000-line event message file holding every key the loader asks for.
void BM_LoadEventMessages(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("eventmsg_bench_" + std::to_string(getpid()));
    fs::create_directories(root / "Model");
    const std::string savedDirectory = gameDataDirectory;
    gameDataDirectory = root.string() + "/";

    // The keys: what a load from no file reports missing.
    const fs::path log = root / "keys.txt";
    std::fflush(stdout);
    const int saved = dup(1);
    std::freopen(log.c_str(), "w", stdout);
    eventMessages = eEventMessages();
    loadEventMessages();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    std::set<std::string> keys;
    std::ifstream in(log);
    const std::string prefix = "Could not find message '";
    for(std::string line; std::getline(in, line);) {
        if(line.rfind(prefix, 0) == 0) keys.insert(line.substr(prefix.size(), line.size() - prefix.size() - 1));
    }
    std::ofstream out(root / "Model/Tesk eventmsg.txt");
    size_t lines = 0;
    for(const std::string& k : keys) {
        out << k << " \"[player_name], the phrase of " << k << " in a sentence of usual length.\"\n";
        lines++;
    }
    for(; lines < 5000; lines++) out << "PHRASE_filler_" << lines << " \"An unused phrase of the file.\"\n";
    out.close();

    for(auto _ : state) {
        eventMessages = eEventMessages();
        benchmark::DoNotOptimize(loadEventMessages());
    }
    state.SetLabel(std::to_string(keys.size()) + " keys asked");
    eventMessages = eEventMessages();
    gameDataDirectory = savedDirectory;
    fs::remove_all(root);
}
BENCHMARK(BM_LoadEventMessages)->Unit(benchmark::kMillisecond);

}
