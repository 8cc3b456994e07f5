/*
 * Runs an archer who patrols and breaks off to shoot at enemies in range, and holds the targeting
 * and shooting steps as free functions. Each increment first continues a running bout, then
 * searches for a target when the search timer is due, and only otherwise lets the base class move
 * the patrol on. The timers and the target carry the bout from one call to the next. The patrol's
 * end, good or bad, reaches the action through the callbacks set in decide.
 */
#include "characters/actions/earcheraction.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/eteams.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/echaracter.h"
#include "characters/missiles/earrowmissile.h"

namespace {
bool archerTargetKind(const eCharacter& c, bool boats) {
    const int type = c.type();
    // Both ends belong to the range: 44 and 74 are soldiers, 43 and 75 are not.
    const bool soldier = type >= 44 && type <= 74;
    const bool boat = boats && (type == 121 || type == 122);
    return soldier || boat;
}
}

bool anyArcherTarget(eGameBoard& board, int team, bool boats) {
    const auto& kinds = board.archerTargetKinds();
    return std::any_of(kinds.begin(), kinds.end(), [&](const eCharacter* c) {
        return c && archerTargetKind(*c, boats) && teamsAreEnemies(team, c->teamId()) &&
               c->alive();
    });
}

// The caller owns both timers and must reset them between bouts as it needs; this function only
// advances them. A null target ends the bout at once without an arrow or damage.
bool archerBoutStep(eGameBoard* board, int ms, int range, double attack, int fromX, int fromY,
                    double fromHeight, eTile* soundTile, int& missileTime, int& boutTime,
                    eCharacter* target) {
    if(range > 0 && target) {
        missileTime = clampedAdd(missileTime, ms);
        // At most one arrow leaves per call and the rest of the time is kept: 190 + 50 = 240 fires
        // and leaves 40, while exactly 200 does not fire yet.
        if(missileTime > 200) {
            missileTime -= 200;
            if(const eTile* const t = target->tile()) {
                eMissile::launch<eArrowMissile>(board, fromX, fromY, fromHeight, t->x(), t->y(),
                                                0.5, 2.0);
            }
            if(board) board->ifVisible(soundTile, [] { eSounds::playAttackSound(43); });
        }
    }
    boutTime = clampedAdd(boutTime, ms);
    // Taken before the damage, so the last step of a bout still hurts: at 990 ms a step of 20
    // gives 1010, which ends the bout, and a living target takes 20 x attack.
    const bool over = !target || !target->alive() || boutTime > 1000;
    bool died = false;
    if(target && target->alive()) died = target->takeDamage(ms * attack);
    // Uses only the saved flags, since the damage may have freed the target.
    return died || over;
}

eCharacter* archerTargetAround(eGameBoard* board, int x, int y, int range, int team,
                               bool boats) {
    if(!board) return nullptr;
    // Saves the walk over (2 x range + 1) squared tiles, 49 for a range of 3, when the board holds
    // no possible target.
    if(!anyArcherTarget(*board, team, boats)) return nullptr;
    for(int dx = -range; dx <= range; dx++) {
        for(int dy = -range; dy <= range; dy++) {
            const eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!t) continue;
            for(const auto& c : t->characters()) {
                if(!c || !archerTargetKind(*c, boats)) continue;
                if(!teamsAreEnemies(team, c->teamId()) || !c->alive()) continue;
                // The first match in scan order wins, not the nearest: an enemy at dx -3 is taken
                // before one at dx 0.
                return c.get();
            }
        }
    }
    return nullptr;
}

eArcherAction::eArcherAction(eCharacter* character)
    : eComplexAction(character, eActionTypeId::archerAction) {}

void eArcherAction::increment(int ms) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    if(!c || !b || !tile) return;
    // A bout may free characters: the archer and this action are held.
    const auto heldArcher = c->selfRefIsSet() ? c->ref() : nullptr;
    const auto heldAction = selfRefIsSet() ? ref() : nullptr;
    const int range = eNumbers::wall_archer_range_i;

    if(mAttacking) {
        const int ax = tile->x();
        const int ay = tile->y();
        const bool ended = archerBoutStep(b, ms, range, c->attack(), ax, ay, 0.5, tile,
                                          mMissileTime, mBoutTime, mTarget.get());
        // While the bout goes on the base class is not incremented, so the patrol stands still.
        if(!ended) return;
        mAttacking = false;
        mTarget = nullptr;
        // Makes the search below due in this same call: 500 plus a step of 20 is over 500, so the
        // archer can take a new target without first walking on.
        mSearchTime = 500;
        mBoutTime = 0;
        c->setActionType(eCharacterActionType::walk);
    }

    mSearchTime = clampedAdd(mSearchTime, ms);
    if(mSearchTime > 500) {
        mSearchTime -= 500;
        const int ax = tile->x();
        const int ay = tile->y();
        // Boats are left out for archers on patrol.
        eCharacter* const t = archerTargetAround(b, ax, ay, range, c->teamId(), false);
        if(t) {
            mTarget = t;
            mAttacking = true;
            mBoutTime = 0;
            c->setActionType(eCharacterActionType::fight);
            const eTile* const tt = t->tile();
            // Tile coordinates and the position inside the tile are added, so the archer also
            // faces correctly towards a target on a neighbouring or the same tile.
            const double dx = tt->x() + t->x() - (ax + c->x());
            const double dy = tt->y() + t->y() - (ay + c->y());
            c->faceDirection(dx, dy);
            t->callForHelp(tt->x(), tt->y(), b);
            return;
        }
    }
    // Reached only when no bout is running and none has just begun.
    eComplexAction::increment(ms);
}

bool eArcherAction::decide() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return false;
    c->setActionType(eCharacterActionType::walk);
    const auto walls = std::make_shared<eWalkableObject>(7);
    const auto patrol = makeSelfRef<ePatrolMoveAction>(c, true, walls,
                                                       std::make_shared<eDirectionTimes>());
    // Both callbacks refer to this action, so either end of the patrol ends it too.
    patrol->setFailAction(std::make_shared<eAA_patrolFail>(*b, this));
    patrol->setFinishAction(std::make_shared<eAA_patrolFinish>(*b, this));
    setCurrentAction(patrol);
    return true;
}

void eArcherAction::write(eWriteStream& dst) const {
    eComplexAction::write(dst);
    dst.writeInt(mMissileTime);
    dst.writeInt(mSearchTime);
    dst.writeInt(mBoutTime);
    dst.writeBool(mAttacking);
    dst.writeCharacterRef(mTarget.get());
}

void eArcherAction::read(eReadStream& src) {
    eComplexAction::read(src);
    if(src.failed()) return;
    src.readInt(mMissileTime);
    src.readInt(mSearchTime);
    src.readInt(mBoutTime);
    src.readBool(mAttacking);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The target arrives through a callback, which must not touch this action if it no longer
    // exists.
    src.readCharacterRef(board(), [this, self](eCharacter* t) {
        if(self.expired()) return;
        mTarget = t;
    });
}
