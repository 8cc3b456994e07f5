#pragma once

#include "ui/elabel.h"

class eGameBoard;
class eMiniMap;

// The side menu the game view shows in place of its game menu while
// soldiers are selected: a picture with a mini-map and the order buttons.
//
// Built so far: the picture, its size and the mini-map. The caption, the
// order buttons and the framed box are not yet available: wire in here.
class eArmyMenu : public eLabel {
public:
    using eLabel::eLabel;

    void initialize(eGameBoard* board);

    eGameBoard* board() const { return mBoard; }
    eMiniMap* miniMap() const { return mMiniMap; }

private:
    eGameBoard* mBoard = nullptr;
    eMiniMap* mMiniMap = nullptr;
};
