/*
 * Wraps a caller's pixel buffer in an SDL surface and has SDL_image write it as a PNG under
 * GAME_TEST_OUTPUT_DIR.
 */
#include "support/pixelpng.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>

bool savePixelsAsPng(const std::vector<uint32_t>& pixels, int width, int height, const std::string& name) {
    if(width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) {
        return false;
    }
    // The surface borrows the vector's memory, so the pixels must outlive it; SDL_FreeSurface
    // leaves that memory alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels.data()), width, height, 32,
                                                        width * 4, SDL_PIXELFORMAT_ARGB8888);
    if(!s) return false;
    const std::string path = (std::filesystem::path(GAME_TEST_OUTPUT_DIR) / (name + ".png")).string();
    const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}
