#pragma once

#include "ui/game/einfowidget.h"

class eHouseBase;

// The panel of a house, common or elite: its level, what keeps it from
// evolving, its stocks, residents and free room, its taxes and its health.
class eCommonHouseInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    // Fills the panel once from the house.
    void initialize(eHouseBase* house);
};

// The title of a house panel by house type, residents and level.
std::string houseInfoTitle(const eHouseBase* house);
