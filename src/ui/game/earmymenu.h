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
    // True shows the first order panel (a selected banner is at home) and
    // hides the second; false the reverse. The panels are not yet
    // available: the choice is kept for them.
    void showSelectedPanel(bool first) { mFirstPanelShown = first; }
    bool firstPanelShown() const { return mFirstPanelShown; }

private:
    eGameBoard* mBoard = nullptr;
    eMiniMap* mMiniMap = nullptr;
    bool mFirstPanelShown = false;
};
