/*
 * Declares the callbacks that link one step of a god's or monster's behaviour to the next:
 * recovery from a failed patrol, chains of casts, failed walks and finished attacks. They share
 * one shape: the constructor or read() fills the fields, write() stores them and call() acts on
 * them. The acting action or character is held through eStdPointer and checked before use.
 * Callbacks, acts and find-fail functions are held by shared_ptr, which keeps them alive as long
 * as the step that needs them. Tiles are plain pointers that these classes do not delete.
 */
#pragma once

#include <memory>

#include "board/estdpointer.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/echaracteractiontype.h"

class eTile;
class eCharacter;
class eBuilding;
class eGodAct;
class eGodMonsterAction;
class eFindFailFunc;

// A patrol of a god or monster failed (callback 22): it returns to a road
// and patrols again.
class eGMA_patrolFail : public eCharacterActionFunction {
public:
    // Everything but the board has a default, so an object can be made first and filled by read()
    // afterwards.
    eGMA_patrolFail(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                    const std::shared_ptr<eCharacterActionFunction>& callback = nullptr,
                    int ms = 100);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    const std::shared_ptr<eCharacterActionFunction>& callback() const { return mCallback; }
    int ms() const { return mMs; }

private:
    eStdPointer<eGodMonsterAction> mOwner;
    // Not run by this class, only passed on to returnAndPatrol(); null is a possible value, being
    // the default.
    std::shared_ptr<eCharacterActionFunction> mCallback;
    // Time in milliseconds, handed to returnAndPatrol() as it is.
    int mMs;
};

// The return to a road failed (callback 23): the god or monster wanders
// for 15 seconds.
class eGMA_patrolFailFail : public eCharacterActionFunction {
public:
    eGMA_patrolFailFail(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                        const std::shared_ptr<eCharacterActionFunction>& callback = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    const std::shared_ptr<eCharacterActionFunction>& callback() const { return mCallback; }

private:
    eStdPointer<eGodMonsterAction> mOwner;
    // Passed to moveAround() together with the fixed time, which is why this class has no time
    // field.
    std::shared_ptr<eCharacterActionFunction> mCallback;
};

// The return to a road arrived (callback 24): the patrol starts again.
class eGMA_patrolFailFinish : public eCharacterActionFunction {
public:
    eGMA_patrolFailFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                          const std::shared_ptr<eCharacterActionFunction>& callback = nullptr,
                          int ms = 100);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    const std::shared_ptr<eCharacterActionFunction>& callback() const { return mCallback; }
    int ms() const { return mMs; }

private:
    eStdPointer<eGodMonsterAction> mOwner;
    std::shared_ptr<eCharacterActionFunction> mCallback;
    // Time for the restarted patrol; it has to be stored here because call() takes no arguments.
    int mMs;
};

// One cast of a chain ended (callback 25): the next cast of the chain
// starts with one cast fewer.
class eGMA_spawnMultipleMissilesFinish : public eCharacterActionFunction {
public:
    // With the default count of 1 the object stands for the last cast, so call() leads straight to
    // the finish callback.
    explicit eGMA_spawnMultipleMissilesFinish(
            eGameBoard& board, eGodMonsterAction* owner = nullptr,
            eCharacterActionType actionType = eCharacterActionType::none,
            int characterType = 0, int time = 0,
            eTile* tile = nullptr, eCharacter* target = nullptr,
            const std::shared_ptr<eCharacterActionFunction>& playSound = nullptr,
            const std::shared_ptr<eGodAct>& act = nullptr,
            const std::shared_ptr<eCharacterActionFunction>& finish = nullptr,
            int count = 1);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    eCharacterActionType actionType() const { return mActionType; }
    int characterType() const { return mCharacterType; }
    int time() const { return mTime; }
    eTile* tile() const { return mTile; }
    eCharacter* target() const { return mTarget.get(); }
    const std::shared_ptr<eCharacterActionFunction>& playSound() const { return mPlaySound; }
    const std::shared_ptr<eGodAct>& act() const { return mAct; }
    const std::shared_ptr<eCharacterActionFunction>& finish() const { return mFinish; }
    int count() const { return mCount; }

private:
    // Needed to start the next cast; if it is null, call() does nothing.
    eStdPointer<eGodMonsterAction> mOwner;
    eCharacterActionType mActionType;
    int mCharacterType;
    // Length of a single cast, not of the whole chain: spawnMissile sets it as the time of its
    // wait, so three casts of 500 take about 1500 in all.
    int mTime;
    // Fallback aim for when mTarget no longer gives a tile.
    eTile* mTile;
    eStdPointer<eCharacter> mTarget;
    // Passed to the next cast as it is; when it is null, spawnMissile may play the attack sound of
    // the caster's type instead.
    std::shared_ptr<eCharacterActionFunction> mPlaySound;
    // One act object is shared by all casts of the chain, so any state it keeps carries over from
    // one strike to the next.
    std::shared_ptr<eGodAct> mAct;
    // Belongs to the whole chain: it travels from cast to cast and is run once the count is used
    // up.
    std::shared_ptr<eCharacterActionFunction> mFinish;
    // Casts left, counting the one that is just ending; call() lowers it by one and treats values
    // below one as the end.
    int mCount;
};

