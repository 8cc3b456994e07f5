#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ealignment.h"

struct SDL_Texture;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct SDL_Color;
typedef struct _TTF_Font TTF_Font;

// The one drawable image type: a root owning an SDL texture (a sheet page or
// rendered text), a sprite cut from a root as a rectangle of it, or the
// horizontal mirror of another texture. Always held in a shared pointer;
// sprites keep their page alive, mirrors their source.
//
// Text is rendered into a root too: white (or the colour of its style) over
// a shadow one pixel up and to the left, wrapped at a width when one is
// given.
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

    // Makes the texture a root holding the surface's pixels; the surface is
    // freed. False, after a message, when the renderer refuses it (width and
    // height are still the surface's).
    bool load(SDL_Renderer* renderer, SDL_Surface* surface);
    // Makes the texture a root holding text (UTF-8) in colour style 0-3 over
    // its shadow. With wrapWidth 0 the text is one block; otherwise a text
    // wider than wrapWidth is split into lines (splitTextLines), each
    // centred with alignment hcenter and at the left otherwise, lineGap
    // pixels between one line and the next. False, after a message, when
    // rendering fails; the texture then draws nothing.
    bool loadText(SDL_Renderer* renderer, const std::string& text, int style,
                  TTF_Font* font, int wrapWidth, eAlignment alignment, int lineGap = 0);
    // Makes the texture a root holding a new render target of width x
    // height, RGBA8888, drawn with alpha blending, its pixels undefined.
    // False, after a message, when the renderer refuses it; the texture
    // then holds nothing.
    bool createTarget(SDL_Renderer* renderer, int width, int height);

    // Draws the texture unscaled with its top-left corner at (x, y),
    // mirrored when flip is set and always when it is a mirror.
    void render(SDL_Renderer* renderer, int x, int y, bool flip) const;

    // Tints or untints the root's pixels: every sprite of the page changes.
    void setColorMod(int r, int g, int b);
    void clearColorMod();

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

// Draws the src rectangle (in root pixels) of the texture's root into dst,
// mirrored when flip is set or when a mirror lies on the way to the root (a
// mirror of a mirror is drawn mirrored once). Nothing without root pixels.
void renderRootTexture(const eTexture* texture, SDL_Renderer* renderer,
                       const SDL_Rect* src, const SDL_Rect* dst, bool flip);

// The word wrap of loadText: a greedy wrap at blanks and line feeds, a line
// breaking when it would be maxWidth wide or wider. A word wider than
// maxWidth stays whole on a line of its own, blanks at the start of a line
// vanish, two line feeds give an empty line, a final line feed none.
// The text and shadow colours of a label colour style: 0 white, 1 dark
// blue, 2 gold, 3 brown (any other value: white), each over its shadow.
void textStyleColours(int style, SDL_Color& text, SDL_Color& shadow);

std::vector<std::string> splitTextLines(const std::string& text, TTF_Font* font,
                                        int maxWidth);
