#pragma once

#include "board/estdpointer.h"
#include "characters/actions/ecomplexaction.h"

class eTile;

// A tower's archer (action type id 1): he patrols the walls and towers
// (walkable kind 7) and shoots at enemy soldiers within "wall_archer_range_i"
// in bouts of at most 1,000 ms. The action ends with its patrol, and the
// archer with it.
class eArcherAction : public eComplexAction {
public:
    explicit eArcherAction(eCharacter* character);

    // The bout, else the search every 500 ms, else the patrol.
    void increment(int ms) override;
    // Action type 3 and a patrol over walls and towers whose end, either
    // way, ends this action.
    bool decide() override;
    // After the complex action's body: missile time, search time, bout
    // time, attacking, the target's io-id.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int missileTime() const { return mMissileTime; }
    int searchTime() const { return mSearchTime; }
    int boutTime() const { return mBoutTime; }
    bool attacking() const { return mAttacking; }
    eCharacter* target() const { return mTarget.get(); }

private:
    int mMissileTime = 0;
    int mSearchTime = 0;
    int mBoutTime = 0;
    bool mAttacking = false;
    eStdPointer<eCharacter> mTarget;
};

// One step of a bout of arrows, shared by towers and their archers: every
// 200 ms of the missile time an arrow flies from (fromX, fromY) at
// fromHeight to the target's tile (height 0.5, arc 2.0), with the archer's
// attack sound when the board hears soundTile; the target, while alive,
// takes ms x attack. True when the bout has ended: the target has gone,
// died or been fought for more than 1,000 ms; the caller then clears it.
bool archerBoutStep(eGameBoard* board, int ms, int range, double attack, int fromX, int fromY,
                    double fromHeight, eTile* soundTile, int& missileTime, int& boutTime,
                    eCharacter* target);

// Whether a living character of an enemy team that is a soldier (types
// 44-74) or, with boats set, a war boat (121, 122) is anywhere on the
// board: read from the board's short list of those types, before any tile.
bool anyArcherTarget(eGameBoard& board, int team, bool boats);

// The first living character of an enemy team on the tiles (x + dx, y +
// dy), dx and then dy from -range to range, that is a soldier (types
// 44-74) or, with boats set, a war boat (121, 122); null when none.
eCharacter* archerTargetAround(eGameBoard* board, int x, int y, int range, int team,
                               bool boats);
