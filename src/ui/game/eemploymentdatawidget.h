#pragma once

#include <string>

#include "ui/game/edatawidget.h"

class eBasicButton;
class eLabel;

// The employment advisor: the viewed city's wage level with a down and an
// up button, the wages it pays, its employed workers and either its
// unemployed (while no job is vacant) or its vacant jobs. Its view-mode
// button shows the industry; the more-info button opens the workforce
// allocation.
class eEmploymentDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    void initialize() override;
    // The workforce allocation of the viewed city over the game view;
    // nothing for -1 or -2.
    void openMoreInfo() override;
    // Sets the viewed city's wage level (the city redistributes its
    // workers) and the panel's; only the panel's without a city.
    void setWageLevel(int level);
    // One level down, nothing at 0; one up, nothing at 5.
    void lowerWagesAction();
    void raiseWagesAction();

    // The wage level the panel shows.
    int shownWageLevel() const { return mShownWageLevel; }
    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eLabel* wagesLabel() const { return mWagesLabel; }
    eLabel* employedLabel() const { return mEmployedLabel; }
    eWidget* unemployedBlock() const { return mUnemployedBlock; }
    eLabel* unemployedLabel() const { return mUnemployedLabel; }
    eWidget* vacanciesBlock() const { return mVacanciesBlock; }
    eLabel* vacanciesLabel() const { return mVacanciesLabel; }
    eLabel* wageLevelLabel() const { return mWageLevelLabel; }
    eBasicButton* downButton() const { return mDownButton; }
    eBasicButton* upButton() const { return mUpButton; }

protected:
    // The level and the four numbers of the viewed city; nothing without
    // one.
    void updateData() override;

private:
    eViewModeButton* mViewModeButton = nullptr;
    eLabel* mWagesLabel = nullptr;
    eLabel* mEmployedLabel = nullptr;
    eWidget* mUnemployedBlock = nullptr;
    eLabel* mUnemployedLabel = nullptr;
    eWidget* mVacanciesBlock = nullptr;
    eLabel* mVacanciesLabel = nullptr;
    eLabel* mWageLevelLabel = nullptr;
    eBasicButton* mDownButton = nullptr;
    eBasicButton* mUpButton = nullptr;
    int mShownWageLevel = 3;
};

// The name of a wage level: game text (285, level) for 0 to 5, empty for any
// other level.
std::string employmentLevelText(int level);
