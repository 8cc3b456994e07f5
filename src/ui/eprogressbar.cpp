/*
 * Draws a bar whose width is computed afresh from the count at each paint, so the setters need no
 * order among themselves.
 */
#include "ui/eprogressbar.h"

#include <algorithm>

#include <SDL2/SDL_render.h>

#include "ui/epainter.h"

void eProgressBar::sizeHint(int& width, int& height) {
    width = 10 * padding();
    height = 2 * padding();
}

int eProgressBar::filledWidth() const {
    // Subtracting in double avoids int overflow for distant bounds. With a width of 200, bounds 0
    // and 100 and a value of 25, the result is 50.
    const double range = static_cast<double>(mMaximum) - mMinimum;
    if(range <= 0) return 0;
    const double v = std::clamp<double>(mValue, mMinimum, mMaximum);
    return static_cast<int>(width() * (v - mMinimum) / range);
}

void eProgressBar::paintEvent(ePainter& painter) {
    if(static_cast<double>(mMaximum) - mMinimum <= 0) return;
    SDL_Renderer* const r = painter.renderer();
    if(!r) return;
    SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
    const SDL_Rect rect{painter.x(), painter.y(), filledWidth(), height()};
    SDL_RenderFillRect(r, &rect);
}
