#pragma once

#include <functional>
#include <memory>

#include "board/ecityid.h"
#include "characters/actions/efightingaction.h"

class eBuilding;

// The behaviour of every soldier of a banner (action type id 42): it fights
// whatever the fight step finds and otherwise sees to its place under its
// banner, walking there and standing ready.
class eSoldierAction : public eFightingAction {
public:
    // Place timer 0, not marching.
    explicit eSoldierAction(eCharacter* character);

    // Marching with a running sub-action: only the walk. Otherwise the fight step
    // first; with nothing to fight, a soldier without a sub-action checks
    // its place every 1,000 ms (500 ms after a path was found, 5,000 ms
    // after a search failed), then the sub-action advances.
    void increment(int ms) override;
    // The fighting body, then the marching flag.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // Nothing to decide: the place checks drive the soldier.
    bool decide() override;
    // Walks into a home building of its kind and leaves the board there;
    // without one it leaves at once.
    void goHome() override;
    // Walks off the board: to the first exit point of its current city, or
    // to the nearest edge of the city's land when there is none.
    void goAbroad() override;
    // A soldier handler bound to this action.
    std::shared_ptr<eObsticleHandler> obstacleHandler() override;

    // Sends the soldier to its place under its banner; on its place it
    // drops its sub-action and stands ready (action type 1). Nothing
    // without a banner or a place.
    void goToBanner(const std::function<void()>& onNotFound = {},
                    const std::function<void()>& onFound = {});

    int placeTimer() const { return mPlaceTimer; }
    bool marching() const { return mMarching; }
    void setMarching(bool m) { mMarching = m; }

private:
    int mPlaceTimer = 0;
    bool mMarching = false;
};

// The building a soldier of a type comes from and goes back to, drawn from
// a shuffled copy of the city's buildings: rock throwers (44, 49) from
// common houses above level 1, hoplites (45, 47) from elite housing above
// level 1, horsemen (46, 48) from elite housing above level 3, amazons (50)
// and Ares warriors (51) from a finished temple of their god's sanctuary.
// None for any other type, or when the city has no such building.
eBuilding* findSoldierHome(int soldierType, eCityId cityId, eGameBoard* board);
