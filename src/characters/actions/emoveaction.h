#pragma once

#include <memory>

#include "board/eorientation.h"
#include "characters/actions/echaracteraction.h"

class eTile;
class eWalkableObject;
class eObsticleHandler;

// Walks a character one tile at a time: from its position to the border
// of its tile in the chosen direction, over to the neighbour, to that
// tile's centre, then asks nextDirection for the next step. Positions
// inside a tile run from 0 to 1; (0.5, 0.5) is the centre.
class eMoveAction : public eCharacterAction {
public:
    eMoveAction(eCharacter* character, const std::shared_ptr<eWalkableObject>& walkable,
                eActionTypeId type);

    // Walks speed x 0.005 x ms tile units, choosing the next tile at a
    // centre unless held.
    void increment(int ms) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The next step: running (go on, dir holds the direction), finished or
    // failed.
    virtual eCharacterActionState nextDirection(eOrientation& dir) = 0;

    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    const std::shared_ptr<eObsticleHandler>& obsticleHandler() const { return mObsticleHandler; }
    // Consulted when the next tile is refused by the walkable predicate.
    void setObsticleHandler(const std::shared_ptr<eObsticleHandler>& handler);

    eOrientation direction() const { return mDirection; }
    eTile* targetTile() const { return mTargetTile; }
    bool hold() const { return mHold; }
    double startX() const { return mStartX; }
    double startY() const { return mStartY; }
    double targetX() const { return mTargetX; }
    double targetY() const { return mTargetY; }

    // The border point of a tile in a direction: (0.5 + dx/2, 0.5 + dy/2).
    static void exitPoint(eOrientation dir, double& x, double& y);

protected:
    void setHold(bool hold) { mHold = hold; }

private:
    void walk(double d);
    bool chooseNextTile();
    void arrive();
    void lookForFight();

    std::shared_ptr<eWalkableObject> mWalkable;
    eOrientation mDirection = eOrientation::topRight;
    eTile* mTargetTile = nullptr;
    bool mHold = false;
    double mStartX = 0.5;
    double mStartY = 0.5;
    double mTargetX = 0.5;
    double mTargetY = 0.5;
    std::shared_ptr<eObsticleHandler> mObsticleHandler;
};
