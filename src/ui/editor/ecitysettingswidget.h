#pragma once

#include <memory>
#include <string>

#include "ui/eframedwidget.h"

class eGameBoard;
class eWorldBoard;
class eWorldCity;

// The editor of one world city: name, leader, type, relationship, active
// and visible switches, attitude, nationality and direction in the first
// column; goods bought and sold, tribute paid and demanded, partners by sea
// and the military and economic levels in the second; owner, team and
// capital in the third. Every control writes its change into the city, the
// world or the board city of the same id at once; choosers and sub-editors
// open over it as closable dialogs.
class eCitySettingsWidget : public eFramedWidget {
public:
    using eFramedWidget::eFramedWidget;

    // board may be null (the world screen has none): then no board city is
    // touched. Nothing is built without a city or a world.
    void initialize(const std::shared_ptr<eWorldCity>& city, eGameBoard* board, eWorldBoard* world);
};

// Opens the settings of a world city as a closable dialog centred over the
// current screen; the widget, or null when there is no screen to show it
// over.
eCitySettingsWidget* showCitySettings(eMainWindow* window, const std::shared_ptr<eWorldCity>& city,
                                      eGameBoard* board, eWorldBoard* world);

// "Neutral unfriendly" for -2, "Neutral friendly" for -1, else "Player "
// and the id.
std::string worldPlayerName(int id);
// The same with "Team " for the other ids.
std::string worldTeamName(int id);
