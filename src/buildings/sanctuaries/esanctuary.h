#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/emonument.h"
#include "characters/gods/egodtype.h"

class eTile;
class eCharacter;
enum class eActionTypeId;

// The monument of one god (building types 96-109, god = type - 96), built
// from the god's ground plan as a group of temple pieces. Once complete it
// turns its special tiles into the god's gift, keeps the god in its city,
// asks it for help and can send it against an enemy city.
class eSanctuary : public eMonument {
public:
    eSanctuary(eGameBoard* board, eBuildingType type, int width, int height,
               int maxEmployees, eCityId cityId);
    // Leaves its city's sanctuary list.
    ~eSanctuary() override;

    // The time since help grows; the cart is kept; an absent god of a
    // complete sanctuary is called once the countdown runs out; a pending
    // help request is retried every second.
    void timeChanged(int ms) override;
    // Computer-run cities only: now and then asks for help, else sends the
    // god against the first enemy city that no god attacks yet.
    void nextMonth() override;
    // Sacred trees and placeholders on the special tiles go (the ore and
    // fertile land stay), then the monument's erase.
    void erase() override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The completion, once: the gifts on the special tiles, Demeter's ring
    // of fertile land and the message. Nothing before progress reaches 100.
    void partBuilt() override;

    // Building type - 96 for 97-109; 0 (Aphrodite) otherwise.
    eGodType godType() const;

    // A new god on a road tile next to the centre, worshipped and owned by
    // this city; null (and no god) when there is no such tile.
    eCharacter* spawnGod();
    // spawnGod with the worshipped god's action; the next call comes 5,000
    // ms later at the earliest.
    void summonGod();
    // The god helps now (true), or reason says why not: 0 too soon, 1 no
    // need (the request is retried), 2 the god cannot come. The god-away
    // flag is the caller's to test.
    bool askForHelp(int& reason);
    // Whether the city needs this sanctuary's god's help now; a city or
    // player that does not exist needs nothing.
    bool helpNeeded() const;
    // Sends the god against the city; reason 0 when refused (the god is
    // away, either timer is short, or the city has no board player).
    bool helpAttack(eCityId target, int& reason);
    // The lower of the player's and the sanctuary's help attack timers over
    // their periods; 1 or more means ready. 0 for a city without player.
    double helpAttackReadiness() const;
    // A sacred olive tree (0), vine (1) or orange tree (2) on the tile.
    void plantResource(int kind, eTile* tile);

    eCharacter* god() const { return mGod.get(); }
    bool godAway() const { return mGodAway; }
    void setGodAway(bool away) { mGodAway = away; }
    // The ms left until the god is summoned again.
    int arrivalCountdown() const { return mArrivalCountdown; }
    void setArrivalCountdown(int ms) { mArrivalCountdown = ms; }
    bool helpPending() const { return mHelpPending; }
    int retryTime() const { return mRetryTime; }
    int timeSinceHelp() const { return mTimeSinceHelp; }
    void setTimeSinceHelp(int ms) { mTimeSinceHelp = ms; }
    // Whether the completion steps have run.
    bool completed() const { return mCompleted; }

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
    // Not saved: set on load when the sanctuary is complete.
    bool mCompleted = false;
    // Not saved: ms left before a god that found no tile is looked for again.
    int mSpawnSearchWait = 0;
};

// The sanctuary of type 96-109 with its self reference set; empty for any
// other type. Tesk's sanctuary has 75 jobs, every other one 60.
std::shared_ptr<eSanctuary> createSanctuary(eBuildingType type, int width, int height,
                                            eGameBoard* board, eCityId cityId);

// The help action of the god's help (help action ids 14-27 follow their
// own order, not the gods'); Aphrodite's for values outside 0-13.
eActionTypeId godHelpActionType(eGodType god);

// Marble (0x8000) that founding the sanctuary of a god 0-13 takes from the
// city's storage; 0 for any other value.
int sanctuaryMarbleCost(int god);
