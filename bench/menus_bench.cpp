/*
 * Times whole frames of the settings menu without the game's real textures. It builds a throwaway
 * program folder with a font and dummy packs, points the program at it, opens a window and fills
 * the texture registry by hand with plain squares. The menu is then painted in the timed loop. The
 * folder override and the files must last until the window has closed, so they are undone at the
 * end or on an early exit.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/epainter.h"
#include "ui/esettingsmenu.h"

namespace {

// A square of one colour with a darker top and left edge.
std::shared_ptr<eTexture> benchSquare(SDL_Renderer* renderer, int side, uint32_t colour) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    for(int y = 0; y < side; y++) {
        // The pitch counts bytes and may exceed side * 4, so each row is found through a byte
        // pointer before the cast to pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        // The mask clears the low four bits of each colour channel and keeps alpha: 0xff3b2a1b
        // gets an edge of 0xff302010. A colour whose low bits are already zero, such as
        // 0xff204060, shows no edge.
        for(int x = 0; x < side; x++) row[x] = (x == 0 || y == 0) ? (colour & 0xfff0f0f0u) : colour;
    }
    auto texture = std::make_shared<eTexture>();
    texture->load(renderer, s);
    return texture;
}

// The settings menu of a 1280 x 720 window painted and presented once per
// iteration: frames of 16-pixel tiles, 17 resolution buttons, the check
// boxes and their labels in the real font. Needs a display (xvfb-run).
void BM_PaintSettingsMenu(benchmark::State& state) {
    namespace fs = std::filesystem;
    // The process id in the name keeps two runs at the same time out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("bench_menus_" + std::to_string(getpid()));
    fs::create_directories(root / "bin");
    fs::create_directories(root / "Fonts");
    fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "Fonts" / "Tesk.ttf",
                  fs::copy_options::overwrite_existing);
    for(const char* pack : {"i15.e", "i30.e", "i45.e", "i60.e"}) std::ofstream(root / pack) << "x";
    // The override names bin with a closing slash, while the packs and Fonts lie one level above
    // it.
    setProgramFolderOverride((root / "bin").string() + "/");
    const auto cleanUp = [&root]() {
        setProgramFolderOverride(std::nullopt);
        fs::remove_all(root);
    };
    if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        cleanUp();
        return state.SkipWithError("no video");
    }
    {
        eMainWindow window;
        if(!window.initMainWindow(eSettings())) {
            cleanUp();
            return state.SkipWithError("no accelerated renderer: run under xvfb-run");
        }
        SDL_Renderer* const r = window.renderer();
        static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
        for(const auto& s : kSizes) eGameTextures::interfaceTextures.emplace_back(s[0], s[1], r);
        // Index 1 is the 60 x 30 tile size. The reference is taken after all four sizes are in, so
        // no later insertion can move what it refers to.
        auto& ui = eGameTextures::interfaceTextures[1];
        for(int set = 0; set < 2; set++) {
            auto& pieces = ui.framePieces.emplace_back(r);
            for(int i = 0; i < 9; i++) pieces.addTexture() = benchSquare(r, 16, 0xff3b2a1bu);
        }
        for(auto* list : {&ui.framePiecesType1, &ui.framePiecesType2}) {
            for(int i = 0; i < 9; i++) list->emplace_back(r).addTexture() = benchSquare(r, 16, 0xff7b5a3bu);
        }
        for(auto* border : {&ui.framedButtonBorder, &ui.framedButtonBorderHover}) {
            for(int i = 0; i < 8; i++) border->addTexture() = benchSquare(r, 16, 0xffc8a040u);
        }
        for(int i = 0; i < 4; i++) ui.panelingButton407.addTexture() = benchSquare(r, 14, 0xffe0e0e0u);
        for(int i = 0; i < 3; i++) ui.okButton.addTexture() = benchSquare(r, 30, 0xff40a040u);
        ui.mainMenuPicture = benchSquare(r, 1000, 0xff204060u);
        // Set by hand because no loading step runs here to fill this size.
        ui.loaded = true;

        // Declared after the window it points to, so it is destroyed first.
        eSettingsMenu menu(&window, window.settings());
        menu.resize(1280, 720);
        menu.initialize({}, {});
        for(auto _ : state) {
            SDL_RenderClear(r);
            ePainter painter(r);
            menu.paintTree(painter);
            SDL_RenderPresent(r);
        }
    }
    eGameTextures::releaseTextures();
    cleanUp();
}
BENCHMARK(BM_PaintSettingsMenu)->Unit(benchmark::kMillisecond);

} // namespace
