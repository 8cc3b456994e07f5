#pragma once

#include <SDL2/SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;
class eTexture;

// One copy of a sprite as the renderer receives it: the root's pixels, the
// source and destination rectangles and the mirroring.
struct eTextureCopy {
    SDL_Texture* page = nullptr;
    SDL_Rect src{0, 0, 0, 0};
    SDL_Rect dst{0, 0, 0, 0};
    bool flip = false;
};

// The copy eTexture::render sends for the texture at (x, y); false when
// there are no root pixels to draw.
bool textureCopyAt(const eTexture& texture, int x, int y, bool flip, eTextureCopy& copy);
// Sends a copy to the renderer.
void renderTextureCopy(SDL_Renderer* renderer, const eTextureCopy& copy);
