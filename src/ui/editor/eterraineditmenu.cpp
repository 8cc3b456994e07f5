#include "ui/editor/eterraineditmenu.h"

#include <cmath>

#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/evaluewidgets.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eminimap.h"

void eTerrainEditMenu::initialize(eGameWidget* view, eGameBoard* board) {
    int uiSize = 0;
    int m = 1;
    interfaceSizeIndices(uiSize, m);
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize)) {
        setTexture(t->gameMenuBackground);
    }
    setNoPadding();
    fitContent();

    mMiniMap = new eMiniMap(window());
    mMiniMap->resize(65 * m, 52 * m);
    addWidget(mMiniMap);
    mMiniMap->move(24 * m, 215 * m);
    mMiniMap->setBoard(board);

    mRotateButton = new eRotateButton(window());
    addWidget(mRotateButton);
    mRotateButton->move(24 * m, static_cast<int>(std::round(279.5 * m)));
    mRotateButton->setRotateAction([view](int direction) {
        if(view) view->setRotation(direction);
    });
    // Not yet available: wire in here (tab column, the fourteen tool pages,
    // territory buttons, the checkable buttons beside the rotate button).
}
