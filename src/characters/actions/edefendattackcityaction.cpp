/*
 * Fights enemy soldiers from the action's own time step while a sub-action does the walking. Each
 * step first carries on a running bout; without one it looks for a soldier within touch, then
 * within missile range, then for one to walk up to, and the first of these that starts a bout ends
 * the step. What remains of the step goes to the sub-action, and when there is none, to the
 * subclass's decide, which moves the stage on and leaves the shared stages to decideCommon. The
 * bout count links the two: at the limit the fighting stops and the way home begins.
 */
#include "characters/actions/edefendattackcityaction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "audio/esounds.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/eorientation.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"
#include "characters/missiles/egodmissile.h"

namespace {
bool cityFightSoldierType(int type) { return type >= 44 && type <= 74; }


// The first soldier on the tile whose team is an enemy of the given team,
// alive and passing the extra test.
template <typename Test>
eCharacter* cityFightEnemySoldier(const eTile* tile, int team, const Test& test) {
    // A null tile counts as empty, so the scans below can pass whatever the lookup returns.
    if(!tile) return nullptr;
    for(const auto& o : tile->characters()) {
        if(!o || !cityFightSoldierType(o->type())) continue;
        if(!teamsAreEnemies(team, o->teamId()) || !o->alive()) continue;
        // The distance test runs inside the scan, so a soldier who fails it does not hide another
        // one on the same tile who passes.
        if(test(*o)) return o.get();
    }
    return nullptr;
}
}

eDefendAttackCityAction::eDefendAttackCityAction(eCharacter* character, eActionTypeId type,
                                                 int boutLimit)
    : eGodMonsterActionInd(character, type), mBoutLimit(boutLimit) {}

int eDefendAttackCityAction::rangeOf(int characterType) {
    switch(characterType) {
    case 82:
    case 84:
    case 113: return 5;
    default: return 0;
    }
}

int eDefendAttackCityAction::missilePeriodOf(int characterType) {
    // By god type: Aphrodite, Apollo, Ares, Artemis, Athena, Atlas,
    // Demeter, Dionysus, Hades, Hephaestus, Hera, Hermes, Koralith, Tesk.
    static const int sGodPeriods[14] = {500, 360, 420, 360, 400, 400, 660,
                                        660, 320, 340, 620, 420, 620, 420};
    // The first entry belongs to type 81: type 84, for example, reads index 3 and gets 360.
    if(characterType >= 81 && characterType <= 94) return sGodPeriods[characterType - 81];
    if(characterType >= 95 && characterType <= 111) return 500;
    // Has to stand before the next line, whose span 112 to 119 includes 113 and would give it 0.
    if(characterType == 113) return 360;
    if(characterType >= 112 && characterType <= 119) return 0;
    return 200;
}

std::shared_ptr<eWalkableObject> eDefendAttackCityAction::landWalkable() {
    return createWalkableObject(0);
}

// Starts the bout's clock anew but leaves the missile time as it is, so time left over from an
// earlier bout counts towards the next missile. The walk stays in place as sub-action; it merely
// gets no time until the bout ends.
void eDefendAttackCityAction::startBout(eCharacter* target, eCharacterActionType actionType) {
    eCharacter* const c = character();
    if(!c || !target) return;
    mTarget = target;
    mAttacking = true;
    mBoutTime = 0;
    c->setActionType(actionType);
    double fx = 0.;
    double fy = 0.;
    c->boardPosition(fx, fy);
    double tx = 0.;
    double ty = 0.;
    target->boardPosition(tx, ty);
    mAttackAngle = c->faceDirection(tx - fx, ty - fy);
}

void eDefendAttackCityAction::launchMissile(eCharacter* target) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !target) return;
    eTile* const from = c->tile();
    eTile* const to = target->tile();
    if(!from || !to) return;
    // The pose of a ranged cast; set again only when it changes, so that
    // the animation runs on.
    if(c->actionType() != eCharacterActionType::fight2) {
        c->setActionType(eCharacterActionType::fight2);
    }
    c->faceDirection(to->x() - from->x(), to->y() - from->y());
    b->ifVisible(from, [c] { eSounds::playAttackSound(c->type()); });
    // On the target's own tile no missile flies.
    if(from == to) return;
    // The same height is used at both ends, so the missile is created for a level flight.
    const double h = godMissileHeight(eCharacterActionType::fight2, c->type());
    const auto m = createGodMissile(b, from->x(), from->y(), h, to->x(), to->y(), h, 0.);
    if(!m) return;
    m->setCharacterType(c->type());
    m->setActionType(eCharacterActionType::fight2);
}

