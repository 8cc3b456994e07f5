#pragma once

#include <deque>

#include "board/estdpointer.h"
#include "characters/actions/emoveaction.h"

// Follows another character along the tiles it left behind, distance
// trail entries behind it (action type id 10, or 48 for the recruiting
// follower). Stands still while the followed character stands; when that
// one is gone or down, walks out the rest of the trail and finishes.
class eFollowAction : public eMoveAction {
public:
    // A tile the followed character stood on and the direction in which
    // it left it.
    struct eTrailEntry {
        eTile* tile = nullptr;
        eOrientation direction = eOrientation::topRight;
    };

    // Walks every tile (walkable kind 13). With a followed character the
    // follower takes its speed and stands (action type 1).
    eFollowAction(eCharacter* followed, eCharacter* character,
                  eActionTypeId type = eActionTypeId::followAction);

    void increment(int ms) override;
    eCharacterActionState nextDirection(eOrientation& dir) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eCharacter* followed() const { return mFollowed.get(); }
    const std::deque<eTrailEntry>& trail() const { return mTrail; }
    bool resume() const { return mResume; }
    // Makes the follower close up to the followed character.
    void setResume(bool r) { mResume = r; }
    int distance() const { return mDistance; }
    void setDistance(int d) { mDistance = d; }

    // The direction from one tile to another by the signs of dx and dy.
    static eOrientation directionTowards(const eTile* from, const eTile* to);

private:
    void recordTrail(eCharacter* followed, eTile* t);

    eStdPointer<eCharacter> mFollowed;
    std::deque<eTrailEntry> mTrail;
    bool mResume = false;
    int mDistance = 1;
};
