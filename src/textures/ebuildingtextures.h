#pragma once

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The building sprites of one texture size. A container is made empty; each
// loader cuts its sheet into its members the first time it runs and does
// nothing on later calls.
class eBuildingTextures {
public:
    // Stores the size and the renderer, clears every loaded flag and binds
    // every collection to the renderer, empty.
    eBuildingTextures(int tileW, int tileH, SDL_Renderer* r);

    // The "oliveTree" sheet into oliveTree.
    void loadOliveTree();
    // The "vine" sheet into vine.
    void loadVine();

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;

    bool oliveTreeLoaded = false;
    bool vineLoaded = false;

    // Growth stages 0-5 of the grove plants.
    eTextureCollection oliveTree;
    eTextureCollection vine;
    eTextureCollection orangeTree;
    // Variants of the ruin a collapsed building leaves; each ruin picks one
    // by its seed.
    eTextureCollection ruins;
};
