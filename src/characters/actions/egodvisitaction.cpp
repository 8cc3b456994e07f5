/*
 * Steers a god's visit along two tracks. The stage in mStage is moved on by decide, from appearing
 * through walking and vanishing to leaving the board. Meanwhile increment runs the two cast timers
 * and then passes the time to the base, so blessings and strikes are not tied to one stage.
 */
#include "characters/actions/egodvisitaction.h"

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eGodVisitAction::eGodVisitAction(eCharacter* character)
    : eGodAction(character, eActionTypeId::godVisitAction) {}

void eGodVisitAction::increment(int ms) {
    // A cast may end the walk that holds the last reference to this action.
    const auto held = selfRefIsSet() ? ref() : nullptr;
    // The soldier timer only advances in steps without a blessing, so a step gives at most one of
    // the two casts.
    if(!lookForTargetedBless(ms, mBlessTimer, eNumbers::god_visit_bless_period_i,
                             eNumbers::god_visit_bless_range_i, 1.0)) {
        lookForSoldierAttack(ms, mSoldierTimer, eNumbers::god_visit_soldier_attack_period_i,
                             eNumbers::god_visit_soldier_attack_range_i);
    }
    eGodAction::increment(ms);
}

bool eGodVisitAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    switch(mStage) {
    case 0:
        // The stage is raised before its move starts, so a saved 1 means the appearing has begun
        // and the next call goes on to walking.
        mStage = 1;
        teleportToRandomCityTile();
        appearOrLeave();
        break;
    case 1:
        mStage = 2;
        wanderOrPatrol(eNumbers::god_visit_move_around_time_i,
                       eNumbers::god_visit_patrol_distance_i);
        break;
    case 2:
        mStage = 3;
        disappear(false, nullptr);
        break;
    case 3: c->changeTile(nullptr); break;
    default: break;
    }
    return true;
}

void eGodVisitAction::write(eWriteStream& dst) const {
    eGodAction::write(dst);
    dst.writeInt(mStage);
    dst.writeInt(mBlessTimer);
    dst.writeInt(mSoldierTimer);
}

void eGodVisitAction::read(eReadStream& src) {
    eGodAction::read(src);
    if(src.failed()) return;
    src.readInt(mStage);
    src.readInt(mBlessTimer);
    src.readInt(mSoldierTimer);
    if(src.failed()) return;
    checkGodActionStage(src, "god visit", mStage, 3);
    checkGodActionTimer(src, "god visit", "bless timer", mBlessTimer);
    checkGodActionTimer(src, "god visit", "soldier timer", mSoldierTimer);
}
