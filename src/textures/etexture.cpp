#include "textures/etexture.h"

#include <SDL2/SDL.h>

eTexture::~eTexture() {
    if(mTex) SDL_DestroyTexture(mTex);
    mTex = nullptr;
    mWidth = 0;
    mHeight = 0;
    mFlipTex.reset();
    mParentTex.reset();
}

void eTexture::setParentTexture(const std::shared_ptr<eTexture>& parent,
                                int x, int y, int width, int height) {
    mParentTex = parent;
    mX = x;
    mY = y;
    mWidth = width;
    mHeight = height;
}

void eTexture::setOffset(int x, int y) {
    mOffsetX = x;
    mOffsetY = y;
}

void eTexture::setFlipTexture(const std::shared_ptr<eTexture>& tex) {
    mFlipTex = tex;
}

const eTexture* eTexture::root() const {
    const eTexture* t = this;
    while(true) {
        if(t->mFlipTex) t = t->mFlipTex.get();
        else if(t->mParentTex) t = t->mParentTex.get();
        else return t;
    }
}
