/*
 * Turns positions relative to a movable origin into window pixels and draws there. A caller
 * brackets its changes with save and restore, which keep origin and font on a stack; translate
 * adds to the current origin, so nested moves accumulate. Texture and text drawing share the same
 * anchoring through placed.
 */
#include "ui/epainter.h"

#include <SDL2/SDL_render.h>

#include "textures/etexture.h"

void ePainter::save() { mStates.push_back({mX, mY, mFont}); }

void ePainter::restore() {
    if(mStates.empty()) return;
    // The reference points into the stack, so the values are copied out before pop_back destroys
    // the entry.
    const eState& s = mStates.back();
    mX = s.x;
    mY = s.y;
    mFont = s.font;
    mStates.pop_back();
}

void ePainter::translate(int dx, int dy) {
    mX += dx;
    mY += dy;
}

SDL_Point ePainter::placed(int x, int y, const eTexture& texture, eAlignment flags) const {
    const int w = texture.width();
    const int h = texture.height();
    // The flags name the side of the point on which the texture lies. For x = 100 and a width of
    // 40, left gives 60, hcenter 80 and no flag 100.
    if(hasAlignment(flags, eAlignment::left)) x -= w;
    else if(hasAlignment(flags, eAlignment::hcenter)) x -= w / 2;
    if(hasAlignment(flags, eAlignment::top)) y -= h;
    else if(hasAlignment(flags, eAlignment::vcenter)) y -= h / 2;
    return {mX + x, mY + y};
}

void ePainter::drawTexture(int x, int y, const std::shared_ptr<eTexture>& texture,
                           eAlignment flags) {
    if(!texture) return;
    const SDL_Point at = placed(x, y, *texture, flags);
    texture->render(mRenderer, at.x, at.y, false);
}

void ePainter::drawTextureInRect(const SDL_Rect& rect,
                                 const std::shared_ptr<eTexture>& texture,
                                 eAlignment flags) {
    if(!texture) return;
    const int w = texture->width();
    const int h = texture->height();
    int x = rect.x;
    if(hasAlignment(flags, eAlignment::right)) x = rect.x + rect.w - w;
    else if(hasAlignment(flags, eAlignment::hcenter)) x = rect.x + (rect.w - w) / 2;
    int y = rect.y;
    if(hasAlignment(flags, eAlignment::bottom)) y = rect.y + rect.h - h;
    else if(hasAlignment(flags, eAlignment::vcenter)) y = rect.y + (rect.h - h) / 2;
    texture->render(mRenderer, mX + x, mY + y, false);
}

void ePainter::drawFrame(const SDL_Rect& rect, const SDL_Color& colour, int t) {
    SDL_SetRenderDrawColor(mRenderer, colour.r, colour.g, colour.b, colour.a);
    // The upright sides are shortened by 2 * t so that the corners are not filled twice, which
    // would show with a blended colour. A 10 by 10 frame with t = 1 has 10 by 1 and 1 by 8 strips.
    const SDL_Rect sides[] = {
        {mX + rect.x, mY + rect.y, rect.w, t},
        {mX + rect.x, mY + rect.y + rect.h - t, rect.w, t},
        {mX + rect.x, mY + rect.y + t, t, rect.h - 2 * t},
        {mX + rect.x + rect.w - t, mY + rect.y + t, t, rect.h - 2 * t}};
    for(const SDL_Rect& side : sides) SDL_RenderFillRect(mRenderer, &side);
}

void ePainter::drawText(int x, int y, const std::string& text, eAlignment flags) {
    if(!mFont) return;
    const auto texture = std::make_shared<eTexture>();
    texture->loadText(mRenderer, text, 0, mFont, 0, eAlignment::left);
    drawTexture(x, y, texture, flags);
}
