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
