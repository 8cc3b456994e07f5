/*
 * Runs a summoned god's stay as a chain of stages that increment can break into. Left alone,
 * decide takes mStage from 0 to 6: appear, visit two favoured places, vanish, leave. Casts, an
 * invasion or a monster interrupt this; defence, hunt and fight use stages 7 to 9, and decide
 * leads each of them back to stage 2. A hunt takes two calls of huntMonster: a test walk kept in
 * mProbes and, when its search finds a way, a real walk that replaces the current action.
 */
#include "characters/actions/egodworshippedaction.h"

#include <algorithm>
#include <cmath>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/eheroactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"
#include "characters/gods/egodheatgetter.h"

namespace {
bool worshippedIsMonster(const eCharacter& c) { return c.type() >= 95 && c.type() <= 111; }
}

eGodWorshippedAction::eGodWorshippedAction(eCharacter* character)
    : eGodAction(character, eActionTypeId::godWorshippedAction) {}

void eGodWorshippedAction::increment(int ms) {
    // What follows may free characters and actions: this one is held.
    const auto held = selfRefIsSet() ? ref() : nullptr;
    const bool detour = mStage == 7 || mStage == 8 || mStage == 9;
    // The chain stops at the first cast made, so a blessing holds back the soldier timer for this
    // step, and either cast holds back the hunt and invasion timers. In stages 7 to 9 those two
    // stand still as well, which keeps a running defence from being started again every 5,000 ms.
    if(!lookForTargetedBless(ms, mBlessTimer, eNumbers::god_worshipped_bless_period_i,
                             eNumbers::god_worshipped_bless_range_i, 1.0) &&
       !lookForSoldierAttack(ms, mSoldierTimer, eNumbers::god_worshipped_soldier_attack_period_i,
                             eNumbers::god_worshipped_soldier_attack_range_i) &&
       !detour) {
        if(godType() == eGodType::apollo && periodPassed(mHuntTimer, ms, kHuntPeriod)) {
            huntMonsters();
        }
        if(periodPassed(mInvasionTimer, ms, 5000)) checkInvasion();
    }
    // Checked on each step of the walk, so the fight can start as soon as the monster is in reach
    // and not at the path's end.
    if(mStage == 8) lookForMonsterToFight();
    eGodAction::increment(ms);
}

void eGodWorshippedAction::lookForMonsterToFight() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    const eTile* const tile = c ? c->tile() : nullptr;
    if(!tile || !b) return;
    const int team = c->teamId();
    forEachTileInSquare(*b, tile->x(), tile->y(), 5, [&](eTile* t) {
        for(const auto& m : t->characters()) {
            if(!m || !worshippedIsMonster(*m) || !m->alive()) continue;
            if(!teamsAreEnemies(team, m->teamId())) continue;
            if(fightMonster(m.get())) return true;
        }
        return false;
    });
}

bool eGodWorshippedAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    switch(mStage) {
    case 0:
        mStage = 1;
        if(!c->tile()) teleportToRandomCityTile();
        appearOrLeave();
        break;
    // A detour does not return to the stage it broke: the god starts again from the first favoured
    // place, so a detour can lengthen the stay.
    case 1:
    case 7:
    case 8:
    case 9:
        mStage = 2;
        goToBlessTarget();
        break;
    case 2:
        mStage = 3;
        wanderOrPatrol(5000, 100);
        break;
    case 3:
        mStage = 4;
        goToBlessTarget();
        break;
    case 4:
        mStage = 5;
        wanderOrPatrol(5000, 100);
        break;
    case 5:
        mStage = 6;
        disappear(false, nullptr);
        break;
    case 6: c->changeTile(nullptr); break;
    default: break;
    }
    return true;
}

void eGodWorshippedAction::goToBlessTarget() {
    eGameBoard* const b = board();
    if(!b) return;
    goToHeatTarget(godHeatGetter(godType()), std::make_shared<eGoToTargetTeleport>(b, this),
                   nullptr, {}, std::make_shared<eWalkableObject>(0));
}

void eGodWorshippedAction::checkInvasion() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !b->imminentInvasion(c->cityId())) return;
    mStage = 7;
    // The defence replaces whatever the god was doing, a cast put aside
    // included: nothing is left to resume.
    savedActions().clear();
    replaceCurrentAction(makeSelfRef<eDefendCityAction>(c));
}

void eGodWorshippedAction::huntMonsters() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    eBoardCity* const city = b->boardCity(c->boardCityId());
    if(!city) return;
    // A copy: starting a test may change the list.
    const std::vector<eCharacter*> monsters = city->monsters();
    for(eCharacter* const m : monsters) {
        if(!m || !m->alive()) continue;
        // The tests run side by side. Stage 8 does not bar a later answer, so it can turn the god
        // from one monster to another.
        huntMonster(m, false);
    }
}

void eGodWorshippedAction::huntWalkEnded() {
    eGameBoard* const b = board();
    if(b && b->threadPool().delivering()) {
        // The walk ended as its search answered: he stood beside the
        // monster already, or no way led there. Tests started now would be
        // answered in this same wait, the same way, without end. A monster
        // beside him is fought now; else his next steps test again.
        if(mStage == 8) lookForMonsterToFight();
        // A fight just begun (stage 9) leaves the timer alone. Otherwise it is raised to the full
        // period, and not lowered if it is past it already.
        if(mStage != 9) mHuntTimer = std::max(mHuntTimer, kHuntPeriod);
        return;
    }
    huntMonsters();
}

