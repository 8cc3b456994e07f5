#pragma once

#include <cstdint>
#include <memory>

#include "support/sdltestutil.h"
#include "support/texturetestutil.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"

// A one-pixel texture of colour (0xAARRGGBB) on renderer.
inline std::shared_ptr<eTexture> pixelTexture(SDL_Renderer* renderer, uint32_t colour) {
    static uint32_t sColour;
    sColour = colour;
    return makeTestTexture(renderer, 1, 1, [](int, int) { return sColour; });
}

// The colour of piece i of a set of pieces: one red step per piece, so
// every piece is told apart on a canvas.
inline uint32_t pieceColour(int set, int i) {
    return 0xff000000u | static_cast<uint32_t>((i + 1) * 20) << 16 |
           static_cast<uint32_t>((set + 1) * 40) << 8;
}

// Appends count one-pixel pieces coloured pieceColour(set, i).
inline void fillPieces(eTextureCollection& c, SDL_Renderer* renderer, int set, int count) {
    for(int i = 0; i < count; i++) c.addTexture() = pixelTexture(renderer, pieceColour(set, i));
}
