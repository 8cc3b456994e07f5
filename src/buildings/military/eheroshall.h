#pragma once

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"

class eCharacter;
enum class eHeroType;

// The hall of a hero (types 115-122, 4 x 4 tiles): it measures the hero's
// requirements, lets the player summon the hero and keeps the hero on the
// board while it is not away.
class eHerosHall : public eBuilding {
public:
    // Joins its city's list of heroes' halls on a live board.
    eHerosHall(eGameBoard* board, eHeroType heroType, eCityId cityId);
    // Tells the board that the city's hall of this type is gone.
    ~eHerosHall() override;

    eHeroType heroType() const { return mHeroType; }
    // 0 requirements pending, 1 hero summoned and on the way, 2 hero
    // arrived.
    int state() const { return mState; }
    void setState(int s) { mState = s; }
    int arrivalCountdown() const { return mArrivalCountdown; }
    int cultureTime() const { return mCultureTime; }
    int spawnCountdown() const { return mSpawnCountdown; }
    eCharacter* hero() const { return mHero.get(); }
    // The hero is away on a god quest or abroad with the army.
    bool away() const { return mAway; }
    void setAway(bool a) { mAway = a; }

    // The hero leaves on a quest or with an army: the hall marks it away,
    // makes it when it is missing and tells its action to leave the city.
    void sendHeroOnQuest();

private:
    const eHeroType mHeroType;
    int mRequirementsTime = 0;
    int mCultureTime = 0;
    int mPhilosophy = 0;
    int mDrama = 0;
    int mAthletics = 0;
    int mState = 0;
    int mArrivalCountdown = 15000;
    eStdPointer<eCharacter> mHero;
    int mSpawnCountdown = 0;
    bool mAway = false;
    bool mAnnounced = false;
};

// The hall type of a hero: 115 + hero type for heroes 0-6, 122 for any
// other value.
eBuildingType hallTypeFromHeroType(eHeroType heroType);
// The hero of a hall type: 116-122 give heroes 1-7, every other type 0.
eHeroType heroTypeFromHallType(eBuildingType type);
