#pragma once

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The per-size building sprite container; its members and sheet loaders come with the building sheets.
class eBuildingTextures {
public:
    eBuildingTextures(int tileW, int tileH, SDL_Renderer* r)
        : tileWidth(tileW), tileHeight(tileH), renderer(r) {}

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;
};