void eDefendAttackCityAction::increment(int ms) {
    // A character that has fought its bouts, or that vanishes, only goes
    // on with its walk or its vanishing.
    if(mBouts >= mBoutLimit || mStage == 6) {
        eComplexAction::increment(ms);
        return;
    }
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !c->alive()) return;
    eTile* const tile = c->tile();
    if(!tile) {
        // Not on the board yet: the first decision places the character on
        // its city's land or removes it.
        if(mStage == 0) eComplexAction::increment(ms);
        return;
    }
    const int px = tile->x();
    const int py = tile->y();
    const int team = c->teamId();
    const int range = rangeOf(c->type());
    // A fight may free characters: the fighter and this action are held
    // until the step returns.
    const auto heldFighter = c->selfRefIsSet() ? c->ref() : nullptr;
    const auto heldAction = selfRefIsSet() ? ref() : nullptr;

    if(mAttacking) {
        eCharacter* const t = mTarget.get();
        if(range > 0 && t && t->tile()) {
            mMissileTime = clampedAdd(mMissileTime, ms);
            const int period = missilePeriodOf(c->type());
            // Subtracting the period instead of clearing the time keeps the rate even. With a
            // period of 360 and steps of 50 ms, the eighth step reaches 400, fires and leaves 40,
            // so the next missile needs only seven steps. At most one missile leaves per step,
            // however long the step is.
            if(mMissileTime > period) {
                mMissileTime -= period;
                launchMissile(t);
            }
        }
        mBoutTime = clampedAdd(mBoutTime, ms);
        // Decided before the damage below, so the step that runs over the time still hurts the
        // target. With steps of 50 ms a bout at 1000 goes on and the one at 1050 is the last.
        const bool over = !t || !t->alive() || mBoutTime > 1000;
        bool dead = false;
        // Damage grows with the length of the step, so the same time cut into shorter or longer
        // steps adds up to the same harm: an attack of 2 over 50 ms deals 100.
        if(t && t->alive()) dead = t->takeDamage(ms * c->attack());
        if(!dead && !over) return;
        mAttacking = false;
        mTarget = nullptr;
        mBoutTime = 0;
        // Both search times start at their threshold, so any step longer than 0 ms makes the
        // searches further down run in this same call instead of half a second later.
        mRangeSearchTime = 500;
        mChaseSearchTime = 500;
        c->setActionType(eCharacterActionType::stand);
        // The walk from before the bout is dropped, since its goal may be out of date; unless a
        // search below starts something new, decide chooses again.
        replaceCurrentAction(nullptr);
        mBouts++;
        if(mBouts >= mBoutLimit) {
            // Goes straight to stage 5 with the walk home already started. Later calls take the
            // short way at the top, so the character no longer fights on its way, and when the
            // walk ends decideCommon makes it vanish.
            mStage = 5;
            goBack();
            eComplexAction::increment(ms);
            return;
        }
    }

    double fx = 0.;
    double fy = 0.;
    c->boardPosition(fx, fy);
    // Runs on every step without a bout, unlike the two timed searches. The nine tiles only narrow
    // the choice; the exact positions decide. A soldier one off on both axes is about 1.41 away
    // and is left alone, one at 0.6 and 0.7 is about 0.92 away and is fought.
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            eCharacter* const o = cityFightEnemySoldier(
                    tileAtXY(b, px + dx, py + dy), team, [fx, fy](const eCharacter& e) {
                        double ox = 0.;
                        double oy = 0.;
                        e.boardPosition(ox, oy);
                        return std::hypot(ox - fx, oy - fy) <= 1.;
                    });
            if(!o) continue;
            startBout(o, eCharacterActionType::fight);
            return;
        }
    }

    const auto any = [](const eCharacter&) { return true; };
    if(range > 0) {
        mRangeSearchTime = clampedAdd(mRangeSearchTime, ms);
        // A range of 5 means 121 tiles to look at, hence the search only about twice a second. The
        // soldier taken is the first in scan order, lowest x and then lowest y, not the nearest.
        if(mRangeSearchTime > 500) {
            mRangeSearchTime -= 500;
            for(int dx = -range; dx <= range; dx++) {
                for(int dy = -range; dy <= range; dy++) {
                    eCharacter* const o =
                            cityFightEnemySoldier(tileAtXY(b, px + dx, py + dy), team, any);
                    if(!o) continue;
                    startBout(o, eCharacterActionType::fight2);
                    o->callForHelp(px, py, b);
                    return;
                }
            }
        }
    }

    mChaseSearchTime = clampedAdd(mChaseSearchTime, ms);
    if(mChaseSearchTime > 500) {
        mChaseSearchTime -= 500;
        // Looks three tiles beyond the fighting range: 3 tiles each way for a fighter without
        // missiles, 8 for one with a range of 5.
        const int r = range + 3;
        bool found = false;
        for(int dx = -r; dx <= r && !found; dx++) {
            for(int dy = -r; dy <= r && !found; dy++) {
                eTile* const t = tileAtXY(b, px + dx, py + dy);
                if(!cityFightEnemySoldier(t, team, any)) continue;
                // Ends both loops even when goToTarget finds the character close enough and starts
                // no walk, so one search starts at most one walk.
                found = true;
                goToTarget(t->x(), t->y(), range);
            }
        }
    }

    eComplexAction::increment(ms);
}

