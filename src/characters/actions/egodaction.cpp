/*
 * Cast times, target searches and walks shared by the actions that drive a god. The centre is
 * lookForRangeAction(): fed with elapsed ms, it advances a timer the caller owns, searches when
 * the period has passed and, on a find, saves the current walk and starts one or more casts. The
 * blessing and soldier searches are that same routine with their own act, pose and sound. The god
 * type, fixed at construction from the character type, picks the cast times and the sanctuary.
 */
#include "characters/actions/egodaction.h"

#include <string>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"

namespace {
// The result stays within 0-13, the range of the cast time tables. A missing character or one that
// is no god also comes out as aphrodite, so the result cannot tell these cases apart.
eGodType godTypeOf(const eCharacter* c) {
    if(!c) return eGodType::aphrodite;
    const int t = c->type();
    if(t < 82 || t > 94) return eGodType::aphrodite;
    return static_cast<eGodType>(t - 81);
}
}

// God type 1, for example, takes 420 ms to bless and 360 ms for another pose. A type outside the
// tables gives 0 instead of reading past them.
int godCastTime(eGodType god, eCharacterActionType actionType) {
    static const int sBlessing[14] = {500, 420, 420, 340, 320, 620, 660,
                                      660, 320, 340, 620, 420, 620, 640};
    static const int sOther[14] = {500, 360, 420, 360, 400, 400, 660,
                                   660, 320, 340, 620, 420, 620, 420};
    const int g = static_cast<int>(god);
    if(g < 0 || g > 13) return 0;
    return actionType == eCharacterActionType::bless ? sBlessing[g] : sOther[g];
}

void spawnGodCastChain(eGodMonsterAction& action, eGodType god, eCharacterActionType actionType,
                       int characterType, const eGodActTarget& target, int sound,
                       const std::shared_ptr<eGodAct>& act,
                       const std::shared_ptr<eCharacterActionFunction>& finish, int count) {
    eGameBoard* const b = action.board();
    if(!b) return;
    const auto playSound =
            std::make_shared<eGA_spawnGodMissilePlaySound>(*b, action.character(), sound);
    // A chain always takes the time of the ordinary casts.
    const int time = godCastTime(god, eCharacterActionType::none);
    // The time was looked up with the pose none, so even a chain in the blessing pose uses the
    // other column: 360 ms and not 420 for god type 1.
    action.spawnMultipleMissiles(actionType, characterType, time, target, playSound, act, finish,
                                 count);
}

void checkGodActionStage(eReadStream& src, const char* action, int stage, int maxStage) {
    // A stream that has already failed keeps its first error message.
    if(src.failed() || (stage >= 0 && stage <= maxStage)) return;
    src.fail(std::string(action) + ": stage " + std::to_string(stage) + " outside 0-" +
             std::to_string(maxStage));
}

void checkGodActionTimer(eReadStream& src, const char* action, const char* field, int timer) {
    // Zero is a valid timer. A timer of -5,000 with a period of 1,000 would need more than 6,000
    // ms to come due.
    if(src.failed() || timer >= 0) return;
    src.fail(std::string(action) + ": " + field + " " + std::to_string(timer) + " is negative");
}

eGodAction::eGodAction(eCharacter* character, eActionTypeId type)
    : eGodMonsterAction(character, type), mGodType(godTypeOf(character)) {}

void eGodAction::spawnGodMissile(eCharacterActionType actionType, int characterType,
                                 const eGodActTarget& target, int sound,
                                 const std::shared_ptr<eGodAct>& act, const eCallback& finish) {
    eGameBoard* const b = board();
    if(!b) return;
    const auto playSound = std::make_shared<eGA_spawnGodMissilePlaySound>(*b, character(), sound);
    // Unlike a chain, a single cast takes its time from its own pose, so a blessing uses the
    // blessing column.
    spawnMissile(actionType, characterType, godCastTime(mGodType, actionType), target, playSound,
                 act, finish);
}

void eGodAction::spawnGodMissiles(eCharacterActionType actionType, int characterType,
                                  const eGodActTarget& target, int sound,
                                  const std::shared_ptr<eGodAct>& act,
                                  const eCallback& finish, int count) {
    spawnGodCastChain(*this, mGodType, actionType, characterType, target, sound, act, finish,
                      count);
}

