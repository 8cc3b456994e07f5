#pragma once

// Water on a screenshot of the game view: the only blue ground of the
// generated terrain sprites. Pictures are 1280 x 720 pixels, 0xAARRGGBB.

#include <cstdint>
#include <vector>

#include <SDL2/SDL_rect.h>

inline bool isWater(uint32_t p) {
    const int r = static_cast<int>(p >> 16 & 0xff);
    const int g = static_cast<int>(p >> 8 & 0xff);
    const int b = static_cast<int>(p & 0xff);
    return b > 110 && b > r + 40 && b > g + 10;
}

// The water pixels left of the game menu (areaWidth), and their mean
// position.
inline int countWater(const std::vector<uint32_t>& px, int areaWidth, SDL_Point* mean = nullptr) {
    int n = 0;
    long sx = 0;
    long sy = 0;
    for(int y = 0; y < 720; y++) {
        for(int x = 0; x < areaWidth; x++) {
            if(!isWater(px[static_cast<size_t>(y * 1280 + x)])) continue;
            n++;
            sx += x;
            sy += y;
        }
    }
    if(mean && n) *mean = {static_cast<int>(sx / n), static_cast<int>(sy / n)};
    return n;
}
