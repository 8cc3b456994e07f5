#pragma once

#include "ui/game/edatawidget.h"

class eLabel;

// The population advisor: the houses overlay, the free places in the
// viewed city's houses, whether more people came than left this month,
// and either this month's newcomers or what keeps settlers away.
class ePopulationDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // The view-mode button (14, 1) -> 2, the frame, then the free places,
    // a line, the trend, a line and the reason and newcomers boxes, which
    // share one place.
    void initialize() override;

    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eLabel* newcomersLabel() const { return mNewcomersLabel; }
    eLabel* freePlacesLabel() const { return mFreePlacesLabel; }
    eLabel* trendLabel() const { return mTrendLabel; }
    eWidget* reasonBox() const { return mReasonBox; }
    eLabel* reasonLabel() const { return mReasonLabel; }
    eWidget* newcomersBox() const { return mNewcomersBox; }

protected:
    // The viewed city's numbers; without a city the labels stay.
    void updateData() override;

private:
    eViewModeButton* mViewModeButton = nullptr;
    eLabel* mNewcomersLabel = nullptr;
    eLabel* mFreePlacesLabel = nullptr;
    eLabel* mTrendLabel = nullptr;
    eWidget* mReasonBox = nullptr;
    eLabel* mReasonLabel = nullptr;
    eWidget* mNewcomersBox = nullptr;
};

// The index in game text group 55 of what keeps settlers away: 13 while
// the houses have no free place; else 14-19 for the immigration limits 2-7
// and 13 for any other limit.
int immigrationReasonText(int vacancies, int immigrationLimit);
