#pragma once

#include <memory>

class eGameBoard;
class eReadStream;
class eWriteStream;
class eMoveToAction;

// The saved number of each callback class, written in front of its fields.
enum class eActionCallbackId {
    AWC_goBackFail = 0,
    AWC_goBackFinish = 1,
    AA_patrolFail = 2,
    AA_patrolFinish = 3,
    ArtA_buildFinish = 4,
    ArtA_buildDelete = 5,
    CTA_findTargetFinish = 6,
    CTA_waitOutsideFinish = 7,
    CTA_spreadFinish = 8,
    CRA_collectFinish = 9,
    CRA_collectFail = 10,
    CRA_callCollectedActionFinish = 11,
    FFA_lookForFireFail = 12,
    FFA_putOutFireFinish = 13,
    GA_lookForSoldierAttackFinish = 14,
    GA_lookForRangeActionFinish = 15,
    GA_teleportFinish = 16,
    GA_hermesRunFinish = 17,
    GA_spawnGodMissilePlaySound = 18,
    GAA_loserDisappearFinish = 19,
    GAA_fightFinish = 20,
    GAA_destroyBuildingFinish = 21,
    GMA_patrolFail = 22,
    GMA_patrolFailFail = 23,
    GMA_patrolFailFinish = 24,
    GMA_spawnMultipleMissilesFinish = 25,
    GMA_spawnMissileFinish = 26,
    GMA_goToTargetFail = 27,
    GRA_workOnDecisionFinish = 28,
    GRA_workOnDecisionDeleteFail = 29,
    KillCharacterFinishFail = 30,
    HA_patrolFail = 31,
    HA_huntMonsterFinish = 32,
    HA_fightMonsterDie = 33,
    MA_destroyBuildingFinish = 34,
    MA_lookForRangeActionFinishAttack = 35,
    PA_patrolFail = 36,
    PA_patrolFinish = 37,
    SA_findHouseFail = 38,
    SA_findHouseFinish = 39,
    SA_collectDecisionFinish = 40,
    SA_collectDecisionDeleteFail = 41,
    SA_groomDecisionFinish = 42,
    SA_groomDecisionDeleteFail = 43,
    SA_goToFinish = 44,
    SA_goHomeFinish = 45,
    SA_waitAndGoHomeFinish = 46,
    TA_tradeFail = 47,
    TA_tradeFinish = 48,
    TA_goToTradePostFinish = 49,
    PT_spawnGetActorFinish = 50,
    Char_fightFinish = 51,
    Char_killWithCorpseFinish = 52,
    SS_spawnFinish = 53,
    THA_killFinish = 54,
    RC_finishAction = 55,
    RC_finishWalkingAction = 56,
    HA_waitAndGoToHallFinish = 57,
    GWA_huntMonsterFinish = 58,
    EnemyBoatFinish = 59
};

// A saved continuation that an action hands to its sub-action as its
// finish, fail or delete callback. It refers to the objects it acts on
// through weak references and does nothing for a target that is gone.
// Always created and held through shared pointers, so that the setters of
// its references (run after a whole load) can tell whether it still exists.
class eCharacterActionFunction
    : public std::enable_shared_from_this<eCharacterActionFunction> {
public:
    eCharacterActionFunction(eGameBoard& board, eActionCallbackId type)
        : mBoard(&board), mType(type) {}
    virtual ~eCharacterActionFunction() = default;

    eCharacterActionFunction(const eCharacterActionFunction&) = delete;
    eCharacterActionFunction& operator=(const eCharacterActionFunction&) = delete;

    // The fields that follow the type id in the saved form (none here).
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;
    virtual void call() = 0;
    // A path search is not saved: a move-to action loaded while its search
    // ran asks the callbacks it was given to queue the same search again.
    // The callbacks that know the search's target do so and answer true.
    virtual bool requeueSearch(eMoveToAction& move) {
        (void)move;
        return false;
    }

    eGameBoard& board() const { return *mBoard; }
    eActionCallbackId type() const { return mType; }

private:
    eGameBoard* const mBoard;
    const eActionCallbackId mType;
};

// The empty callback of a saved type id, ready to read its fields; null for
// an id whose class does not exist.
std::shared_ptr<eCharacterActionFunction> createCharacterActionFunction(
        eGameBoard& board, eActionCallbackId id);
