#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "ui/evaluewidgets.h"

class eGameBoard;

// A switch button that cycles through board cities by name and reports the
// id of the city switched to.
class eBoardCitySwitchButton : public eSwitchButton {
public:
    // No values and no ids.
    explicit eBoardCitySwitchButton(eMainWindow* window);

    // Offers the board's cities that pass the filter (all with an empty
    // filter), named by the world board, then as setCities.
    void initialize(eGameBoard* board, const std::function<bool(eCityId)>& filter,
                    const std::function<void(eCityId)>& changed);
    // Offers the cities in ascending id order, the first one shown, fits
    // the button to the widest name and reports every switch to changed.
    // A second call appends further cities.
    void setCities(const std::map<eCityId, std::string>& cities,
                   const std::function<void(eCityId)>& changed);
    // Shows the city without reporting it; false, changing nothing, when
    // the id is not offered.
    bool setCity(eCityId cityId);

    const std::vector<eCityId>& cityIds() const { return mCityIds; }
    // The id of the city shown; -1 (eCityId) without cities.
    eCityId currentCity() const;

private:
    std::vector<eCityId> mCityIds;
};
