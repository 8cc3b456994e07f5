#pragma once

#include <memory>

struct SDL_Texture;

// The one drawable image type: a root owning an SDL texture (a sheet page or
// rendered text), a sprite cut from a root as a rectangle of it, or the
// horizontal mirror of another texture. Always held in a shared pointer;
// sprites keep their page alive, mirrors their source.
class eTexture {
public:
    eTexture() = default;
    ~eTexture();
    eTexture(const eTexture&) = delete;
    eTexture& operator=(const eTexture&) = delete;

    void setParentTexture(const std::shared_ptr<eTexture>& parent,
                          int x, int y, int width, int height);
    void setOffset(int x, int y);
    void setFlipTexture(const std::shared_ptr<eTexture>& tex);

    int x() const { return mX; }
    int y() const { return mY; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }
    int offsetX() const { return mOffsetX; }
    int offsetY() const { return mOffsetY; }

    const std::shared_ptr<eTexture>& parentTexture() const { return mParentTex; }
    const std::shared_ptr<eTexture>& flipTexture() const { return mFlipTex; }
    SDL_Texture* sdlTexture() const { return mTex; }

    // The texture whose pixels are drawn: follows the flip source when there
    // is one, else the parent, until a texture has neither.
    const eTexture* root() const;

private:
    std::shared_ptr<eTexture> mParentTex;
    int mX = 0;
    int mY = 0;
    int mWidth = 0;
    int mHeight = 0;
    int mOffsetX = 0;
    int mOffsetY = 0;
    std::shared_ptr<eTexture> mFlipTex;
    SDL_Texture* mTex = nullptr;
};
