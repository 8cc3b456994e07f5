/*
 * Builds the paths of the program's own files and of the older game's files from two roots.
 * programFolder is worked out anew at each call, while gameDataDirectory is a global that
 * findGameDataDir has to fill before gameDataPath and gameAdventuresDirectory are used; until then
 * it is empty and their results are relative paths.
 */
#include "app/egamedirectory.h"

#include <filesystem>
#include <fstream>

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

std::string gameDataDirectory;

namespace {
std::optional<std::string> gGameDirProgramFolderOverride;

bool gameDirEndsWithSeparator(const std::string& folder) {
    if(folder.empty()) return false;
    const char last = folder.back();
    // Where the preferred separator is a backslash, either form counts as an ending.
    return last == '/' ||
           last == static_cast<char>(std::filesystem::path::preferred_separator);
}
}

std::string programFolder() {
    if(gGameDirProgramFolderOverride) return *gGameDirProgramFolderOverride;
    std::string folder;
    if(char* base = SDL_GetBasePath()) {
        folder = base;
        // SDL allocated this string, so it goes back through SDL_free once copied.
        SDL_free(base);
    }
    return folder;
}

void setProgramFolderOverride(std::optional<std::string> folder) {
    gGameDirProgramFolderOverride = std::move(folder);
}

void findGameDataDir() {
    const std::string base = programFolder();
    // Set first, so the early return below leaves a usable default.
    gameDataDirectory = base + "../../";
    std::ifstream file(base + "../tesk_path.txt", std::ios::binary);
    std::string line;
    if(!file || !std::getline(file, line)) return;
    // A file saved with CRLF line ends keeps the carriage return otherwise.
    if(!line.empty() && line.back() == '\r') line.pop_back();
    // Names are appended to the folder directly, so it needs its separator.
    if(!line.empty() && !gameDirEndsWithSeparator(line)) line += '/';
    // With base "/opt/app/bin/", the line "../../old" becomes "/opt/app/bin/../../old/", while
    // "/old" becomes "/old/" without the base.
    if(std::filesystem::path(line).is_absolute()) gameDataDirectory = line;
    else gameDataDirectory = base + line;
}

std::string settingsPath() { return programFolder() + "../settings.txt"; }

std::string interfacePackPath() { return programFolder() + "../interface.e"; }

std::string sizePackPath(int size) {
    static const char* const names[] = {"../i15.e", "../i30.e", "../i45.e", "../i60.e"};
    // Checked before indexing the four names.
    if(size < 0 || size > 3) return {};
    return programFolder() + names[size];
}

std::string adventuresDirectory() { return programFolder() + "../Adventures/"; }

std::string saveRootDirectory() { return programFolder() + "../Save/"; }

std::string gameAdventuresDirectory() { return gameDataDirectory + "Adventures/"; }

std::string gameDataPath(const std::string& relativePath) {
    return gameDataDirectory + relativePath;
}
