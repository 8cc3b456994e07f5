/*
 * Moves a monster through a fixed round: settle once, then raid, roam, go home and rest, and raid
 * again. Each step sets the following state before it starts its walk, so the round goes on
 * whether that walk succeeds or not. Land and water monsters take the same steps with different
 * targets, walkable kinds and periods. Apart from the round, increment() times ranged attacks
 * while the monster walks. The home tile chosen in the first step is the goal of every later walk
 * home.
 */
#include "characters/actions/emonsteraction.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/epathfindtask.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/eheatgetters.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/emonsterobsticlehandler.h"
#include "characters/actions/emovetoaction.h"
#include "characters/gods/egodact.h"

namespace {
// The column of a tuning table for an aggressivity: 1-3 as they are,
// anything else passive.
int monsterColumn(int aggressivity) {
    // Aggressivity 2 reads column 2, while 0, -1 or 7 all read column 0. The index therefore stays
    // inside the four-entry tables.
    return aggressivity >= 1 && aggressivity <= 3 ? aggressivity : 0;
}

std::shared_ptr<eWalkableObject> monsterWalkable(int kind) {
    return std::make_shared<eWalkableObject>(kind);
}
}

eMonsterAction::eMonsterAction(eCharacter* character)
    : eGodMonsterAction(character, eActionTypeId::monsterAction) {
    const int type = character ? character->type() : 0;
    // Type 96 gives 1 and 111 gives 16. Type 95, any type outside the range and a missing
    // character give 0.
    mMonsterType = type >= 96 && type <= 111 ? type - 95 : 0;
}

int eMonsterAction::attackPeriod() const {
    const int periods[4] = {eNumbers::passive_monster_attack_period_i,
                            eNumbers::active_monster_attack_period_i,
                            eNumbers::very_active_monster_attack_period_i,
                            eNumbers::aggressive_monster_attack_period_i};
    return periods[monsterColumn(mAggressivity)];
}

// The rest lasts this long and is followed by the next raid, so the value sets the pace of
// invasions.
int eMonsterAction::restPeriod() const {
    const int land[4] = {eNumbers::passive_land_monster_invade_period_i,
                         eNumbers::active_land_monster_invade_period_i,
                         eNumbers::very_active_land_monster_invade_period_i,
                         eNumbers::aggressive_land_monster_invade_period_i};
    const int water[4] = {eNumbers::passive_water_monster_invade_period_i,
                          eNumbers::active_water_monster_invade_period_i,
                          eNumbers::very_active_water_monster_invade_period_i,
                          eNumbers::aggressive_water_monster_invade_period_i};
    const int c = monsterColumn(mAggressivity);
    return waterMonster() ? water[c] : land[c];
}

int eMonsterAction::waterRoamPeriod() const {
    const int periods[4] = {eNumbers::passive_water_monster_move_around_period_i,
                            eNumbers::active_water_monster_move_around_period_i,
                            eNumbers::very_active_water_monster_move_around_period_i,
                            eNumbers::aggressive_water_monster_move_around_period_i};
    return periods[monsterColumn(mAggressivity)];
}

void eMonsterAction::increment(int ms) {
    eCharacter* const c = character();
    // The attack clock stands still unless the monster is walking on the board, so time spent
    // fighting or resting with another action type does not build up attacks.
    if(c && c->actionType() == eCharacterActionType::walk && c->tile()) {
        // The clamped sum keeps a large step from overflowing the clock.
        mAttackTime = clampedAdd(mAttackTime, ms);
        const int period = attackPeriod();
        if(mAttackTime > period) {
            // The period is subtracted instead of resetting the clock, so the surplus counts
            // towards the next attack. With a period of 1,000, a clock at 990 and a step of 20,
            // the attack comes at 1,010 and 10 remain. One call makes at most one attack.
            mAttackTime -= period;
            rangeAttack(eNumbers::monster_attack_range_i);
        }
    }
    eGodMonsterAction::increment(ms);
}

void eMonsterAction::rangeAttack(int range) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!c || !b || !tile) return;
    // The same object first judges which targets qualify and then goes with the missile, so both
    // use the same rules.
    const auto act = std::make_shared<eLookForAttackGodAct>(b, c);
    const eGodActTarget target = findRangeTarget(*b, tile->x(), tile->y(), range, *act);
    // With nothing in range the walk goes on untouched; the attack's turn is simply used up.
    if(!target.resolvedTile()) return;
    const auto finish = std::make_shared<eMA_lookForRangeActionFinishAttack>(*b, this);
    // Has to come before the missile is spawned, while the interrupted walk is still the current
    // sub-action.
    saveCurrent();
    spawnMissile(eCharacterActionType::fight2, c->type(), 500, target, nullptr, act, finish);
}

// State 4 has no case of its own and reaches rest() through the default.
bool eMonsterAction::decide() {
    switch(mState) {
    case 0: settle(); break;
    case 1: raid(); break;
    case 2: roam(); break;
    case 3: goHome(); break;
    default: rest(); break;
    }
    return true;
}