// The walk pose alone does not tell whose walk it is, so a defence is ruled out by its stage.
bool eGodWorshippedAction::mayStartHunt() const {
    const eCharacter* const c = character();
    return c && c->actionType() == eCharacterActionType::walk && mStage != 7;
}

// The path a test finds is not reused. Its answer calls this method again with attach true, and
// the new walk searches from where the god and the monster stand at that moment.
void eGodWorshippedAction::huntMonster(eCharacter* monster, bool attach) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !monster || !monster->tile()) return;
    if(!attach && mProbes.pending(monster)) return;
    const auto a = makeMonsterHuntWalk(c);
    if(attach) {
        const auto end = std::make_shared<eGWA_huntMonsterFinish>(*b, this);
        a->setFinishAction(end);
        a->setFailAction(end);
    }
    // The search can answer when the god or the monster is already gone, hence the weak
    // references. The walk is captured as a plain pointer because a shared one, stored in its own
    // callback, would make the walk keep itself alive.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const std::weak_ptr<eStdSelfRef> prey = monster->weakRef();
    const eMoveToAction* const move = a.get();
    a->setFoundAction([self, prey, monster, attach, move]() {
        const auto held = self.lock();
        if(!held) return;
        auto* const action = static_cast<eGodWorshippedAction*>(held.get());
        // A test answers once: an answer the action no longer waits for
        // changes nothing.
        if(!attach && !action->mProbes.drop(move)) return;
        eCharacter* const c = action->character();
        if(!c || prey.expired()) return;
        if(!attach) {
            // A cast, a fight, a defence or the appearing goes on.
            if(!action->mayStartHunt()) return;
            if(move->pathLength() == 0) {
                // He stands beside the monster already: a walk there would
                // end as soon as its search answered and test again, over
                // and over. The fight a walk's end would bring starts now.
                action->lookForMonsterToFight();
                return;
            }
            action->huntMonster(monster, true);
            return;
        }
        action->mStage = 8;
        // A walk put aside by a cast takes its pose back when it resumes.
        if(action->currentAction().get() == move) c->setActionType(eCharacterActionType::walk);
    });
    if(!attach) {
        // A failed test must leave the list too, or pending would go on refusing this monster.
        a->setFindFailAction([self, move]() {
            const auto held = self.lock();
            if(!held) return;
            static_cast<eGodWorshippedAction*>(held.get())->mProbes.drop(move);
        });
    }
    eTile* const target = monster->tile();
    // The walk gets its owner before its search starts: a test answered while not yet in mProbes
    // would be ignored by the found action.
    if(attach) {
        replaceCurrentAction(a);
    } else {
        mProbes.add(monster, a);
    }
    a->startToTile(target, monsterHuntWalkable(*monster, 0));
}

bool eGodWorshippedAction::fightMonster(eCharacter* monster) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !monster || !monster->tile()) return false;
    double gx = 0.;
    double gy = 0.;
    double mx = 0.;
    double my = 0.;
    c->boardPosition(gx, gy);
    monster->boardPosition(mx, my);
    const double dx = mx - gx;
    const double dy = my - gy;
    // An offset of 3 and 4 tiles gives exactly 5 and is accepted; 4 and 4 gives about 5.66 and is
    // refused, and lookForMonsterToFight goes on to the next character.
    if(std::sqrt(dx * dx + dy * dy) > 5.) return false;
    c->faceDirection(dx, dy);
    c->setActionType(eCharacterActionType::fight);

    const int t = godCastTime(godType(), eCharacterActionType::none);
    const auto die = std::make_shared<eHA_fightMonsterDie>(*b, monster);
    const auto ind = makeGodMonsterActionInd(c);
    ind->setFinishAction(die);
    ind->setFailAction(die);
    eGodActTarget target;
    target.tile = monster->tile();
    target.character = monster;
    // With t = 800 the quotient is 6.25 and gives 6 casts; with t = 2,000 it is 2.5 and rounds up
    // to 3. A time of zero or less gives 0 casts and avoids the division.
    const int count = t > 0 ? static_cast<int>(std::lround(5000. / t)) : 0;
    ind->spawnMultipleMissiles(eCharacterActionType::fight, c->type(), t, target, nullptr, nullptr, nullptr, count);
    replaceCurrentAction(ind);
    mStage = 9;
    return true;
}

// mProbes is not saved: tests still out are forgotten, and the saved hunt timer brings the next
// round.
void eGodWorshippedAction::write(eWriteStream& dst) const {
    eGodAction::write(dst);
    dst.writeInt(mStage);
    dst.writeInt(mBlessTimer);
    dst.writeInt(mSoldierTimer);
    dst.writeInt(mInvasionTimer);
    dst.writeInt(mHuntTimer);
}

void eGodWorshippedAction::read(eReadStream& src) {
    eGodAction::read(src);
    if(src.failed()) return;
    src.readInt(mStage);
    src.readInt(mBlessTimer);
    src.readInt(mSoldierTimer);
    src.readInt(mInvasionTimer);
    src.readInt(mHuntTimer);
    if(src.failed()) return;
    const char* const what = "worshipped god";
    checkGodActionStage(src, what, mStage, 9);
    checkGodActionTimer(src, what, "bless timer", mBlessTimer);
    checkGodActionTimer(src, what, "soldier timer", mSoldierTimer);
    checkGodActionTimer(src, what, "invasion timer", mInvasionTimer);
    checkGodActionTimer(src, what, "hunt timer", mHuntTimer);
}
