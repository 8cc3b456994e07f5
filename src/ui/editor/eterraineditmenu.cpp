#include "ui/editor/eterraineditmenu.h"

#include <cmath>

#include "textures/einterfacetextures.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"

void eTerrainEditMenu::initialize(eGameWidget* view, eGameBoard* board) {
    const int m = fitMenuToPicture(*this, &eInterfaceTextures::gameMenuBackground);
    mMiniMap = addMenuMiniMap(*this, {24 * m, 215 * m, 65 * m, 52 * m}, board);

    mRotateButton = new eRotateButton(window());
    addWidget(mRotateButton);
    mRotateButton->move(24 * m, static_cast<int>(std::round(279.5 * m)));
    mRotateButton->setRotateAction([view](int direction) {
        if(view) view->setRotation(direction);
    });
    // Not yet available: wire in here (tab column, the fourteen tool pages,
    // territory buttons, the checkable buttons beside the rotate button).
}

int eTerrainEditMenu::currentTool() const {
    if(mTab == 1) return 1;
    if(mTab == 4) return 8;
    return mTool;
}

bool eTerrainEditMenu::singleTileTool() const {
    if(mTab == 1 || mTab == 4) return false;
    if(mTool < 1040 || mTool > 1058) return false;
    return mTool != 1044 && mTool != 1045 && (mTool < 1055 || mTool > 1057);
}

int eTerrainEditMenu::brushKind() const { return singleTileTool() ? 1 : mBrushKind; }

int eTerrainEditMenu::brushSize() const { return singleTileTool() ? 1 : mBrushSize; }
