#pragma once

#include <cstdint>
#include <memory>

#include "board/estdpointer.h"
#include "board/estdselfref.h"

class eCharacter;
class eGameBoard;
class eReadStream;
class eWriteStream;
class eCharacterActionFunction;

// The saved number of each action class, written in front of its body.
enum class eActionTypeId {
    animalAction = 0,
    archerAction = 1,
    artisanAction = 2,
    buildAction = 3,
    cartTransporterAction = 4,
    collectAction = 5,
    collectResourceAction = 6,
    dieAction = 7,
    fightAction = 8,
    fireFighterAction = 9,
    followAction = 10,
    godAttackAction = 11,
    godVisitAction = 12,
    godWorshippedAction = 13,
    aphroditeHelpAction = 14,
    apolloHelpAction = 15,
    aresHelpAction = 16,
    artemisHelpAction = 17,
    athenaHelpAction = 18,
    atlasHelpAction = 19,
    demeterHelpAction = 20,
    dionysusHelpAction = 21,
    hadesHelpAction = 22,
    heraHelpAction = 23,
    hephaestusHelpAction = 24,
    hermesHelpAction = 25,
    koralithHelpAction = 26,
    teskHelpAction = 27,
    godMonsterActionInd = 28,
    growerAction = 29,
    heroAction = 30,
    takeCattleAction = 31,
    replaceCattleAction = 32,
    huntAction = 33,
    monsterAction = 34,
    moveAroundAction = 35,
    movePathAction = 36,
    moveToAction = 37,
    patrolAction = 38,
    patrolMoveAction = 39,
    settlerAction = 40,
    shepherdAction = 41,
    soldierAction = 42,
    traderAction = 43,
    waitAction = 44,
    sickDisgruntledAction = 45,
    defendCityAction = 46,
    attackCityAction = 47,
    dionysusFollowAction = 48,
    triremeAction = 49,
    wolfAction = 50
};

// How an action stands: only running actions are advanced.
enum class eCharacterActionState { running = 0, finished = 1, failed = 2 };

// Base of the behaviour that drives a character. An action is advanced by
// elapsed milliseconds while it runs and ends, through setState, finished
// or failed; the matching callback then runs (once). An action destroyed
// while still running runs its delete callback. Every live action is in
// its board's action registry. Made only through makeSelfRef.
class eCharacterAction : public eStdSelfRef {
public:
    // Joins the board's action list (the character's board). The action
    // refers to its character weakly, so the character must have been made
    // by its maker (its self reference set).
    eCharacterAction(eCharacter* character, eActionTypeId type);
    // Leaves the board's action list; runs the delete callback when the
    // action is still running.
    ~eCharacterAction() override;

    eCharacterAction(const eCharacterAction&) = delete;
    eCharacterAction& operator=(const eCharacterAction&) = delete;

    virtual void increment(int ms) = 0;
    // io-id, state and the three callbacks; subclasses append their fields.
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    // The driven character; null once it no longer exists.
    eCharacter* character() const { return mCharacter.get(); }
    eGameBoard* board() const { return mBoard; }
    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    eActionTypeId type() const { return mType; }
    eCharacterActionState state() const { return mState; }
    bool running() const { return mState == eCharacterActionState::running; }
    // Kept by the board's list of actions.
    uint64_t& boardListKey() { return mBoardListKey; }
    // An eComplexAction: the board's tick reads its sub-action ahead
    // without a call on the cold object.
    bool complex() const { return mComplex; }

    // Stores a new state; when it differs, an end state runs its callback
    // (finish or fail) afterwards, each at most once in the action's life.
    void setState(eCharacterActionState state);

    const std::shared_ptr<eCharacterActionFunction>& finishAction() const { return mFinishAction; }
    const std::shared_ptr<eCharacterActionFunction>& failAction() const { return mFailAction; }
    const std::shared_ptr<eCharacterActionFunction>& deleteAction() const { return mDeleteAction; }
    void setFinishAction(const std::shared_ptr<eCharacterActionFunction>& f) { mFinishAction = f; }
    void setFailAction(const std::shared_ptr<eCharacterActionFunction>& f) { mFailAction = f; }
    void setDeleteAction(const std::shared_ptr<eCharacterActionFunction>& f) { mDeleteAction = f; }

protected:
    void setComplex() { mComplex = true; }

private:
    // The state first: every tick reads it, next to the object's start and
    // its reference counts.
    const eActionTypeId mType;
    eCharacterActionState mState = eCharacterActionState::running;
    bool mFinishCalled = false;
    bool mFailCalled = false;
    bool mComplex = false;
    eGameBoard* const mBoard;
    eStdPointer<eCharacter> mCharacter;
    int mIoId = -1;
    uint64_t mBoardListKey = 0;
    std::shared_ptr<eCharacterActionFunction> mFinishAction;
    std::shared_ptr<eCharacterActionFunction> mFailAction;
    std::shared_ptr<eCharacterActionFunction> mDeleteAction;
};

// The empty action of a saved type id for the character, made with its
// maker and ready to read its body; null for an id outside 0-50 and for the
// ids whose class does not exist.
std::shared_ptr<eCharacterAction> createCharacterAction(eCharacter* character,
                                                        eActionTypeId type);

// An action saved inside another object: a present byte, then the int32
// type id and the action's body.
void writeCharacterAction(eWriteStream& dst, const eCharacterAction* action);
// Reads what writeCharacterAction wrote, the action made for the character
// through the factory. Null when the present byte is 0; an id the factory
// does not know fails the stream and gives null, as does any failure
// while the body is read.
std::shared_ptr<eCharacterAction> readCharacterAction(eReadStream& src,
                                                      eCharacter* character);