// A cast ended (callback 26): the act strikes at once when the caster
// stands on the target tile, otherwise a missile carrying it flies there;
// then the finish callback runs.
class eGMA_spawnMissileFinish : public eCharacterActionFunction {
public:
    // The target is a tile and not a character, so the aim is already settled when the object is
    // made.
    explicit eGMA_spawnMissileFinish(
            eGameBoard& board, eCharacter* character = nullptr,
            eCharacterActionType actionType = eCharacterActionType::none,
            int characterType = 0, eTile* target = nullptr,
            const std::shared_ptr<eGodAct>& act = nullptr,
            const std::shared_ptr<eCharacterActionFunction>& finish = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eCharacter* character() const { return mCharacter.get(); }
    eCharacterActionType actionType() const { return mActionType; }
    int characterType() const { return mCharacterType; }
    eTile* target() const { return mTarget; }
    const std::shared_ptr<eGodAct>& act() const { return mAct; }
    const std::shared_ptr<eCharacterActionFunction>& finish() const { return mFinish; }

private:
    // Gives the start tile at the moment the cast ends, so a caster that has moved meanwhile
    // shoots from its new place.
    eStdPointer<eCharacter> mCharacter;
    // Together with the character type it sets the flight height, and both are copied to the
    // missile.
    eCharacterActionType mActionType;
    int mCharacterType;
    eTile* mTarget;
    std::shared_ptr<eGodAct> mAct;
    // In a chain this is the eGMA_spawnMultipleMissilesFinish that starts the next cast; on the
    // last cast it is the finish callback of the chain.
    std::shared_ptr<eCharacterActionFunction> mFinish;
};

// A walk to a target found no path (callback 27): the find-fail function
// decides what happens.
class eGMA_goToTargetFail : public eCharacterActionFunction {
public:
    eGMA_goToTargetFail(eGameBoard& board, eTile* tile = nullptr,
                        const std::shared_ptr<eFindFailFunc>& findFail = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eTile* tile() const { return mTile; }
    const std::shared_ptr<eFindFailFunc>& findFail() const { return mFindFail; }

private:
    // Handed to the find-fail function as its only argument; this class does not check it for
    // null.
    eTile* mTile;
    std::shared_ptr<eFindFailFunc> mFindFail;
};

// A monster's (or god's) attack on a building ended (callback 34): the
// attacker resumes its walk and the building collapses.
class eMA_destroyBuildingFinish : public eCharacterActionFunction {
public:
    // Uses the plain id of this class; the protected constructor is the one for derived classes.
    eMA_destroyBuildingFinish(eGameBoard& board, eGodMonsterAction* owner = nullptr,
                              eBuilding* building = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }
    eBuilding* building() const { return mBuilding.get(); }

protected:
    eMA_destroyBuildingFinish(eGameBoard& board, eActionCallbackId type,
                              eGodMonsterAction* owner, eBuilding* building);

private:
    // Independent of mBuilding: either may be null, and call() still does the other half of its
    // work.
    eStdPointer<eGodMonsterAction> mOwner;
    eStdPointer<eBuilding> mBuilding;
};

// A monster's range attack ended (callback 35): it resumes its walk.
class eMA_lookForRangeActionFinishAttack : public eCharacterActionFunction {
public:
    explicit eMA_lookForRangeActionFinishAttack(eGameBoard& board,
                                                eGodMonsterAction* owner = nullptr);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    void call() override;

    eGodMonsterAction* owner() const { return mOwner.get(); }

protected:
    // Lets a derived class keep this behaviour under its own callback id.
    eMA_lookForRangeActionFinishAttack(eGameBoard& board, eActionCallbackId type,
                                       eGodMonsterAction* owner);

private:
    eStdPointer<eGodMonsterAction> mOwner;
};
