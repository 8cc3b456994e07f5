#pragma once

#include <functional>
#include <vector>

#include "board/ecityid.h"
#include "ui/ebuttonslist.h"

class eCitySettingsWidget;
class eGameBoard;
class eWorldBoard;

// The list of the cities on a board, one row per city by its world name:
// a row opens that world city's settings, the add button offers the world's
// cities not on the board, a row's remove button takes its city off.
class eCityOnBoardSelectionWidget : public eScrollButtonsList {
public:
    using eGetter = std::function<std::vector<eCityId>()>;
    using eCityAction = std::function<void(eCityId)>;

    using eScrollButtonsList::eScrollButtonsList;

    // getter gives the ids shown in row order; add and remove change the
    // board. The board and world are kept for the rows' settings.
    void initialize(const eGetter& getter, const eCityAction& add, const eCityAction& remove,
                    eGameBoard* board, eWorldBoard* world);
    // Opens the settings of the city of row index (an empty dialog for an
    // id the world has no city of), two thirds of the list's size; null for
    // an index outside the getter's ids or when nothing could be shown.
    eCitySettingsWidget* openCitySettings(int index);

private:
    eGetter mGetter;
    eGameBoard* mBoard = nullptr;
    eWorldBoard* mWorld = nullptr;
};
