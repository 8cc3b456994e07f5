#pragma once

#include "ui/game/edatawidget.h"

// An advisor panel of the game menu's category pages; its view-mode
// buttons, rows and numbers are not yet available: wire in here.
class ePopulationDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};
