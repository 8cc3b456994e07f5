#pragma once

#include "characters/actions/emoveaction.h"

// Wanders at random near a centre tile for a given time (action type id
// 35): never changes altitude and, once outside the radius, never moves
// farther from the centre. Stops at the first tile centre after its time
// has run out.
class eMoveAroundAction : public eMoveAction {
public:
    eMoveAroundAction(eCharacter* character, int centreX, int centreY,
                      const std::shared_ptr<eWalkableObject>& walkable);

    // time -= ms, then the walk.
    void increment(int ms) override;
    eCharacterActionState nextDirection(eOrientation& dir) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int centreX() const { return mCentreX; }
    int centreY() const { return mCentreY; }
    int radius() const { return mRadius; }
    // The radius divides a random draw (by radius / 2): values below 2 are
    // raised to 2.
    void setRadius(int radius);
    int time() const { return mTime; }
    void setTime(int ms) { mTime = ms; }

    static constexpr int sMinRadius = 2;
    // A centre is a tile of the board; one farther off (in either
    // coordinate) than the board is large comes from a damaged file.
    static bool centreFarOff(const eGameBoard* board, int x, int y);

private:
    int mCentreX = 0;
    int mCentreY = 0;
    int mRadius = 5;
    int mTime = 2147483647;
};
