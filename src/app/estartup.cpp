/*
 * Runs the program from library start-up to shutdown and returns its exit code. The order matters:
 * SDL comes first, then the data folder is found, then the packs, tuning numbers and settings are
 * read, and only then are music, sounds and window made. Early failures go through quitLibraries()
 * before returning.
 */
#include "app/estartup.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_mixer.h>
#include <SDL2/SDL_ttf.h>

#include "app/eaudiodevice.h"
#include "app/egamedirectory.h"
#include "app/emainloop.h"
#include "app/emainwindow.h"
#include "app/enumbers.h"
#include "app/esettings.h"
#include "audio/emusic.h"
#include "audio/esounds.h"
#include "textures/egametextures.h"

namespace {
void quitLibraries() {
    TTF_Quit();
    IMG_Quit();
    Mix_Quit();
    SDL_Quit();
}

int failInitialization(const char* what) {
    printf("%s could not initialize! %s Error: %s\n", what, what, SDL_GetError());
    printf("Failed to initialize!\n");
    quitLibraries();
    return 1;
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}
} // namespace

// Needs SDL's video part running. If the display count fails it is negative, the loop doesn't run
// and the list stays as it was.
void addDisplayResolutions() {
    const int count = SDL_GetNumVideoDisplays();
    for(int i = 0; i < count; i++) {
        SDL_DisplayMode mode;
        if(SDL_GetCurrentDisplayMode(i, &mode) != 0) continue;
        if(mode.w < minimumWindowSide || mode.h < minimumWindowSide) continue;
        // Two screens with the same mode add one entry, since the second finds the first already
        // in the list.
        bool present = false;
        for(const eResolution& r : displayResolutions) {
            if(r.width() == mode.w && r.height() == mode.h) present = true;
        }
        if(!present) displayResolutions.emplace_back(mode.w, mode.h);
    }
}

bool keepSizesWithPacks(eSettings& settings) {
    bool* const flags[4] = {&settings.tinyTextures, &settings.smallTextures,
                            &settings.mediumTextures, &settings.largeTextures};
    bool any = false;
    for(int size = 0; size < 4; size++) {
        // A size the user switched off stays off even if its pack exists; this function can only
        // remove sizes. With tiny and large enabled and only the large pack present, large alone
        // remains and the result is true.
        if(!*flags[size]) continue;
        *flags[size] = fileExists(sizePackPath(size));
        any = any || *flags[size];
    }
    return any;
}

int runProgram() {
    if(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) < 0) return failInitialization("SDL");
    if(!SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1")) {
        printf("Warning: Linear texture filtering not enabled!");
    }
    // IMG_Init returns a mask of the formats ready, so the PNG bit is tested, not the whole value.
    if(!(IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG)) return failInitialization("SDL_image");
    if(openGameAudio() < 0) return failInitialization("SDL_mixer");
    if(TTF_Init() != 0) return failInitialization("SDL_ttf");

    findGameDataDir();
    addDisplayResolutions();

    if(!fileExists(interfacePackPath())) {
        printf("Could not find interface textures!\n"
               "Make sure you have interface.e file in eTesk directory.\n");
        quitLibraries();
        return 1;
    }
    loadNumbers();

    eSettings settings;
    // Without a settings file the defaults of eSettings go on to the pack check.
    readSettings(settings);
    if(!keepSizesWithPacks(settings)) {
        printf("Could not find any textures!\n"
               "Make sure you have i15.e, i30.e, i45.e, or i60.e file in eTesk directory.\n");
        quitLibraries();
        return 1;
    }

    // Declared outside the block so that it outlives the objects, which must all be gone before
    // quitLibraries() closes the libraries they use.
    int result = 0;
    {
        auto music = std::make_unique<eMusic>();
        auto sounds = std::make_unique<eSounds>();
        auto window = std::make_unique<eMainWindow>();
        if(!window->initMainWindow(settings)) {
            result = 1;
        } else if(eGameTextures::initialize(window->renderer())) {
            result = mainLoop(*window);
        }
        // Main window, then the sounds, then the music, each freeing what
        // it loaded while the mixer is still open.
        window.reset();
        sounds.reset();
        music.reset();
    }
    quitLibraries();
    return result;
}
