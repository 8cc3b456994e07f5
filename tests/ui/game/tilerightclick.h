#pragma once

// A player's right click on a tile of a game view on the virtual display.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/emainloop.h"
#include "board/etile.h"
#include "support/playerinput.h"
#include "ui/game/egamewidget.h"

// A pixel of the board area (below the top bar, above the bottom 20 rows
// of a 720-high window) that shows the tile.
inline SDL_Point pixelOfTile(const eGameWidget* view, const eTile* tile) {
    for(int y = 40; y < 700; y += 2) {
        for(int x = 0; x < view->areaWidth(); x += 2) {
            int tx = 0;
            int ty = 0;
            view->pixelToTile(x, y, tx, ty);
            if(tx == tile->x() && ty == tile->y()) return {x, y};
        }
    }
    ADD_FAILURE() << "the tile is not in view";
    return {0, 0};
}

// The view centred on the tile, a right click on it and a frame; the info
// panel it opened, or null.
inline eWidget* rightClickTile(eGameWidget* view, eMainLoop& loop, ePlayerInput& input, eTile* tile) {
    view->viewTile(tile);
    loop.runFrame();
    const SDL_Point p = pixelOfTile(view, tile);
    input.click(p.x, p.y, SDL_BUTTON_RIGHT);
    loop.runFrame();
    return view->infoWidget();
}