bool eDefendAttackCityAction::goToTarget(int x, int y, int distance) {
    eCharacter* const c = character();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!tile) return true;
    const double dx = tile->x() - x;
    const double dy = tile->y() - y;
    // The limit itself counts as reached: 3 tiles off in x and 4 in y is exactly 5, enough for a
    // range of 5. With distance 0 only the very tile will do.
    if(std::sqrt(dx * dx + dy * dy) <= distance) return true;
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setChangeMask(5);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The walking pose waits for a found path, so the character does not step on the spot during
    // the search. The weak reference is tested first because the callback may outlive this action,
    // and character() would then read freed memory.
    a->setFoundAction([this, self] {
        if(self.expired()) return;
        if(eCharacter* const walker = character()) {
            walker->setActionType(eCharacterActionType::walk);
        }
    });
    // In place before the search starts: a search without workers may
    // deliver its result at once.
    replaceCurrentAction(a);
    // The test captures plain numbers and nothing of this action, so it does not depend on the
    // action still being there when the search runs.
    a->start([x, y, distance](eThreadTile* t) {
        const double ex = t->x() - x;
        const double ey = t->y() - y;
        return std::sqrt(ex * ex + ey * ey) <= distance;
    }, landWalkable());
    return false;
}

void eDefendAttackCityAction::goBack() {
    eGameBoard* const b = board();
    if(!b) return;
    // Named with its class because the three-argument goToTarget above hides the base's version.
    eGodMonsterAction::goToTarget(mStartTile, std::make_shared<eGoToTargetTeleport>(b, this),
                                  nullptr, {}, landWalkable());
}

void eDefendAttackCityAction::decideCommon() {
    eCharacter* const c = character();
    if(!c) return;
    // The stage moves on before the work of the old one starts, so when that work ends the next
    // decision finds the following stage: from 4 the walk back, from 5 the vanishing, from 6 the
    // removal from the board.
    switch(mStage) {
    case 0:
        mStage = 1;
        if(!c->tile()) teleportToRandomCityTile();
        appearOrLeave();
        break;
    case 4:
        mStage = 5;
        goBack();
        break;
    case 5:
        mStage = 6;
        disappear(false, nullptr);
        break;
    case 6: c->changeTile(nullptr); break;
    default: break;
    }
}

void eDefendAttackCityAction::write(eWriteStream& dst) const {
    eGodMonsterAction::write(dst);
    dst.writeInt(mStage);
    dst.writeTile(mStartTile);
    dst.writeCharacterRef(mTarget.get());
    dst.writeBool(mAttacking);
    dst.writeInt(mChaseSearchTime);
    dst.writeInt(mBoutTime);
    dst.writeInt(mRangeSearchTime);
    dst.writeDouble(mAttackAngle);
    dst.writeInt(mMissileTime);
    dst.writeInt(mBouts);
}

void eDefendAttackCityAction::read(eReadStream& src) {
    eGodMonsterAction::read(src);
    src.readInt(mStage);
    // Checked at once because every decision switches on the stage; a value outside 0 to 6 fails
    // the load before anything else of the body is read.
    if(!src.failed() && (mStage < 0 || mStage > 6)) {
        src.fail("city fight: stage " + std::to_string(mStage));
        return;
    }
    mStartTile = src.readTile(board());
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The target is handed over through a callback, which must not touch this action if it has
    // been destroyed in the meantime.
    src.readCharacterRef(board(), [this, self](eCharacter* t) {
        if(self.expired()) return;
        mTarget = t;
    });
    src.readBool(mAttacking);
    // The timers and the bout count only count up from 0.
    src.readIntInRange(mChaseSearchTime, 0, INT32_MAX, "city fight chase search time");
    src.readIntInRange(mBoutTime, 0, INT32_MAX, "city fight bout time");
    src.readIntInRange(mRangeSearchTime, 0, INT32_MAX, "city fight range search time");
    src.readDouble(mAttackAngle);
    src.readIntInRange(mMissileTime, 0, INT32_MAX, "city fight missile time");
    src.readIntInRange(mBouts, 0, INT32_MAX, "city fight bouts");
}
