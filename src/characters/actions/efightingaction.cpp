/*
 * Drives a fighter through bouts, searches and walks. On each increment fightTick first carries on
 * a running bout; once that ends, or when there is none, it searches the adjacent tiles, then the
 * tiles in range, then a slightly wider square for an enemy to walk to. A bout starts in
 * attackCharacter or attackBuilding and closes in endAttack, which share one target slot and the
 * saved action type. Each search has a timer that adds up elapsed milliseconds and keeps the
 * remainder. Walks go through goTo, which installs a move as the current action, and a running
 * walk normally holds back the chase search.
 */
#include "characters/actions/efightingaction.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"
#include "characters/efightingcharacter.h"
#include "characters/missiles/earrowmissile.h"
#include "characters/missiles/erockmissile.h"
#include "characters/missiles/espearmissile.h"

namespace {
// These types get walkable kind 10 in goTo. Only 121 and 122 of them also count as war boats,
// which the searches attack and chase.
bool fightingBoatType(int type) {
    return type == 79 || type == 80 || type == 121 || type == 122;
}

bool fightingSoldierType(int type) { return type >= 44 && type <= 74; }
bool fightingCreatureType(int type) { return type >= 81 && type <= 119; }
bool fightingWarBoatType(int type) { return type == 121 || type == 122; }


// A character that is no eFightingCharacter has range 0, which turns off missiles and the ranged
// search and leaves a chase square of 3 tiles each way.
int fightingRange(eCharacter& c) {
    const auto* const f = dynamic_cast<const eFightingCharacter*>(&c);
    return f ? f->range() : 0;
}

// The missile a ranged fighter of a type launches: 0 arrow, 2 rock, 3
// spear.
eMissileType fightingMissileKind(int type) {
    switch(type) {
    case 50:
    case 56:
    case 58:
    case 63:
    case 66:
    case 69:
    case 121: return eArrowMissile::sType;
    case 53:
    case 61: return eSpearMissile::sType;
    // Every type not listed above launches a rock, so a new ranged type needs a case only if it
    // uses another missile.
    default: return eRockMissile::sType;
    }
}
}

eFightingAction::eFightingAction(eCharacter* character, eActionTypeId type)
    : eComplexAction(character, type) {}

std::shared_ptr<eObsticleHandler> eFightingAction::obstacleHandler() { return nullptr; }

// Works with fractional board positions rather than tile numbers, so the angle is also right for a
// fighter between two tiles.
void eFightingAction::turnTowards(double x, double y) {
    eCharacter* const c = character();
    if(!c) return;
    double fx = 0.;
    double fy = 0.;
    c->boardPosition(fx, fy);
    mAttackAngle = c->faceDirection(x - fx, y - fy);
}

// Call it only when no bout is running: the current action type is saved for endAttack, and during
// a bout that would be the fighting pose itself. fightTick keeps to this by ending the old bout
// before it searches.
void eFightingAction::attackCharacter(eCharacter* target, bool ranged) {
    eCharacter* const c = character();
    if(!c || !target) return;
    mTargetFighter = target;
    mTargetBuilding = nullptr;
    mAttacking = true;
    mBoutTime = 0;
    // Must come before the pose changes, or endAttack would put the fighting pose back.
    mSavedActionType = c->actionType();
    c->setActionType(ranged ? eCharacterActionType::fight2 : eCharacterActionType::fight);
    c->setFighting(true);
    double tx = 0.;
    double ty = 0.;
    target->boardPosition(tx, ty);
    turnTowards(tx, ty);
}

// All refusals come before the first assignment, so a failed try changes nothing. The searches
// depend on this, as they call it for tile after tile until one succeeds.
bool eFightingAction::attackBuilding(eTile* tile, bool ranged) {
    eCharacter* const c = character();
    if(!c || !tile) return false;
    eBuilding* const b = tile->building().get();
    if(!b) return false;
    if(!teamsAreEnemies(b->teamId(), c->teamId())) return false;
    if(!isAttackableBuildingType(b->type())) return false;
    mTargetBuilding = b;
    mTargetFighter = nullptr;
    mAttacking = true;
    mBoutTime = 0;
    mSavedActionType = c->actionType();
    c->setActionType(ranged ? eCharacterActionType::fight2 : eCharacterActionType::fight);
    c->setFighting(true);
    turnTowards(tile->x(), tile->y());
    return true;
}

void eFightingAction::endAttack() {
    mAttacking = false;
    mTargetFighter = nullptr;
    mTargetBuilding = nullptr;
    mBoutTime = 0;
    // The searches run when their timer exceeds 500, so any positive time now sets them off: 500 +
    // 20 gives 520, the search runs and 20 is left. In fightTick this happens within the same call
    // that ended the bout.
    mRangeSearchTime = 500;
    mChaseSearchTime = 500;
    if(eCharacter* const c = character()) {
        c->setActionType(mSavedActionType);
        c->setFighting(false);
    }
}

