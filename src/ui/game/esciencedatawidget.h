#pragma once

#include <array>

#include "ui/game/edatawidget.h"

class eLabel;
class eOverviewEntry;

// The science advisor: five science overlays of the game view and four
// rows of the viewed city: the coverage levels of culture types 2, 0 and 1
// and whether its museum is in use.
class eScienceDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    // The view-mode buttons, the frame, then a column of a title, a line
    // and four caption-and-value rows.
    void initialize() override;
    // Sets the four values of the viewed city: without one the lowest
    // level and (18, 0).
    void refreshNumbers();

    // The value labels of the rows in row order.
    std::array<eLabel*, 4> valueLabels() const;

protected:
    void updateData() override { refreshNumbers(); }

private:
    std::array<eOverviewEntry*, 4> mRows{};
};
