#pragma once

#include "ui/game/edatawidget.h"

// The advisor panels of the game menu's category pages. Built so far: the
// classes the menu makes; their view-mode buttons, rows and numbers are
// not yet available: wire in here.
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

class eMilitaryDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};

class eAppealDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;
};