// Takes the target from whichever slot is set, a fighter's own tile or a building's centre tile,
// and does nothing when neither gives a tile.
void eFightingAction::launchMissile(int px, int py) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const eTile* target = nullptr;
    if(eCharacter* const f = mTargetFighter.get()) {
        target = f->tile();
    } else if(eBuilding* const bd = mTargetBuilding.get()) {
        target = bd->centreTile();
    }
    if(!target) return;
    const int tx = target->x();
    const int ty = target->y();
    const double dx = tx - px;
    const double dy = ty - py;
    // Straight-line distance in tiles, which scales the last launch argument. For offsets 3 and 4
    // it is 5, giving 1.25 for an arrow, 0.5 for a spear and 2.5 for a rock.
    const double distance = std::sqrt(dx * dx + dy * dy);
    // The missile only shows the attack: the fight step deals the damage.
    switch(fightingMissileKind(c->type())) {
    case eArrowMissile::sType:
        eMissile::launch<eArrowMissile>(b, px, py, 0.5, tx, ty, 0.5, distance * 0.25);
        break;
    case eSpearMissile::sType:
        eMissile::launch<eSpearMissile>(b, px, py, 0.5, tx, ty, 0.5, distance * 0.1);
        break;
    default:
        eMissile::launch<eRockMissile>(b, px, py, 0.5, tx, ty, 0.5, distance * 0.5);
        break;
    }
}

