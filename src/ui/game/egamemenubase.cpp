#include "ui/game/egamemenubase.h"

#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/game/eminimap.h"

int fitMenuToPicture(eLabel& menu, std::shared_ptr<eTexture> eInterfaceTextures::*picture) {
    int uiSize = 0;
    int m = 1;
    menu.interfaceSizeIndices(uiSize, m);
    if(const eInterfaceTextures* const t = interfaceTexturesOfSize(uiSize)) {
        menu.setTexture(t->*picture);
    }
    menu.setNoPadding();
    menu.fitContent();
    return m;
}

eMiniMap* addMenuMiniMap(eWidget& parent, const SDL_Rect& rect, eGameBoard* board) {
    auto* const map = new eMiniMap(parent.window());
    map->resize(rect.w, rect.h);
    parent.addWidget(map);
    map->move(rect.x, rect.y);
    map->setBoard(board);
    return map;
}
