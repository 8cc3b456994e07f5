#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/ewidget.h"

class eColonyEpisode;
class eWorldBoard;
class eWorldCity;

// The colony choice: the world map showing only the selectable colonies'
// cities, and the world menu's frame with the chosen city's name, its
// colony's selection text and a proceed button.
class eSelectColonyWidget : public eWidget {
public:
    using eProceedAction = std::function<void(const std::shared_ptr<eWorldCity>&)>;

    using eWidget::eWidget;

    // Builds the screen for the size the owner gave and chooses the first
    // colony; proceed receives the chosen city (empty when none).
    void initialize(const std::vector<eColonyEpisode*>& colonies, const eProceedAction& proceed,
                    eWorldBoard* worldBoard);
};
