// The tiles of the screen rectangle a left drag spans.

#include <algorithm>

#include "board/egameboard.h"
#include "board/etile.h"
#include "ui/game/egamewidget.h"

std::vector<eTile*> eGameWidget::tilesInDragRect() const {
    std::vector<eTile*> tiles;
    const eGameBoard* const board = mBoard.get();
    if(!board) return tiles;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    pixelToTile(std::min(mPressPixelX, mMouseX), std::min(mPressPixelY, mMouseY), x0, y0);
    pixelToTile(std::max(mPressPixelX, mMouseX), std::max(mPressPixelY, mMouseY), x1, y1);
    const int r0 = x0 + y0;
    const int c0 = r0 / 2 - y0;
    const int r1 = x1 + y1;
    const int c1 = r1 / 2 - y1;
    // Up to, not including, the larger column and row: a drag on one tile
    // spans none.
    for(int c = std::min(c0, c1); c < std::max(c0, c1); c++) {
        if(c < 0 || c >= board->width()) continue;
        for(int r = std::min(r0, r1); r < std::max(r0, r1); r++) {
            if(r < 0 || r >= board->height()) continue;
            eTile* const tile = board->tileAtCell(c, r);
            if(tile && tile->cityId() == mViewedCity) tiles.push_back(tile);
        }
    }
    return tiles;
}
