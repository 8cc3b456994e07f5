#pragma once

#include <array>
#include <memory>

#include "board/etileintlistmap.h"
#include "characters/actions/emoveaction.h"

// The board time at which a patrol last left a tile in each of the eight
// directions; all 0 when an entry is made.
using eDirectionLastUseTime = std::array<int, 8>;
// Those times per tile, shared by the patrols given the same map.
using eDirectionTimes = eTileIntListMap;

// Patrols, preferring at every junction the exit used least recently
// (action type id 39). Patrols given the same direction map share what
// they have used; a dead end turns the patrol back.
class ePatrolMoveAction : public eMoveAction {
public:
    // The walkable predicate also chooses the candidates; a null map gets
    // a new empty one.
    ePatrolMoveAction(eCharacter* character, bool edgesOnly,
                      const std::shared_ptr<eWalkableObject>& walkable,
                      const std::shared_ptr<eDirectionTimes>& directionTimes);

    eCharacterActionState nextDirection(eOrientation& dir) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    bool edgesOnly() const { return mEdgesOnly; }
    const std::shared_ptr<eWalkableObject>& candidateWalkable() const { return mCandidateWalkable; }
    const std::shared_ptr<eDirectionTimes>& directionTimes() const { return mDirectionTimes; }
    eOrientation lastDirection() const { return mLastDirection; }
    int maxSteps() const { return mMaxSteps; }
    void setMaxSteps(int steps) { mMaxSteps = steps; }
    int steps() const { return mSteps; }

    // The eight times of a tile, made (all 0) when missing; an entry of
    // another length (from a damaged file) is brought to eight.
    static eDirectionLastUseTime& directionTimesOf(eDirectionTimes& times, eTile* tile);

private:
    bool mEdgesOnly = true;
    std::shared_ptr<eWalkableObject> mCandidateWalkable;
    std::shared_ptr<eDirectionTimes> mDirectionTimes;
    eOrientation mLastDirection = eOrientation::topRight;
    int mMaxSteps = 10000;
    int mSteps = 0;
};

// A patrol on roads only over the four edge directions with a new empty
// direction map.
std::shared_ptr<ePatrolMoveAction> makePatrolMoveAction(eCharacter* character);
