#include "app/ewindowplacement.h"

namespace {
// The client area's start on one axis: start and length of the usable area,
// the client's length and the frame before and after it.
int placeOnAxis(int start, int available, int length, int before, int after) {
    const int framed = before + length + after;
    if(framed <= available) return start + (available - framed) / 2 + before;
    return start + before;
}
} // namespace

SDL_Point windowPlacement(const SDL_Rect& area, int width, int height,
                          const eWindowBorders& borders) {
    return {placeOnAxis(area.x, area.w, width, borders.left, borders.right),
            placeOnAxis(area.y, area.h, height, borders.top, borders.bottom)};
}