// A running bout is handled first and returns 1 while it lasts. Otherwise the searches follow from
// near to far, and the first one that starts a bout or a walk returns 1 at once, so at most one
// new bout or walk begins per call.
int eFightingAction::fightTick(int ms) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b || !c->alive()) return 0;
    const int range = fightingRange(*c);
    eTile* const tile = c->tile();
    if(!tile) return 0;
    const int px = tile->x();
    const int py = tile->y();
    const int team = c->teamId();
    // The fight step may free characters and buildings: the fighter and
    // this action are held until it returns.
    const auto heldFighter = c->selfRefIsSet() ? c->ref() : nullptr;
    const auto heldAction = selfRefIsSet() ? ref() : nullptr;

    if(mAttacking) {
        eCharacter* const tf = mTargetFighter.get();
        // A fighter target takes precedence, so one increment damages either a fighter or a
        // building but not both.
        eBuilding* const tb = tf ? nullptr : mTargetBuilding.get();
        // The pose tells a ranged bout from a melee one: a ranged fighter in melee has the other
        // pose and launches nothing.
        if(range > 0 && (tf || tb) && c->actionType() == eCharacterActionType::fight2) {
            mMissileTime = clampedAdd(mMissileTime, ms);
            // At most one missile leaves per increment. With 250 on the timer one is launched and
            // 50 stays; the remainder also carries over into the next bout, as starting one does
            // not reset this timer.
            if(mMissileTime > 200) {
                mMissileTime -= 200;
                launchMissile(px, py);
            }
        }
        mBoutTime = clampedAdd(mBoutTime, ms);
        const bool buildingGone = tb && tb->deleted();
        // A bout is over when no target is left, when the fighter target is dead, or when it has
        // run for more than 1000 ms against a fighter. The time limit lets the fighter choose
        // again, possibly the same enemy. Attacks on buildings have no such limit and last until
        // the building falls or is gone.
        const bool over = (!tf && (!tb || buildingGone)) || (tf && !tf->alive()) ||
                          (tf && mBoutTime > 1000);
        bool dead = false;
        if(tf) {
            if(tf->alive()) {
                // Gods, monsters and heroes take no damage.
                dead = tf->takeDamage(ms * c->attack());
            } else {
                dead = true;
            }
        } else if(tb && !buildingGone) {
            // Hit points already at zero or below end the bout without calling collapse again.
            // Otherwise damage is time times attack: 20 ms at an attack of 0.5 takes 10 points.
            if(tb->hitPoints() <= 0) {
                dead = true;
            } else {
                tb->setHitPoints(tb->hitPoints() - ms * c->attack());
                if(tb->hitPoints() <= 0) {
                    tb->collapse();
                    dead = true;
                }
            }
        }
        // When the bout has ended, control falls through to the searches, so the next enemy can be
        // engaged without an idle increment.
        if(!dead && !over) return 1;
        endAttack();
    }

    double fx = 0.;
    double fy = 0.;
    c->boardPosition(fx, fy);
    mBuildingSearchTime = clampedAdd(mBuildingSearchTime, ms);
    // Buildings are considered only about every five seconds, but then in each tile search of this
    // call, melee and ranged alike. A timer at 4990 plus 20 ms becomes 5010, and 10 is kept.
    const bool lookAtBuildings = mBuildingSearchTime > 5000;
    if(lookAtBuildings) mBuildingSearchTime -= 5000;

    // Fallback targets, filled while the tiles are scanned and used only if the whole scan starts
    // no attack. A later find replaces an earlier one, so the last creature or boat seen is taken.
    eCharacter* creature = nullptr;
    eCharacter* boat = nullptr;
    // One tile of a search: soldiers are attacked at once, creatures and
    // boats become candidates; then, when due, the tile's building. True
    // when an attack started. The tile's list is read in place: the loop
    // ends at the first call that could change it.
    const auto searchTile = [&](eTile* t, bool ranged) {
        for(const auto& o : t->characters()) {
            if(!o || !teamsAreEnemies(team, o->teamId()) || !o->alive()) continue;
            // Melee needs a true distance of at most 1, since characters on adjacent tiles can be
            // further apart: offsets of 0.8 and 0.8 make about 1.13 and are skipped. A ranged
            // search accepts everyone in its square of tiles.
            if(!ranged) {
                double ox = 0.;
                double oy = 0.;
                o->boardPosition(ox, oy);
                const double dx = ox - fx;
                const double dy = oy - fy;
                if(std::sqrt(dx * dx + dy * dy) > 1.) continue;
            }
            const int type = o->type();
            if(fightingSoldierType(type)) {
                eCharacter* const enemy = o.get();
                attackCharacter(enemy, ranged);
                // Only a soldier hit from afar calls for help, passing on the tile the shots come
                // from.
                if(ranged) enemy->callForHelp(px, py, b);
                return true;
            }
            if(fightingCreatureType(type)) creature = o.get();
            else if(fightingWarBoatType(type)) boat = o.get();
        }
        // Reached only when the tile holds no soldier to attack. A building found here starts a
        // bout at once and so comes before soldiers on tiles scanned later and before the creature
        // and boat candidates.
        return lookAtBuildings && attackBuilding(t, ranged);
    };
    // War boats come before creatures when a scan found both.
    const auto attackCandidates = [&](bool ranged) {
        if(boat) {
            attackCharacter(boat, ranged);
            return true;
        }
        if(creature) {
            attackCharacter(creature, ranged);
            return true;
        }
        return false;
    };

    // The melee search covers the fighter's own tile and its eight neighbours on every call that
    // gets this far; it has no timer.
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            eTile* const t = tileAtXY(b, px + dx, py + dy);
            if(t && searchTile(t, false)) return 1;
        }
    }
    if(attackCandidates(false)) return 1;

    // A range of 2 scans a square of 5 by 5 tiles. It includes the adjacent tiles again, now
    // without the melee distance check, so an enemy just too far for melee can still be shot.
    if(range >= 1) {
        mRangeSearchTime = clampedAdd(mRangeSearchTime, ms);
        if(mRangeSearchTime > 500) {
            mRangeSearchTime -= 500;
            for(int dx = -range; dx <= range; dx++) {
                for(int dy = -range; dy <= range; dy++) {
                    eTile* const t = tileAtXY(b, px + dx, py + dy);
                    if(t && searchTile(t, true)) return 1;
                }
            }
            // Boat and creature candidates left from the melee scan cannot exist here, because
            // they would have been attacked above.
            if(attackCandidates(true)) return 1;
        }
    }

    // A fighter already busy with a sub-action looks for enemies to chase only if its walk allows
    // it through mChaseWhileWalking.
    if(!currentAction() || mChaseWhileWalking) {
        mChaseSearchTime = clampedAdd(mChaseSearchTime, ms);
        if(mChaseSearchTime > 500) {
            mChaseSearchTime -= 500;
            // Looks three tiles beyond the range: range 0 gives a 7 by 7 square, range 2 gives 11
            // by 11. The first match in scan order is chased, which need not be the nearest, and
            // creatures are not chased.
            const int r = range + 3;
            for(int dx = -r; dx <= r; dx++) {
                for(int dy = -r; dy <= r; dy++) {
                    eTile* const t = tileAtXY(b, px + dx, py + dy);
                    if(!t) continue;
                    for(const auto& o : t->characters()) {
                        if(!o) continue;
                        const int type = o->type();
                        if(!fightingSoldierType(type) && !fightingWarBoatType(type)) continue;
                        if(!teamsAreEnemies(team, o->teamId()) || !o->alive()) continue;
                        // Cleared so that the walk to this enemy is not replaced by another chase
                        // search every half second.
                        mChaseWhileWalking = false;
                        // The walk may stop as soon as the enemy's tile is within range on both
                        // axes; with range 0 it has to reach that tile.
                        goTo(t->x(), t->y(), range);
                        return 1;
                    }
                }
            }
        }
    }
    return 2;
}

