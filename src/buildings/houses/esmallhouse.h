#pragma once

#include "board/estdpointer.h"
#include "buildings/houses/ehousebase.h"

class eCharacter;

// The common house: building type 2, 2 x 2 tiles, seven levels holding 8,
// 16, 24, 32, 40, 48 and 60 people.
class eSmallHouse : public eHouseBase {
public:
    eSmallHouse(eGameBoard* board, eCityId cityId);

    bool watchmanVisited() const { return mWatchmanVisited; }
    int satisfaction() const { return mSatisfaction; }
    void setSatisfaction(int s) { mSatisfaction = s; }
    int foodSatisfaction() const { return mFoodSatisfaction; }
    int waterSatisfaction() const { return mWaterSatisfaction; }
    int employmentSatisfaction() const { return mEmploymentSatisfaction; }
    int taxSatisfaction() const { return mTaxSatisfaction; }
    int water() const { return mWater; }
    void setWater(int w) { mWater = w; }
    int hygiene() const { return mHygiene; }
    void setHygiene(int h) { mHygiene = h; }
    bool plague() const { return mPlague; }
    // Sets or clears the plague flag; the sick timer takes a new draw
    // 0-9999 so the first sick walker comes after a part of the period.
    void setPlague(bool p);
    bool disgruntled() const { return mDisgruntled; }
    void setDisgruntled(bool d) { mDisgruntled = d; }
    int sickTimer() const { return mSickTimer; }

private:
    bool mWatchmanVisited = false;
    int mSatisfactionTimer = 0;
    int mSatisfaction = 100;
    int mFoodSatisfaction = 100;
    int mWaterSatisfaction = 100;
    int mEmploymentSatisfaction = 100;
    int mTaxSatisfaction = 100;
    int mWaterTimer = 0;
    int mHygieneTimer = 8;
    int mLevelTimer = 0;
    int mWater = 0;
    int mHygiene = 100;
    bool mPlague = false;
    bool mDisgruntled = false;
    int mSickTimer = 0;
    eStdPointer<eCharacter> mSick;
    int mDisgruntledTimer = 0;
    eStdPointer<eCharacter> mDisgruntledWalker;
};
