/*
 * Turns a callback id into a new, empty callback object of the class that belongs to that id,
 * ready for its read() to fill from a saved stream. In the character callbacks the work is split
 * like this: the factory supplies board and type, read() takes in plain values and registers the
 * references, and the references are filled once the whole input is read. Until then such a
 * callback holds no character and calling it does nothing. The function keeps no state, so two
 * calls with the same id give two independent objects.
 */
#include "characters/actions/echaracteractionfunction.h"

#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/eartisanactioncallbacks.h"
#include "characters/actions/ecarttransporteractioncallbacks.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/ecollectresourceactioncallbacks.h"
#include "characters/actions/efirefighteractioncallbacks.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/egroweractioncallbacks.h"
#include "characters/actions/eheroactioncallbacks.h"
#include "characters/actions/epatrolactioncallbacks.h"
#include "characters/actions/ereplacecattleactioncallbacks.h"
#include "characters/actions/esettleractioncallbacks.h"
#include "characters/actions/eshepherdactioncallbacks.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/actions/etraderactioncallbacks.h"

// Each id gives the empty callback of its class: no references, the
// defaults of its constructor.
std::shared_ptr<eCharacterActionFunction> createCharacterActionFunction(
        eGameBoard& board, eActionCallbackId id) {
    using T = eActionCallbackId;
    // The id has to lead to the class whose write() produced the data, because the fields differ:
    // eChar_fightFinish reads one character reference, eChar_killWithCorpseFinish a bool and then
    // the reference. With those two swapped, the rest of the stream would be read out of step. The
    // switch has no default label, so a compiler that warns about unhandled enum values can point
    // out an id without a case.
    switch(id) {
    // Shared ownership is needed here: the reference readers in echaractercallbacks.h take
    // weak_from_this() of the callback, which is only usable once a shared_ptr owns the object.
    // Without an owner the weak pointer would count as expired and the references would stay
    // empty.
    case T::AWC_goBackFail: return std::make_shared<eAWC_goBackFail>(board);
    case T::AWC_goBackFinish: return std::make_shared<eAWC_goBackFinish>(board);
    case T::AA_patrolFail: return std::make_shared<eAA_patrolFail>(board);
    case T::AA_patrolFinish: return std::make_shared<eAA_patrolFinish>(board);
    case T::ArtA_buildFinish: return std::make_shared<eArtA_buildFinish>(board);
    case T::ArtA_buildDelete: return std::make_shared<eArtA_buildDelete>(board);
    case T::CTA_findTargetFinish: return std::make_shared<eCTA_findTargetFinish>(board);
    case T::CTA_waitOutsideFinish: return std::make_shared<eCTA_waitOutsideFinish>(board);
    case T::CTA_spreadFinish: return std::make_shared<eCTA_spreadFinish>(board);
    // eCollectResourceAction::collectTile builds this one with a tile and the collecting action;
    // here it gets the board alone.
    case T::CRA_collectFinish: return std::make_shared<eCRA_collectFinish>(board);
    case T::CRA_collectFail: return std::make_shared<eCRA_collectFail>(board);
    case T::CRA_callCollectedActionFinish:
        return std::make_shared<eCRA_callCollectedActionFinish>(board);
    case T::FFA_lookForFireFail: return std::make_shared<eFFA_lookForFireFail>(board);
    case T::FFA_putOutFireFinish: return std::make_shared<eFFA_putOutFireFinish>(board);
    case T::GA_lookForSoldierAttackFinish:
        return std::make_shared<eGA_lookForSoldierAttackFinish>(board);
    case T::GA_lookForRangeActionFinish:
        return std::make_shared<eGA_lookForRangeActionFinish>(board);
    case T::GA_teleportFinish: return std::make_shared<eGA_teleportFinish>(board);
    case T::GA_hermesRunFinish: return std::make_shared<eGA_hermesRunFinish>(board);
    case T::GA_spawnGodMissilePlaySound:
        return std::make_shared<eGA_spawnGodMissilePlaySound>(board);
    case T::GAA_loserDisappearFinish:
        return std::make_shared<eGAA_loserDisappearFinish>(board);
    case T::GAA_fightFinish: return std::make_shared<eGAA_fightFinish>(board);
    case T::GAA_destroyBuildingFinish:
        return std::make_shared<eGAA_destroyBuildingFinish>(board);
    case T::GMA_patrolFail: return std::make_shared<eGMA_patrolFail>(board);
    case T::GMA_patrolFailFail: return std::make_shared<eGMA_patrolFailFail>(board);
    case T::GMA_patrolFailFinish: return std::make_shared<eGMA_patrolFailFinish>(board);
    case T::GMA_spawnMultipleMissilesFinish:
        return std::make_shared<eGMA_spawnMultipleMissilesFinish>(board);
    case T::GMA_spawnMissileFinish: return std::make_shared<eGMA_spawnMissileFinish>(board);
    case T::GMA_goToTargetFail: return std::make_shared<eGMA_goToTargetFail>(board);
    case T::GRA_workOnDecisionFinish:
        return std::make_shared<eGRA_workOnDecisionFinish>(board);
    case T::GRA_workOnDecisionDeleteFail:
        return std::make_shared<eGRA_workOnDecisionDeleteFail>(board);
    // The helper's character parameter defaults to null, so this is as empty as the objects made
    // directly; its call() skips a null character.
    case T::KillCharacterFinishFail: return makeKillCharacterFinishFail(board);
    case T::HA_patrolFail: return std::make_shared<eHA_patrolFail>(board);
    case T::HA_huntMonsterFinish: return std::make_shared<eHA_huntMonsterFinish>(board);
    case T::HA_fightMonsterDie: return std::make_shared<eHA_fightMonsterDie>(board);
    case T::MA_destroyBuildingFinish:
        return std::make_shared<eMA_destroyBuildingFinish>(board);
    case T::MA_lookForRangeActionFinishAttack:
        return std::make_shared<eMA_lookForRangeActionFinishAttack>(board);
    case T::PA_patrolFail: return std::make_shared<ePA_patrolFail>(board);
    case T::PA_patrolFinish: return std::make_shared<ePA_patrolFinish>(board);
    case T::SA_findHouseFail: return std::make_shared<eSA_findHouseFail>(board);
    case T::SA_findHouseFinish: return std::make_shared<eSA_findHouseFinish>(board);
    case T::SA_collectDecisionFinish:
        return std::make_shared<eSA_collectDecisionFinish>(board);
    case T::SA_collectDecisionDeleteFail:
        return std::make_shared<eSA_collectDecisionDeleteFail>(board);
    case T::SA_groomDecisionFinish: return std::make_shared<eSA_groomDecisionFinish>(board);
    case T::SA_groomDecisionDeleteFail:
        return std::make_shared<eSA_groomDecisionDeleteFail>(board);
    case T::SA_goToFinish: return std::make_shared<eSA_goToFinish>(board);
    case T::SA_goHomeFinish: return std::make_shared<eSA_goHomeFinish>(board);
    case T::SA_waitAndGoHomeFinish: return std::make_shared<eSA_waitAndGoHomeFinish>(board);
    case T::TA_tradeFail: return std::make_shared<eTA_tradeFail>(board);
    case T::TA_tradeFinish: return std::make_shared<eTA_tradeFinish>(board);
    case T::TA_goToTradePostFinish: return std::make_shared<eTA_goToTradePostFinish>(board);
    case T::PT_spawnGetActorFinish: return std::make_shared<ePT_spawnGetActorFinish>(board);
    case T::Char_fightFinish: return std::make_shared<eChar_fightFinish>(board);
    // Starts with the corpse flag false and no character, until read() restores both.
    case T::Char_killWithCorpseFinish:
        return std::make_shared<eChar_killWithCorpseFinish>(board);
    // This class saves nothing beyond its type, so the object is complete as soon as it is made.
    case T::SS_spawnFinish: return std::make_shared<eSS_spawnFinish>(board);
    case T::THA_killFinish: return std::make_shared<eTHA_killFinish>(board);
    case T::RC_finishAction: return std::make_shared<eRC_finishAction>(board);
    case T::RC_finishWalkingAction: return std::make_shared<eRC_finishWalkingAction>(board);
    case T::HA_waitAndGoToHallFinish:
        return std::make_shared<eHA_waitAndGoToHallFinish>(board);
    case T::GWA_huntMonsterFinish: return std::make_shared<eGWA_huntMonsterFinish>(board);
    case T::EnemyBoatFinish: return std::make_shared<eEnemyBoatFinish>(board);
    }
    // Reached for an id value that no case names, such as a number cast to the enum that matches
    // no enumerator. The caller gets an empty pointer and has to check it before use.
    return nullptr;
}