// A monster already on the board makes its present tile its home. One without a tile is placed on
// the first walkable tile of its city found in rings around a random city tile.
void eMonsterAction::settle() {
    mState = 1;
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    if(eTile* const t = c->tile()) {
        mHomeTile = t;
        return;
    }
    const eCityId cityId = c->boardCityId();
    const eBoardCity* const city = b->boardCity(cityId);
    eTile* const r = city ? city->randomTile() : nullptr;
    eTile* found = nullptr;
    if(r) {
        // Rings wider than the board hold no tile: the search ends at the
        // board's edge instead of running on to radius 999.
        const int limit = std::min(999, b->width() + b->height());
        for(int radius = 0; radius <= limit && !found; radius++) {
            iterateSquareRing(radius, [&](int& dx, int& dy) {
                eTile* const t = tileAtXY(b, r->x() + dx, r->y() + dy);
                if(!t || t->cityId() != cityId || !t->isWalkable()) return false;
                found = t;
                return true;
            });
        }
    }
    // Reached when there is no city, no random tile or no walkable tile. The monster stays off the
    // board and mHomeTile is not set, a case goHome() tests for.
    if(!found) {
        c->changeTile(nullptr);
        return;
    }
    c->changeTile(found);
    mHomeTile = found;
}

void eMonsterAction::raid() {
    mState = 2;
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    b->updateMusicMode();
    // Land monsters are drawn to a target by the heat map and may cross buildings at a cost. Water
    // monsters instead search for a tile with an attackable building.
    if(!waterMonster()) {
        goToHeatTarget(invaderHeatGetter, std::make_shared<eGoToTargetTryAgain>(b, this),
                       std::make_shared<eMonsterObsticleHandler>(b, this),
                       buildingCrossingCost, monsterWalkable(14), monsterWalkable(0));
        return;
    }
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setChangeMask(5);
    // The tile found holds the building itself, so dropping the last step makes the monster stop
    // beside it.
    a->setRemoveLastStep(true);
    // The path is found later, when the monster may be gone, so the raw pointer is used only after
    // this reference has been tested.
    const std::weak_ptr<eStdSelfRef> who = c->weakRef();
    a->setFoundAction([who, c]() {
        if(who.expired()) return;
        c->setActionType(eCharacterActionType::walk);
    });
    replaceCurrentAction(a);
    // The test reads only the tile copy it is handed and captures nothing, so it shares no game
    // state with the search.
    a->start([](eThreadTile* t) { return isAttackableBuildingType(t->buildingType()); },
             monsterWalkable(10));
}

void eMonsterAction::roam() {
    mState = 3;
    if(waterMonster()) {
        moveAround(nullptr, waterRoamPeriod(), monsterWalkable(10));
    } else {
        returnAndPatrol(nullptr, 100);
    }
}

void eMonsterAction::goHome() {
    mState = 4;
    eCharacter* const c = character();
    eGameBoard* const b = board();
    // Without a home there is nowhere to walk. The old sub-action is dropped, and as mState is
    // already 4 the next decision is to rest.
    if(!mHomeTile || !c || !b) {
        replaceCurrentAction(nullptr);
        return;
    }
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setChangeMask(5);
    a->setCostFunction(buildingCrossingCost);
    a->setObsticleHandler(std::make_shared<eMonsterObsticleHandler>(b, this));
    // No path home needs no reaction here, because the state has already moved on to the rest.
    a->setFindFailAction([]() {});
    replaceCurrentAction(a);
    c->setActionType(eCharacterActionType::walk);
    if(waterMonster()) {
        a->startToTile(mHomeTile, monsterWalkable(10));
    } else {
        a->startToTile(mHomeTile, monsterWalkable(14), monsterWalkable(0));
    }
}

void eMonsterAction::rest() {
    // Goes back to 1 and not to 0, so the monster keeps its home and is not placed anew.
    mState = 1;
    if(eGameBoard* const b = board()) b->updateMusicMode();
    moveAround(nullptr, restPeriod(), monsterWalkable(waterMonster() ? 10 : 0));
}

// read() takes the fields in this same order after the base class's own.
void eMonsterAction::write(eWriteStream& dst) const {
    eGodMonsterAction::write(dst);
    dst.writeTile(mHomeTile);
    dst.writeInt(mAggressivity);
    dst.writeInt(mState);
    dst.writeInt(mAttackTime);
}

void eMonsterAction::read(eReadStream& src) {
    eGodMonsterAction::read(src);
    if(src.failed()) return;
    mHomeTile = src.readTile(board());
    src.readInt(mAggressivity);
    src.readInt(mState);
    src.readInt(mAttackTime);
    // A state such as 9 would pass through the default in decide() as a rest, so it is refused
    // here instead of going unnoticed.
    if(!src.failed() && (mState < 0 || mState > 4)) src.fail("monster state out of range");
}
