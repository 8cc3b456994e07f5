#include "ui/game/earmymenu.h"

#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/game/eminimap.h"

void eArmyMenu::initialize(eGameBoard* board) {
    mBoard = board;
    int uiSize = 0;
    int m = 1;
    interfaceSizeIndices(uiSize, m);
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize)) {
        setTexture(t->armyMenuBackground);
    }
    setNoPadding();
    fitContent();

    auto* const inner = new eWidget(window());
    inner->setNoPadding();
    inner->resize(71 * m, 216 * m);
    addWidget(inner);
    inner->move(static_cast<int>(11.5 * m), 13 * m);

    mMiniMap = new eMiniMap(window());
    mMiniMap->resize(inner->width(), 56 * m);
    inner->addWidget(mMiniMap);
    mMiniMap->setBoard(board);
    // Not yet available: wire in here (caption, order buttons, framed box).
}
