#pragma once

#include <string>

#include "ui/game/edatawidget.h"

class eBasicButton;
class eLabel;

// The tax advisor: the viewed city's tax level with a down and an up
// button, the taxes collected this year and their share of the population.
// Its view-mode button shows the tax overlay; the more-info button opens
// the city's finances.
class eAdminDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    void initialize() override;
    // The finances of the viewed city over the game view; nothing for -1
    // or -2.
    void openMoreInfo() override;
    // Sets the viewed city's tax level and the panel's; only the panel's
    // without a city.
    void setTaxLevel(int level);
    // One level down, nothing at 0; one up, nothing at 6.
    void lowerTaxAction();
    void raiseTaxAction();

    // The tax level the panel shows.
    int shownTaxLevel() const { return mShownTaxLevel; }
    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eLabel* taxLevelLabel() const { return mTaxLevelLabel; }
    eLabel* taxesLabel() const { return mTaxesLabel; }
    eLabel* shareLabel() const { return mShareLabel; }
    eBasicButton* downButton() const { return mDownButton; }
    eBasicButton* upButton() const { return mUpButton; }

protected:
    // The level, the taxes and the share of the viewed city; the level is
    // kept, taxes and share read 0 without one.
    void updateData() override;

private:
    // The level label's text, refitted and centred.
    void showTaxLevel();

    eViewModeButton* mViewModeButton = nullptr;
    eLabel* mTaxLevelLabel = nullptr;
    eLabel* mTaxesLabel = nullptr;
    eLabel* mShareLabel = nullptr;
    eBasicButton* mDownButton = nullptr;
    eBasicButton* mUpButton = nullptr;
    int mShownTaxLevel = 3;
};

// The name of a tax level 0-6, game text (286, i) with i the rank of the
// level's rate (levels 1 and 2 swap: level 2 is the lower rate); empty for
// any other level.
std::string taxLevelText(int level);
// The taxes of the year as a share of the population in per cent, rounded
// half away from zero and kept within 0-100; 0 for no population.
int taxShare(int taxes, int population);
