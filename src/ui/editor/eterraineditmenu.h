#pragma once

#include "ui/game/egamemenubase.h"

class eGameBoard;
class eGameWidget;
class eMiniMap;
class eRotateButton;

// The right-hand menu of the scenario editor's board view, in place of the
// game menu: brushes, terrain tools and markers, the editor's mini-map and
// its rotate button.
//
// Built so far: its picture and size, the mini-map and the rotate button.
// The tabs, tool pages and territory buttons, with the tool and brush
// state, are not yet available: wire in here.
class eTerrainEditMenu : public eGameMenuBase {
public:
    using eGameMenuBase::eGameMenuBase;

    // Builds the menu for the view and its board (null allowed).
    void initialize(eGameWidget* view, eGameBoard* board);

    eMiniMap* miniMap() const { return mMiniMap; }
    eRotateButton* rotateButton() const { return mRotateButton; }

private:
    eMiniMap* mMiniMap = nullptr;
    eRotateButton* mRotateButton = nullptr;
};
