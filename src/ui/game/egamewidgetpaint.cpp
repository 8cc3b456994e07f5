// The game view's frame. Until the tile painter comes, the frame keeps the
// view's upkeep (the viewed city, the frame counters, the tips) and draws a
// stand-in: every visible tile outlined at its reference point in a colour
// of its terrain. No board time passes here yet.

#include <cmath>

#include <SDL2/SDL.h>

#include "board/egameboard.h"
#include "board/etile.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"

namespace {
// The outline colour of a terrain in the stand-in frame.
SDL_Color standInTerrainColour(eTerrain terrain) {
    switch(terrain) {
    case eTerrain::dry: return {200, 180, 110, 255};
    case eTerrain::beach: return {238, 202, 164, 255};
    case eTerrain::water: return {40, 120, 230, 255};
    case eTerrain::fertile: return {170, 110, 60, 255};
    case eTerrain::forest:
    case eTerrain::choppedForest: return {60, 160, 40, 255};
    case eTerrain::marble:
    case eTerrain::silver: return {235, 235, 245, 255};
    case eTerrain::blackMarble: return {90, 90, 110, 255};
    case eTerrain::marsh: return {90, 130, 110, 255};
    case eTerrain::lava: return {240, 60, 20, 255};
    default: return {150, 150, 150, 255};
    }
}
} // namespace

void eGameWidget::paintEvent(ePainter& painter) {
    if(mViewChanged) updateViewedCity();
    // Guide editing ends with its building.
    if(!liveSelectedObject() && (mViewMode == 1 || mGuidePanel)) setSelectedObject(nullptr);
    mFrameCount++;
    mPreviewTime++;
    expireTips();
    // Finished path tasks go to those that asked (the guide previews too).
    if(eGameBoard* const board = mBoard.get()) board->threadPool().handleFinished();

    // Not yet available: wire in here (the time driver, the tile painter
    // and the build tool's marks take the place of the stand-in below).
    SDL_Renderer* const renderer = painter.renderer();
    if(!renderer || !mBoard.get()) return;
    Uint8 saved[4] = {0, 0, 0, 0};
    SDL_GetRenderDrawColor(renderer, &saved[0], &saved[1], &saved[2], &saved[3]);
    const int ox = painter.x() + mDx;
    const int oy = painter.y() + mDy;
    const int hw = mTileW / 2;
    const int hh = mTileH / 2;
    forEachVisibleTile([&](eTile* tile) {
        int c = 0;
        int r = 0;
        viewCellOf(tile, c, r);
        int i = 0;
        int j = 0;
        viewTileOfCell(c, r, i, j);
        const int a = tile->altitude() / 2;
        // The reference point is the tile's bottom corner.
        const int x = static_cast<int>(std::round((i - j) * 0.5 * mTileW)) + ox;
        const int y = static_cast<int>(std::round((i + j + 2 - 2 * a) * 0.5 * mTileH)) + oy;
        const SDL_Point outline[5] = {
            {x, y}, {x - hw, y - hh}, {x, y - mTileH}, {x + hw, y - hh}, {x, y}};
        const SDL_Color colour = standInTerrainColour(tile->terrain());
        SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
        SDL_RenderDrawLines(renderer, outline, 5);
    });
    SDL_SetRenderDrawColor(renderer, saved[0], saved[1], saved[2], saved[3]);
}

void eGameWidget::refreshTileTextures() {
    // Not yet available: wire in here (every tile's cached sprite chosen
    // again for the current zoom).
}
