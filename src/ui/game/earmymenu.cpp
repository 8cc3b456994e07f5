#include "ui/game/earmymenu.h"

#include "textures/einterfacetextures.h"
#include "ui/game/egamemenubase.h"

void eArmyMenu::initialize(eGameBoard* board) {
    mBoard = board;
    const int m = fitMenuToPicture(*this, &eInterfaceTextures::armyMenuBackground);
    auto* const inner = new eWidget(window());
    inner->setNoPadding();
    inner->resize(71 * m, 216 * m);
    addWidget(inner);
    inner->move(static_cast<int>(11.5 * m), 13 * m);
    mMiniMap = addMenuMiniMap(*inner, {0, 0, inner->width(), 56 * m}, board);
    // Not yet available: wire in here (caption, order buttons, framed box).
}
