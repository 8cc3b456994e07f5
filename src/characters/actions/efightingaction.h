#pragma once

#include <functional>
#include <memory>

#include "board/eorientation.h"
#include "board/estdpointer.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/echaracteractiontype.h"

class eBuilding;
class eTile;
class eObsticleHandler;

// Base of the behaviours of characters that fight as soldiers (soldiers
// and war boats). The concrete action runs the fight step first on every
// increment: it finds enemy fighters and buildings around the fighter,
// fights them in melee or at range, and walks towards enemies seen a
// little beyond its range. At most one target is set.
class eFightingAction : public eComplexAction {
public:
    // Every timer 0, saved action type 1, both flags false, no targets.
    eFightingAction(eCharacter* character, eActionTypeId type);

    // The complex action's body, then the angle, the five timers, the
    // attacking flag, both targets' numbers (-1 for none), the saved action
    // type and the chase-while-walking flag.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Sends the fighter back to its home building (or off the board).
    virtual void goHome() = 0;
    // Sends the fighter off the board on an expedition.
    virtual void goAbroad() = 0;
    // The handler a fighter's walks in enemy land get; none here.
    virtual std::shared_ptr<eObsticleHandler> obstacleHandler();

    // The fight step of one increment. 0: the fighter is dead, dying or on
    // no tile; 1: it fights (or has just set off towards an enemy) and the
    // caller does nothing more; 2: nothing to fight.
    int fightTick(int ms);
    // Starts a bout against the character: action type 4 (melee) or 5
    // (ranged), turned towards it.
    void attackCharacter(eCharacter* target, bool ranged);
    // Starts attacking the building on the tile; false when there is none,
    // it is no enemy's or of a type never attacked.
    bool attackBuilding(eTile* tile, bool ranged);

    // Walks the fighter to any tile within distance of (x, y) on both axes;
    // nothing when it already stands there. It stands ready (action type
    // 1) when the walk ends; onFound runs after it starts walking (action
    // type 3), onNotFound when there is no path.
    void goTo(int x, int y, int distance, const std::function<void()>& onNotFound = {},
              const std::function<void()>& onFound = {});
    // A comrade hit from afar calls: unless attacking, and unless walking
    // somewhere without the chase-while-walking flag, the fighter walks to
    // (x, y) (the flag is cleared).
    void comeToHelp(int x, int y);
    // Hidden (action type 0), the fighter waits ms milliseconds and then
    // goes home.
    void waitAndGoHome(int ms);

    double attackAngle() const { return mAttackAngle; }
    int missileTime() const { return mMissileTime; }
    int rangeSearchTime() const { return mRangeSearchTime; }
    int buildingSearchTime() const { return mBuildingSearchTime; }
    int chaseSearchTime() const { return mChaseSearchTime; }
    int boutTime() const { return mBoutTime; }
    bool attacking() const { return mAttacking; }
    eCharacterActionType savedActionType() const { return mSavedActionType; }
    bool chaseWhileWalking() const { return mChaseWhileWalking; }
    void setChaseWhileWalking(bool c) { mChaseWhileWalking = c; }
    eCharacter* targetFighter() const { return mTargetFighter.get(); }
    eBuilding* targetBuilding() const { return mTargetBuilding.get(); }

private:
    // Ends the bout: no target, both searches due at once, the saved
    // action type back.
    void endAttack();
    // Stores the angle from the fighter's position to (x, y) and turns the
    // fighter that way.
    void turnTowards(double x, double y);
    // Launches the fighter's visible missile at the current target.
    void launchMissile(int px, int py);

    double mAttackAngle = 0.;
    int mMissileTime = 0;
    int mRangeSearchTime = 0;
    int mBuildingSearchTime = 0;
    int mChaseSearchTime = 0;
    int mBoutTime = 0;
    eCharacterActionType mSavedActionType = eCharacterActionType::stand;
    bool mAttacking = false;
    bool mChaseWhileWalking = false;
    eStdPointer<eCharacter> mTargetFighter;
    eStdPointer<eBuilding> mTargetBuilding;
};
