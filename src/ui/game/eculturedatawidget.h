#pragma once

#include <array>

#include "ui/game/edatawidget.h"

class eBoardCity;
class eLabel;
class eOverviewEntry;

// The culture advisor: five culture overlays of the game view and the
// viewed city's coverage by philosophy, athletics and drama and by culture
// as a whole, each as a level word of game text group 58.
class eCultureDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // The view-mode buttons, the frame, then a column of a title, a line
    // and the four rows, a panel spacing apart.
    void initialize() override;
    // Sets the four level words of the viewed city ((58, 14) without one).
    void refreshNumbers();

    // The value labels of the rows in row order.
    std::array<eLabel*, 4> valueLabels() const;

protected:
    void updateData() override { refreshNumbers(); }

private:
    // A row of the caption (58, textIndex) with its value at the right.
    eOverviewEntry* createRow(int textIndex);

    std::array<eOverviewEntry*, 4> mRows{};
};

// The index in game text group 58 of a coverage percentage: below 20 14,
// below 40 13, below 60 12, below 80 11, else 10; any int gives one of them.
int coverageLevelText(int coverage);
// The city's coverage of culture type 0 (philosophy), 1 (athletics),
// 2 (drama) or 3 (their average), in per cent; 0 for any other type.
int cultureCoverage(const eBoardCity& city, int type);
