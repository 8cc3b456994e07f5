#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "app/egamedirectory.h"
#include "app/emainwindow.h"


// The runtime folder, removed when the benchmarks end.
inline std::filesystem::path gMenuRoot;

// The main window at 1920 x 1080 on a runtime folder holding the packs this
// build made and the interface font (run under a virtual X server); null
// when no window opens.
inline eMainWindow* benchWindow() {
    static eMainWindow* const window = []() -> eMainWindow* {
        if(SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
        TTF_Init();
        IMG_Init(IMG_INIT_PNG);
        gMenuRoot = std::filesystem::temp_directory_path() / ("bench_menu_" + std::to_string(getpid()));
        std::atexit([]() {
            std::error_code ec;
            std::filesystem::remove_all(gMenuRoot, ec);
        });
        const std::filesystem::path& root = gMenuRoot;
        std::filesystem::create_directories(root / "bin");
        std::filesystem::create_directories(root / "Fonts");
        std::filesystem::create_directories(root / "DATA");
        for(const char* pack : {"interface.e", "i15.e", "i30.e", "i45.e", "i60.e"}) {
            std::error_code ec;
            std::filesystem::create_symlink(std::filesystem::path(GAME_PACK_DIR) / pack, root / pack, ec);
        }
        std::error_code ec;
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "Fonts" / "Tesk.ttf",
                      ec);
        // The program's own texts, which the menu's closing step reads.
        const std::filesystem::path data(GAME_DATA_DIR);
        std::filesystem::create_directories(root / "Text");
        for(const char* file : {"Tesk_Text.xml", "Tesk_MM.xml", "Text/language.txt"}) {
            std::filesystem::copy_file(data / file, root / file, ec);
        }
        setProgramFolderOverride((root / "bin").string() + "/");
        gameDataDirectory = root.string() + "/";
        auto* w = new eMainWindow();
        eSettings settings;
        settings.resolution = eResolution(1920, 1080);
        if(!w->initMainWindow(settings)) return nullptr;
        return w;
    }();
    return window;
}

