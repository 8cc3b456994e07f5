#pragma once

#include "ui/game/edatawidget.h"

// An advisor panel of the game menu's category pages; its view-mode
// buttons, rows and numbers are not yet available: wire in here.
class eEmploymentDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
    // The frame with the more-info button shown (eadvisormoreinfo.cpp).
    void initialize() override;
    // The workforce allocation of the viewed city over the game view;
    // nothing for -1 or -2.
    void openMoreInfo() override;
    // The wage level the panel shows.
    int shownWageLevel() const { return mShownWageLevel; }

private:
    int mShownWageLevel = 3;
};
