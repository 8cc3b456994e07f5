#pragma once

#include <array>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"
#include "buildings/military/eherorequirement.h"

class eCharacter;
enum class eHeroType;

// The hall of a hero (types 115-122, 4 x 4 tiles): it measures the hero's
// requirements, lets the player summon the hero and keeps the hero on the
// board while it is not away.
class eHerosHall : public eBuilding {
public:
    // Loads the hall sheets; joins its city's list of heroes' halls on a
    // live board; builds and measures the requirements; starts in state 2
    // when the city's hero has come before. A hero type outside 0-7 makes
    // Theseus's hall (type 122).
    eHerosHall(eGameBoard* board, eHeroType heroType, eCityId cityId);
    // Tells the board that the city's hall of this type is gone, leaves the
    // city's list and takes a hero still on the board off it.
    ~eHerosHall() override;

    // The hall sprite, the Atlantean one for an Atlantean hall.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The hero's picture at (0, -1.5), aligned to its bottom.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Requirements every 10 s while pending, culture decay, the hero's
    // arrival and its remaking after it left the board.
    void timeChanged(int ms) override;
    // Maintenance as any building; philosophy, drama and athletics (3-5)
    // fill the culture counters up to 8; nothing else is taken.
    int provide(int kind, int amount) override;
    // After the building record: state, arrivalCountdown, the three
    // culture counters, cultureTime, away, spawnCountdown, the hero's
    // io-id. A state outside 0-2 fails the read.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Measures every requirement; the first time all are met the city's
    // player is told (two texts).
    void updateRequirements();
    // Measures one requirement of this hall into its current value.
    void updateRequirement(eHeroRequirement& r) const;
    // Every requirement is met (an empty list counts as met).
    bool requirementsMet() const;
    // The player calls the hero: state 1, arriving after
    // "heros_hall_arrival_period_i".
    void summonHero();
    // A new hero of the hall on the road nearest the hall (the previous
    // one leaves the board), with a hero action; none when no tile is
    // found.
    eCharacter* spawnHero();
    // The hero leaves on a quest or with an army: the hall marks it away,
    // makes it when it is missing and tells its action to leave the city.
    void sendHeroOnQuest();

    eHeroType heroType() const { return mHeroType; }
    // 0 requirements pending, 1 hero summoned and on the way, 2 hero
    // arrived.
    int state() const { return mState; }
    void setState(int s) { mState = s; }
    int requirementsTime() const { return mRequirementsTime; }
    const std::vector<eHeroRequirement>& requirements() const { return mRequirements; }
    int cultureTime() const { return mCultureTime; }
    // Philosophy, drama and athletics, 0-8 each.
    const std::array<int, 3>& culture() const { return mCulture; }
    int arrivalCountdown() const { return mArrivalCountdown; }
    int spawnCountdown() const { return mSpawnCountdown; }
    eCharacter* hero() const { return mHero.get(); }
    // The hero is away on a god quest or abroad with the army.
    bool away() const { return mAway; }
    void setAway(bool a) { mAway = a; }
    bool announced() const { return mAnnounced; }

private:
    // The hero exists and stands on the board.
    bool heroOnBoard() const;

    const eHeroType mHeroType;
    int mRequirementsTime = 0;
    std::vector<eHeroRequirement> mRequirements;
    int mCultureTime = 0;
    std::array<int, 3> mCulture{0, 0, 0};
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
// The index of a hero's announcement (text 19/234 + index): Achilles 0,
// Hercules 1, Jason 2, Odysseus 3, Perseus 4, Theseus 5, Atalanta 6,
// Bellerophon 7.
int heroAnnouncementIndex(eHeroType heroType);
// The index of a hero's picture over the hall: Achilles 0, Hercules 1,
// Jason 2, Odysseus 3, Perseus 4, Theseus 5, Bellerophon 6, Atalanta 7.
int heroHallOverlayIndex(eHeroType heroType);
