#pragma once

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The per-size terrain sprite container; its members and sheet loaders
// come with the terrain sheets.
class eTerrainTextures {
public:
    eTerrainTextures(int tileW, int tileH, SDL_Renderer* r)
        : tileWidth(tileW), tileHeight(tileH), renderer(r), roads(r), roads2(r) {}

    // The base terrain sheets. It keeps no flag: the terrain loading step
    // of its size runs it once.
    void load();
    // The sheets of the expansion's terrain, loaded on demand: each sets
    // its flag first and does nothing on later calls.
    void loadKoralithTrees();
    void loadBlackMarbleTerrain();
    void loadOrichalcTerrain();

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool koralithTreesLoaded = false;
    bool blackMarbleTerrainLoaded = false;
    bool orichalcTerrainLoaded = false;

    // The plain road pieces (18), indexed by the road's neighbour pattern.
    eTextureCollection roads;
    // The four shore roads, one per side facing dry land.
    eTextureCollection roads2;
};
