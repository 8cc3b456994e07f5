#pragma once

#include <memory>

#include <SDL2/SDL_rect.h>

#include "ui/elabel.h"

class eGameBoard;
class eInterfaceTextures;
class eMiniMap;
class eTexture;

// The base of the two side menus on the right edge of the board view (the
// game menu and the terrain edit menu): a picture with a column of tab
// buttons and one page per tab.
//
// The tab column and the pages are not yet available: wire in here.
class eGameMenuBase : public eLabel {
public:
    using eLabel::eLabel;
};

// A side menu shows a picture of the interface textures of its interface
// size (nothing before they exist), without padding, fitted to it; the
// interface size index + 1, by which the menus scale their pieces.
int fitMenuToPicture(eLabel& menu, std::shared_ptr<eTexture> eInterfaceTextures::*picture);
// A mini-map of the board, child of parent over rect.
eMiniMap* addMenuMiniMap(eWidget& parent, const SDL_Rect& rect, eGameBoard* board);
