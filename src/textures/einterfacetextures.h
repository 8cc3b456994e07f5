#pragma once

#include "textures/etexturecollection.h"

struct SDL_Renderer;

// The per-size interface sprite container; its members and sheet loaders come with the interface sheets.
class eInterfaceTextures {
public:
    eInterfaceTextures(int tileW, int tileH, SDL_Renderer* r)
        : tileWidth(tileW), tileHeight(tileH), renderer(r) {}

    int tileWidth;
    int tileHeight;
    // Not owned; every collection of the container is bound to it.
    SDL_Renderer* renderer;
};
