#pragma once

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The per-size terrain sprite container; its members and sheet loaders come with the terrain sheets.
class eTerrainTextures {
public:
    eTerrainTextures(int tileW, int tileH, SDL_Renderer* r)
        : tileWidth(tileW), tileHeight(tileH), renderer(r), roads(r), roads2(r) {}

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    // The plain road pieces (18), indexed by the road's neighbour pattern.
    eTextureCollection roads;
    // The four shore roads, one per side facing dry land.
    eTextureCollection roads2;
};
