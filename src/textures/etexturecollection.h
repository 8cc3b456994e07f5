#pragma once

#include <memory>
#include <vector>

#include "textures/etexture.h"

struct SDL_Renderer;

// An ordered list of textures: one animation, one direction of a walker or
// one family of sprites. Copying shares the textures.
class eTextureCollection {
public:
    explicit eTextureCollection(SDL_Renderer* renderer = nullptr)
        : mRenderer(renderer) {}

    // Appends a new empty texture and returns the stored pointer, through
    // which the caller fills it.
    std::shared_ptr<eTexture>& addTexture();
    // The caller passes an index from 0 to size() - 1; it is not checked.
    std::shared_ptr<eTexture>& getTexture(int index) { return mTexs[index]; }
    const std::shared_ptr<eTexture>& getTexture(int index) const { return mTexs[index]; }
    int size() const { return static_cast<int>(mTexs.size()); }
    bool empty() const { return mTexs.empty(); }

    SDL_Renderer* renderer() const { return mRenderer; }

private:
    SDL_Renderer* mRenderer = nullptr;
    std::vector<std::shared_ptr<eTexture>> mTexs;
};
