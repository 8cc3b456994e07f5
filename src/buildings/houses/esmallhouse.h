#pragma once

#include <memory>

#include "board/estdpointer.h"
#include "buildings/houses/ehousebase.h"

class eCharacter;

// The common house: building type 2, 2 x 2 tiles, seven levels holding 8,
// 16, 24, 32, 40, 48 and 60 people. It climbs with water, food, culture,
// fleece, oil and appeal, eats its goods monthly, keeps a satisfaction
// from which immigration follows, and may fall ill, grow disgruntled or
// empty; a sick and a disgruntled house each send a walker out.
class eSmallHouse : public eHouseBase {
public:
    // Loads the common-house sprites (and the atlantean ones for an
    // atlantean house) in every enabled size.
    eSmallHouse(eGameBoard* board, eCityId cityId);
    // Takes its walkers off the board and leaves every plague.
    ~eSmallHouse() override;

    // With people the sprite of the level (atlantean houses from level 2
    // on their own set), the variant chosen by the seed; empty, the vacant
    // sprite. Null where the set has no sprite.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    void timeChanged(int ms) override;
    void nextMonth() override;
    int provide(int kind, int amount) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    int upgradeObstacle() const override;

    // The level rules: no food 0; no water or culture 1; no fleece or
    // appeal <= 2 2; one culture kind 3; no oil or appeal <= 5 4; two
    // culture kinds or appeal <= 8 5; else 6.
    void updateLevel();
    // One step of the food, water, employment and tax satisfactions and of
    // the satisfaction that follows them.
    void updateSatisfaction();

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
    int disgruntledTimer() const { return mDisgruntledTimer; }
    eCharacter* sickWalker() const { return mSick.get(); }
    eCharacter* disgruntledWalker() const { return mDisgruntledWalker.get(); }

    // The owner's difficulty as the risk factor 1.0, 1.5, 1.875, 2.25 or
    // 2.5 (1.0 for another value).
    double difficultyFactor() const;

private:
    // The city's sanctuary of the god is complete.
    bool hasCompleteSanctuary(int god) const;
    // Puts the walker on a random road or avenue tile next to the house,
    // else on the centre tile, with its roaming action.
    void spawnWalker(const std::shared_ptr<eCharacter>& walker);
    void spawnSick();
    void spawnDisgruntled();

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

// The tax satisfaction table: the value for a difficulty 0-4 and a tax
// level 0-6 (both kept within their range), from 7 (no taxes, easiest) to
// -7.
int smallHouseTaxValue(int difficulty, int taxLevel);
