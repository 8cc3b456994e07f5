#pragma once

#include "ui/game/einfowidget.h"

class eHerosHall;

// The panel of a hero's hall.
// For now it shows the title only.
class eHerosHallInfoWidget : public eInfoWidget {
public:
    using eInfoWidget::eInfoWidget;

    void initialize(eHerosHall* hall);
};
