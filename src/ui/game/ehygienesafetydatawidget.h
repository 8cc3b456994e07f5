#pragma once

#include "ui/game/edatawidget.h"

class eLabel;

// The hygiene and safety advisor: a verdict on the hygiene of the viewed
// city's common houses and one on how many of their residents are
// disgruntled. Its four view-mode buttons show water, health, fire and
// collapse risk, and the watchposts.
class eHygieneSafetyDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    void initialize() override;

    eLabel* hygieneLabel() const { return mHygieneLabel; }
    eLabel* safetyLabel() const { return mSafetyLabel; }

protected:
    // Both verdicts of the viewed city; the lowest entries without one.
    void updateData() override;

private:
    eLabel* mHygieneLabel = nullptr;
    eLabel* mSafetyLabel = nullptr;
};

// The index in game text group 56 of the verdict on an average hygiene:
// 12 above 90, one less for every five points down to 3 for 46-50, 2 for
// 45 or less.
int hygieneSafetyHygieneVerdict(int hygiene);
// The index in game text group 56 of the verdict on a disgruntled share in
// per cent: 19 above 8, 20 for 7-8, 21 for 5-6, 22 for 1-4, else 23.
int hygieneSafetyDisgruntledVerdict(int share);
