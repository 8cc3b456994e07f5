#pragma once

#include "ui/game/edatawidget.h"

class eMiniMap;

// The overview advisor panel of the game menu: the player's requests,
// quests and troop requests, each a button, above the menu's mini-map.
//
// Built so far: what the game view and the game menu call. The panel's
// rows are not yet available: wire in here.
class eOverviewDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // Deletes the rows later and adds them again. Not yet available: wire
    // in here.
    void rebuildEntries();
    // The game menu's mini-map, shown below the panel.
    void setMiniMap(eMiniMap* map) { mMiniMap = map; }
    eMiniMap* miniMap() const { return mMiniMap; }

private:
    eMiniMap* mMiniMap = nullptr;
};
