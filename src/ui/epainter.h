#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_rect.h>

#include "ui/ealignment.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;
class eTexture;

// The drawing context handed to every paintEvent: the renderer, an origin
// in window pixels that every position is relative to, a font for drawText
// and a stack of saved states.
class ePainter {
public:
    explicit ePainter(SDL_Renderer* renderer) : mRenderer(renderer) {}

    // Pushes the origin and the font; restore pops them (nothing when no
    // state is saved).
    void save();
    void restore();
    void translate(int dx, int dy);

    void setFont(TTF_Font* font) { mFont = font; }
    TTF_Font* font() const { return mFont; }
    SDL_Renderer* renderer() const { return mRenderer; }
    int x() const { return mX; }
    int y() const { return mY; }

    // Places the texture against the point: left puts it left of x, hcenter
    // centres it on x, anything else puts its left edge at x; top puts it
    // above y, vcenter centres it, anything else puts its top edge at y.
    void drawTexture(int x, int y, const std::shared_ptr<eTexture>& texture,
                     eAlignment flags);
    // The window position of the texture's top-left corner as drawTexture
    // places it.
    SDL_Point placed(int x, int y, const eTexture& texture, eAlignment flags) const;
    // Places the texture inside the rectangle: right, hcenter or the left
    // edge; bottom, vcenter or the top edge. Nothing is clipped.
    void drawTextureInRect(const SDL_Rect& rect,
                           const std::shared_ptr<eTexture>& texture,
                           eAlignment flags);
    // A frame of thickness t inside rect.
    void drawFrame(const SDL_Rect& rect, const SDL_Color& colour, int t);
    // Renders the text in the painter's font (colour style 0, one line) and
    // places it as drawTexture does; nothing without a font. The text is
    // rendered again at every call: for a few short texts only.
    void drawText(int x, int y, const std::string& text, eAlignment flags);

private:
    struct eState {
        int x;
        int y;
        TTF_Font* font;
    };

    std::vector<eState> mStates;
    int mX = 0;
    int mY = 0;
    TTF_Font* mFont = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};