bool eGodAction::lookForRangeAction(int ms, int& timer, int period, int range,
                                    eCharacterActionType actionType,
                                    const std::shared_ptr<eGodAct>& act, int characterType,
                                    int sound, int count) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    // These tests come before the timer is touched, so while the god holds a casting pose no time
    // is counted and no second search starts.
    if(!tile || !b || !act || c->actionType() != eCharacterActionType::walk) return false;
    timer = clampedAdd(timer, ms);
    // The period must be exceeded, not just reached: with a period of 1,000 and steps of 100 the
    // search comes at 1,100.
    if(timer <= period) return false;
    timer = 0;
    const eGodActTarget target = findRangeTarget(*b, tile->x(), tile->y(), range, *act);
    if(target.resolvedTile()) {
        const auto finish = std::make_shared<eGA_lookForRangeActionFinish>(*b, this);
        // The walk has to be saved before the cast takes its place, or there would be nothing to
        // resume afterwards.
        saveCurrent();
        if(count == 1) {
            spawnGodMissile(actionType, characterType, target, sound, act, finish);
        } else {
            spawnGodMissiles(actionType, characterType, target, sound, act, finish, count);
        }
        return true;
    }
    // A failed search is repeated sooner: with a period of 2,000 the timer restarts at 1,000, so
    // just over 1,000 more ms are needed.
    timer = period / 2;
    return false;
}

bool eGodAction::lookForTargetedBless(int ms, int& timer, int period, int range,
                                      double amount) {
    eCharacter* const c = character();
    if(!c) return false;
    // An amount of exactly 0 counts as a curse.
    const bool bless = amount > 0;
    const auto act = std::make_shared<eLookForTargetedBlessGodAct>(board(), mGodType, amount);
    const auto pose = bless ? eCharacterActionType::bless : eCharacterActionType::curse;
    return lookForRangeAction(ms, timer, period, range, pose, act, c->type(), bless ? 13 : 11, 1);
}

bool eGodAction::lookForSoldierAttack(int ms, int& timer, int period, int range) {
    eCharacter* const c = character();
    if(!c) return false;
    const auto act = std::make_shared<eLookForSoldierAttackGodAct>(board(), c->teamId());
    // Four casts take the chain's path, so the time per strike is that of a non-blessing cast.
    return lookForRangeAction(ms, timer, period, range, eCharacterActionType::fight2, act,
                              c->type(), 10, 4);
}

void eGodAction::wanderOrPatrol(int wanderMs, int patrolDistance) {
    eCharacter* const c = character();
    if(!c) return;
    // A network of 4 tiles makes the god wander, one of 5 makes it patrol.
    if(roadNetworkSize(c->tile(), 5) < 5) {
        moveAround(nullptr, wanderMs, std::make_shared<eWalkableObject>(0));
    } else {
        patrol(nullptr, patrolDistance);
    }
}

void eGodAction::goToSanctuary() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const eBoardCity* const city = b->boardCity(c->cityId());
    const eBuilding* const sanctuary =
            city ? city->sanctuaryOf(static_cast<int>(mGodType)) : nullptr;
    // Returning before anything is replaced leaves the god's current action running.
    if(!sanctuary) return;
    const auto a = makeSelfRef<eMoveToAction>(c);
    const auto leave = makeKillCharacterFinishFail(*b, c);
    a->setFinishAction(leave);
    // The same callback serves both outcomes, so a walk that breaks off on the way removes the god
    // just as an arrival does.
    a->setFailAction(leave);
    a->setChangeMask(5);
    const std::weak_ptr<eStdSelfRef> who = c->weakRef();
    a->setFindFailAction([who, c]() {
        // The handler holds a plain pointer to the character, so the weak reference must be tested
        // before that pointer is used.
        if(who.expired()) return;
        c->changeTile(nullptr);
    });
    replaceCurrentAction(a);
    c->setActionType(eCharacterActionType::walk);
    // The search starts last, when the handlers are set and the move is the current action, so
    // even an immediate result finds them in place.
    a->startToRect(sanctuary->tileRect(), std::make_shared<eWalkableObject>(0));
}
