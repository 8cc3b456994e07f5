#pragma once

#include "ui/game/edatawidget.h"

class eLabel;

// The food advisor: the viewed city's food production figure (256 for each
// food producer), a verdict on it against the population and how long the
// stored food lasts. Its view-mode button shows the food overlay.
class eHusbandryDataWidget : public eDataWidget {
public:
    using eDataWidget::eDataWidget;

    void initialize() override;

    eViewModeButton* viewModeButton() const { return mViewModeButton; }
    eLabel* productionLabel() const { return mProductionLabel; }
    eLabel* verdictLabel() const { return mVerdictLabel; }
    eLabel* supplyLabel() const { return mSupplyLabel; }

protected:
    // Recounts the viewed city's stock, then reads the three figures;
    // nothing without a city.
    void updateData() override;

private:
    eViewModeButton* mViewModeButton = nullptr;
    eLabel* mProductionLabel = nullptr;
    eLabel* mVerdictLabel = nullptr;
    eLabel* mSupplyLabel = nullptr;
};

// The index in game text group 57 of the verdict on a production figure
// against a population: 3 for no population or below 75 %, then 4, 5, 6
// and 7 below 85, 95, 110 and 135 %, else 8.
int husbandryVerdict(int production, int population);
