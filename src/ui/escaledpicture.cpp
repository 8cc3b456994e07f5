/*
 * Draws one texture stretched to whatever size the widget has. fitPicture derives that size from
 * the texture, while painting reads only the widget's current size, so a plain resize can distort
 * the picture.
 */
#include "ui/escaledpicture.h"

#include <algorithm>

#include <SDL2/SDL_rect.h>

#include "textures/etexture.h"
#include "ui/epainter.h"

void eScaledPicture::fitPicture(int maxHeight) {
    if(!mPicture) {
        resize(0, 0);
        return;
    }
    const int w = mPicture->width();
    const int h = mPicture->height();
    // A picture that already fits is never enlarged, and a height of zero leaves here, before the
    // division below.
    if(h <= maxHeight || h <= 0) {
        resize(w, h);
        return;
    }
    const int fitted = std::max(1, maxHeight);
    // A 300 x 200 picture with maxHeight 50 becomes 300 * 50 / 200 = 75 wide; a very narrow one
    // keeps one pixel.
    resize(std::max(1, w * fitted / h), fitted);
}

void eScaledPicture::sizeHint(int& width, int& height) {
    width = mPicture ? mPicture->width() : 0;
    height = mPicture ? mPicture->height() : 0;
}

void eScaledPicture::paintEvent(ePainter& painter) {
    if(!mPicture || width() <= 0 || height() <= 0) return;
    const SDL_Rect dst{painter.x(), painter.y(), width(), height()};
    // A mirror draws its source's rectangle flipped, as eTexture::render.
    if(const auto& source = mPicture->flipTexture()) {
        const SDL_Rect src{source->x(), source->y(), source->width(), source->height()};
        renderRootTexture(source.get(), painter.renderer(), &src, &dst, true);
        return;
    }
    const SDL_Rect src{mPicture->x(), mPicture->y(), mPicture->width(), mPicture->height()};
    renderRootTexture(mPicture.get(), painter.renderer(), &src, &dst, false);
}
