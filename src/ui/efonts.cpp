/*
 * Turns a preset and an interface scale into a point size and hands out fonts from a cache. Every
 * font request here ends in loadFontCached, so callers asking for the same file and size share one
 * pointer and must not close it.
 */
#include "ui/efonts.h"

#include <cstdio>
#include <map>
#include <utility>

#include <SDL2/SDL_ttf.h>

#include "app/egamedirectory.h"
#include "app/esettings.h"

int fontPresetSize(eFontPreset preset, double scale) {
    const int base = static_cast<int>(20 * scale);
    switch(preset) {
    // Multiplying first matters in whole numbers: 17 / 30 alone is 0, while 20 * 17 / 30 is 11.
    case eFontPreset::tiny: return base * 17 / 30;
    case eFontPreset::verySmall: return base * 3 / 5;
    case eFontPreset::small: return base * 3 / 4;
    case eFontPreset::huge: return base * 3 / 2;
    case eFontPreset::base: break;
    }
    return base;
}

TTF_Font* fontForSize(int size) {
    return loadFontCached(programFolder() + "../Fonts/Tesk.ttf", size);
}

TTF_Font* loadFontCached(const std::string& path, int size) {
    // Fonts stay open until the program ends; the map is never destroyed,
    // so no font is closed after the font library has shut down.
    static auto* const cache = new std::map<std::pair<std::string, int>, TTF_Font*>();
    // Paths are compared as text, so two spellings of one file are opened separately.
    const auto key = std::make_pair(path, size);
    const auto it = cache->find(key);
    if(it != cache->end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if(!font) {
        printf("Failed to load font! SDL_ttf Error: %s\n", SDL_GetError());
        return nullptr;
    }
    cache->emplace(key, font);
    return font;
}

TTF_Font* defaultFontForScale(const eResolution& resolution) {
    return fontForSize(fontPresetSize(eFontPreset::base, interfaceScale(resolution.uiSize())));
}
