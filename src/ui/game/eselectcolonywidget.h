#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/ewidget.h"

class eColonyEpisode;
class eLabel;
class eProceedButton;
class eWorldBoard;
class eWorldCity;
class eWorldMapWidget;
class eWorldMenu;

// The colony choice: the world map showing only the selectable colonies'
// cities, and the world menu's frame with the chosen city's name, its
// colony's selection text and a proceed button. A click on a city chooses
// it; proceeding hands the chosen city to the owner.
class eSelectColonyWidget : public eWidget {
public:
    using eProceedAction = std::function<void(const std::shared_ptr<eWorldCity>&)>;

    using eWidget::eWidget;

    // Builds the screen for the size the owner gave and chooses the first
    // colony; proceed receives the chosen city (empty when none).
    void initialize(const std::vector<eColonyEpisode*>& colonies, const eProceedAction& proceed,
                    eWorldBoard* worldBoard);

    eWorldMapWidget* mapWidget() const { return mMap; }
    eWorldMenu* menu() const { return mMenu; }
    eLabel* titleLabel() const { return mTitle; }
    eLabel* descriptionLabel() const { return mDescription; }
    eProceedButton* proceedButton() const { return mProceed; }
    // The city chosen now; empty before a choice.
    std::shared_ptr<eWorldCity> chosenCity() const { return mChosen ? *mChosen : nullptr; }

private:
    eWorldMapWidget* mMap = nullptr;
    eWorldMenu* mMenu = nullptr;
    eLabel* mTitle = nullptr;
    eLabel* mDescription = nullptr;
    eProceedButton* mProceed = nullptr;
    std::shared_ptr<std::shared_ptr<eWorldCity>> mChosen;
};
