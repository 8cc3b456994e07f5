// What the erase tool, or the terrain editor's brush, would take now: the
// hovered tile, and while the left button is held the rectangle from the
// pressed tile to the hovered one.

#include <algorithm>

#include "buildings/ebuilding.h"
#include "buildings/ebuildingmode.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"

bool eGameWidget::isInEraseArea(int x, int y) const {
    const bool erasing = (mGameMenu && mGameMenu->buildMode() == eBuildingMode::erase) ||
                         (mTerrainEditMenu && mTerrainEditMenu->isVisible());
    if(!erasing) return false;
    if(x == mHoverX && y == mHoverY) return true;
    if(!mLeftPressed) return false;
    return x >= std::min(mPressX, mHoverX) && x <= std::max(mPressX, mHoverX) &&
           y >= std::min(mPressY, mHoverY) && y <= std::max(mPressY, mHoverY);
}

bool eGameWidget::isBuildingInEraseArea(const eBuilding* building) const {
    if(!building) return false;
    const SDL_Rect& r = building->tileRect();
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            if(isInEraseArea(x, y)) return true;
        }
    }
    return false;
}
