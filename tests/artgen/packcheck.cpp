/*
 * Decodes packed images with SDL and compares them with what the caller expects. Problems are
 * collected, so one bad page does not hide the next. Marks are read only once the size is right,
 * which keeps the expected rectangles inside the pixels.
 */
#include "packcheck.h"

#include <SDL.h>
#include <SDL_image.h>

#include "mark.h"

namespace artgen::test {

namespace {

// The caller owns the returned surface and must free it; null means the bytes did not decode. SDL
// reads the bytes in place, so they have to live until the load is done.
SDL_Surface* decode(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if(!rw) return nullptr;
    // The 1 makes the loader close the stream, also on failure.
    SDL_Surface* s = IMG_Load_RW(rw, 1);
    if(!s) return nullptr;
    // RGBA32 is red, green, blue, alpha in byte order on every platform, whatever format the file
    // had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return rgba;
}

} // namespace

std::pair<int, int> decodedSize(const std::vector<uint8_t>& bytes) {
    SDL_Surface* s = decode(bytes);
    if(!s) return {-1, -1};
    const std::pair<int, int> size{s->w, s->h};
    SDL_FreeSurface(s);
    return size;
}

std::vector<std::string> checkPages(const std::vector<PageCheck>& pages,
                                    const std::function<std::vector<uint8_t>(const std::string&)>& bytesOf) {
    std::vector<std::string> problems;
    for(const auto& p : pages) {
        SDL_Surface* s = decode(bytesOf(p.path));
        if(!s) {
            problems.push_back(p.path + ": does not decode: " + SDL_GetError());
            continue;
        }
        if(s->w != p.width || s->h != p.height) {
            problems.push_back(p.path + ": " + std::to_string(s->w) + "x" + std::to_string(s->h) + ", expected " +
                               std::to_string(p.width) + "x" + std::to_string(p.height));
        } else {
            SDL_LockSurface(s);
            const auto* px = static_cast<const uint8_t*>(s->pixels);
            for(const auto& m : p.marks) {
                if(!hasMark(px, s->pitch, m.x, m.y, m.w, m.h, markValue(m.number, p.sheet))) {
                    problems.push_back(p.path + ": the image at " + std::to_string(m.x) + "," + std::to_string(m.y) +
                                       " does not carry the mark of " + p.sheet + " " + std::to_string(m.number));
                }
            }
            SDL_UnlockSurface(s);
        }
        SDL_FreeSurface(s);
    }
    return problems;
}

} // namespace artgen::test
