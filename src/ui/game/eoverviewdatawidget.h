#pragma once

#include "ui/ewidget.h"

// The overview advisor panel of the game menu: the player's requests,
// quests and troop requests, each a button.
//
// Built so far: what the game view calls. The panel's rows are not yet
// available: wire in here.
class eOverviewDataWidget : public eWidget {
public:
    using eWidget::eWidget;

    // Deletes the rows later and adds them again. Not yet available: wire
    // in here.
    void rebuildEntries();
};
