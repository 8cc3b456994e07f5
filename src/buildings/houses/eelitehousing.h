#pragma once

#include "buildings/houses/ehousebase.h"

// The elite house: building type 3, 4 x 4 tiles, five levels holding 6, 6,
// 10, 16 and 20 people. Its arms and horses arm the city's hoplites and
// horsemen.
class eEliteHousing : public eHouseBase {
public:
    eEliteHousing(eGameBoard* board, eCityId cityId);

    // Drawn per tile and by its quarter renderers: no texture of its own.
    std::shared_ptr<eTexture> getTexture(int) const override { return nullptr; }
    // The first that holds: no food 1; no fleece 2; no oil 3; two culture
    // kinds or fewer 4; appeal <= 5 5; no arms 7; appeal <= 7 5; no wine 6;
    // appeal <= 9 5; no horses 8; three culture kinds or fewer 4; appeal
    // <= 10 5; else 9.
    int upgradeObstacle() const override;

    int wine() const { return mWine; }
    void setWine(int w) { mWine = w; }
    // The first military stock, 0-4.
    int arms() const { return mArms; }
    void setArms(int a) { mArms = a; }
    // The second military stock, 0-4.
    int horses() const { return mHorses; }
    void setHorses(int h) { mHorses = h; }

    // The level rules, the first that holds: no food, fleece or oil, two
    // culture kinds or fewer, or appeal <= 5: level 0; no arms or appeal
    // <= 7: 1; no wine or appeal <= 9: 2; no horses, three culture kinds or
    // fewer, or appeal <= 10: 3; otherwise 4.
    void updateLevel();

private:
    int mLevelTimer = 0;
    int mWine = 0;
    int mArms = 0;
    int mHorses = 0;
};
