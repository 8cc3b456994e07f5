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

private:
    eGameBoard* const mBoard;
    eCityId mCityId;
    std::vector<eSmallHouse*> mHouses;
};