void eFightingAction::goTo(int x, int y, int distance, const std::function<void()>& onNotFound,
                           const std::function<void()>& onFound) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    if(eTile* const t = c->tile()) {
        // Distance is measured on each axis separately. With a distance of 2, an offset of (2, 2)
        // is near enough and (3, 0) is not. On this early return neither callback runs.
        if(std::abs(t->x() - x) <= distance && std::abs(t->y() - y) <= distance) return;
    }
    const auto a = makeSelfRef<eMoveToAction>(c);
    // One object serves both success and failure, so the fighter is treated alike however the walk
    // ends.
    const auto finish = std::make_shared<eSA_goToFinish>(*b, c);
    a->setFinishAction(finish);
    a->setFailAction(finish);
    std::shared_ptr<eWalkableObject> walkable;
    std::shared_ptr<eWalkableObject> second;
    if(fightingBoatType(c->type())) {
        walkable = createWalkableObject(10);
    } else {
        eTile* const t = c->tile();
        // Judged by the tile the fighter stands on when the walk starts, not by its destination.
        // Only walks begun on enemy land get the second walkable and the obstacle handler.
        const bool enemyLand = t && teamsAreEnemies(b->teamOfCity(t->cityId()), c->teamId());
        if(enemyLand) {
            walkable = createWalkableObject(14);
            second = createWalkableObject(0);
            a->setObsticleHandler(obstacleHandler());
        } else {
            walkable = createWalkableObject(0);
        }
    }
    if(onNotFound) a->setFindFailAction(onNotFound);
    // The found handler may run after this action is gone, so it checks the weak reference before
    // touching any member.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    a->setFoundAction([this, self, onFound]() {
        if(self.expired()) return;
        if(eCharacter* const fighter = character()) {
            fighter->setActionType(eCharacterActionType::walk);
        }
        if(onFound) onFound();
    });
    // The goal test copies the three numbers and refers to nothing in this action, so it stays
    // valid whatever happens to the fighter.
    a->start([x, y, distance](eThreadTile* t) {
        return std::abs(t->x() - x) <= distance && std::abs(t->y() - y) <= distance;
    }, walkable, second);
    setCurrentAction(a);
}

// Walks to the exact tile. Clearing the flag also means that further calls do not redirect the
// fighter until this walk is over.
void eFightingAction::comeToHelp(int x, int y) {
    if(mAttacking) return;
    if(!mChaseWhileWalking && currentAction()) return;
    mChaseWhileWalking = false;
    goTo(x, y, 0);
}

void eFightingAction::waitAndGoHome(int ms) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    c->setActionType(eCharacterActionType::none);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(ms);
    w->setFinishAction(std::make_shared<eSA_waitAndGoHomeFinish>(*b, this));
    // Replaces whatever sub-action was running, so a walk in progress is dropped.
    setCurrentAction(w);
}

// The order and types here must match read field by field, since nothing in the data marks where a
// field begins.
void eFightingAction::write(eWriteStream& dst) const {
    eComplexAction::write(dst);
    dst.writeDouble(mAttackAngle);
    dst.writeInt(mMissileTime);
    dst.writeInt(mRangeSearchTime);
    dst.writeInt(mBuildingSearchTime);
    dst.writeInt(mChaseSearchTime);
    dst.writeInt(mBoutTime);
    dst.writeBool(mAttacking);
    dst.writeCharacterRef(mTargetFighter.get());
    dst.writeBuildingRef(mTargetBuilding.get());
    dst.writeInt(mSavedActionType);
    dst.writeBool(mChaseWhileWalking);
}

void eFightingAction::read(eReadStream& src) {
    eComplexAction::read(src);
    src.readDouble(mAttackAngle);
    // The timers count elapsed time up from 0: one below it would hold its
    // search back for as long as it takes to climb out.
    src.readIntInRange(mMissileTime, 0, INT32_MAX, "fight missile time");
    src.readIntInRange(mRangeSearchTime, 0, INT32_MAX, "fight range search time");
    src.readIntInRange(mBuildingSearchTime, 0, INT32_MAX, "fight building search time");
    src.readIntInRange(mChaseSearchTime, 0, INT32_MAX, "fight chase search time");
    src.readIntInRange(mBoutTime, 0, INT32_MAX, "fight bout time");
    src.readBool(mAttacking);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // Only the pointer is restored, without attackCharacter: the pose, angle and bout time are
    // part of the saved state, and starting a new bout would overwrite them.
    src.readCharacterRef(board(), [this, self](eCharacter* t) {
        if(self.expired()) return;
        mTargetFighter = t;
    });
    src.readBuildingRef(board(), [this, self](eBuilding* t) {
        if(self.expired()) return;
        mTargetBuilding = t;
    });
    src.readInt(mSavedActionType);
    src.readBool(mChaseWhileWalking);
}
