#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/emonument.h"
#include "characters/gods/egodtype.h"

class eTile;
class eCharacter;

// The monument of one god (building types 96-109, god = type - 96), built
// from the god's ground plan as a group of temple pieces.
class eSanctuary : public eMonument {
public:
    eSanctuary(eGameBoard* board, eBuildingType type, int width, int height,
               int maxEmployees, eCityId cityId);
    // Leaves its city's sanctuary list.
    ~eSanctuary() override;

    // Completion check after a finished stage; nothing before the
    // sanctuary is complete.
    void partBuilt() override;

    // Building type - 96 for 97-109; 0 (Aphrodite) otherwise.
    eGodType godType() const;

    eCharacter* god() const { return mGod.get(); }
    bool godAway() const { return mGodAway; }
    void setGodAway(bool away) { mGodAway = away; }
    // The ms left until the god is summoned again.
    int arrivalCountdown() const { return mArrivalCountdown; }
    void setArrivalCountdown(int ms) { mArrivalCountdown = ms; }
    bool helpPending() const { return mHelpPending; }
    int retryTime() const { return mRetryTime; }
    int timeSinceHelp() const { return mTimeSinceHelp; }

    // Tiles of the plan's banner-spot temple tiles.
    const std::vector<eTile*>& bannerSpots() const { return mBannerSpots; }
    void addBannerSpot(eTile* tile) { mBannerSpots.push_back(tile); }
    // Tiles of the plan's special cells (kinds 6-10), reserved by
    // placeholders until the sanctuary is complete.
    const std::vector<eTile*>& specialTiles() const { return mSpecialTiles; }
    void addSpecialTile(eTile* tile) { mSpecialTiles.push_back(tile); }

private:
    eStdPointer<eCharacter> mGod;
    bool mGodAway = false;
    int mArrivalCountdown = 0;
    bool mHelpPending = false;
    int mRetryTime = 0;
    int mTimeSinceHelp = 10000000;
    std::vector<eTile*> mBannerSpots;
    std::vector<eTile*> mSpecialTiles;
};

// The sanctuary of type 96-109 with its self reference set; empty for any
// other type. Tesk's sanctuary has 75 jobs, every other one 60.
std::shared_ptr<eSanctuary> createSanctuary(eBuildingType type, int width, int height,
                                            eGameBoard* board, eCityId cityId);

// Marble (0x8000) that founding the sanctuary of a god 0-13 takes from the
// city's storage; 0 for any other value.
int sanctuaryMarbleCost(int god);
