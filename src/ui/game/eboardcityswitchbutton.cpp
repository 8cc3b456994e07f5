/*
 * Turns a set of board cities into the values of a switch button and translates the shown index
 * back to a city id. The ids and the values are appended together, so index i in one must stay
 * index i in the other; values added in another way would break the lookup.
 */
#include "ui/game/eboardcityswitchbutton.h"

#include "board/egameboard.h"
#include "campaign/eworldboard.h"

eBoardCitySwitchButton::eBoardCitySwitchButton(eMainWindow* window) : eSwitchButton(window) {}

void eBoardCitySwitchButton::initialize(eGameBoard* board,
                                        const std::function<bool(eCityId)>& filter,
                                        const std::function<void(eCityId)>& changed) {
    std::map<eCityId, std::string> cities;
    if(board) {
        const eWorldBoard* const world = board->worldBoard();
        for(const eCityId id : board->cityIds()) {
            if(filter && !filter(id)) continue;
            // Without a world board the cities are still offered, with empty names.
            cities[id] = world ? world->cityName(id) : std::string();
        }
    }
    setCities(cities, changed);
}

void eBoardCitySwitchButton::setCities(const std::map<eCityId, std::string>& cities,
                                       const std::function<void(eCityId)>& changed) {
    disableUnderline();
    for(const auto& [id, name] : cities) {
        mCityIds.push_back(id);
        addValue(name);
    }
    fitValues();
    setSwitchAction([this, changed](int index) {
        if(index < 0 || index >= static_cast<int>(mCityIds.size())) return;
        if(changed) changed(mCityIds[static_cast<size_t>(index)]);
    });
}

bool eBoardCitySwitchButton::setCity(eCityId cityId) {
    for(size_t i = 0; i < mCityIds.size(); i++) {
        if(mCityIds[i] != cityId) continue;
        setValue(static_cast<int>(i));
        return true;
    }
    return false;
}

eCityId eBoardCitySwitchButton::currentCity() const {
    if(mCityIds.empty()) return -1;
    // A negative index turns into a huge unsigned number and so fails the range check below.
    const size_t i = static_cast<size_t>(index());
    return i < mCityIds.size() ? mCityIds[i] : -1;
}
