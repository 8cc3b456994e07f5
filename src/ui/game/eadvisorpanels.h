#pragma once

#include "ui/game/edatawidget.h"
#include "ui/game/emilitarydatawidget.h"

// The advisor panels of the game menu's category pages (the military and
// overview panels have files of their own). Built so far: the classes the
// menu makes; their view-mode buttons, rows and numbers are not yet
// available: wire in here.
class ePopulationDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eHusbandryDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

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

class eStorageDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eHygieneSafetyDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eAdminDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
    // The frame with the more-info button shown (eadvisormoreinfo.cpp).
    void initialize() override;
    // The finances of the viewed city over the game view; nothing for -1
    // or -2.
    void openMoreInfo() override;
    // The tax level the panel shows.
    int shownTaxLevel() const { return mShownTaxLevel; }

private:
    int mShownTaxLevel = 3;
};

class eScienceDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eCultureDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eMythologyDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eAppealDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};
