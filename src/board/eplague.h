#pragma once

#include <vector>

#include "board/ecityid.h"

class eGameBoard;
class eSmallHouse;

// A plague of a city: the houses it has infected.
class ePlague {
public:
    ePlague(eGameBoard* board, eCityId cityId) : mBoard(board), mCityId(cityId) {}

    eGameBoard* board() const { return mBoard; }
    eCityId cityId() const { return mCityId; }
    void setCityId(eCityId id) { mCityId = id; }
    std::vector<eSmallHouse*>& houses() { return mHouses; }
    const std::vector<eSmallHouse*>& houses() const { return mHouses; }
    void addHouse(eSmallHouse* house) { mHouses.push_back(house); }
    // Whether the house is one of the plague's.
    bool hasHouse(const eSmallHouse* house) const;

    // Infects the house and, on an even draw each, every other common house
    // not yet plagued anchored within 5 tiles of the house's rectangle.
    void spread(eSmallHouse* house);

private:
    eGameBoard* const mBoard;
    eCityId mCityId;
    std::vector<eSmallHouse*> mHouses;
};
