#pragma once

#include "ui/game/einfowidget.h"

class eEmployingBuilding;

// The panel of a building with employees: the base panel plus a framed
// line with the employees it has and the employees it needs.
class eEmployingBuildingInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;
    using eInfoWidget::initialize;

    // Appends the employment frame (8p high) to the content; the title must
    // be there already.
    void initialize(eEmployingBuilding* building);
};
