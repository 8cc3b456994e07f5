/*
 * Lets a staffed tower shoot at enemies around it and supplies one archer for the walls.
 * timeChanged drives both: it replaces a missing archer after a delay, then either continues the
 * running bout or searches for a target. A successful search sets mTarget, mAttacking and
 * mDirection, which later calls use for the bout and getOverlays uses to choose the picture. The
 * figure drawn on the tower comes from this state alone and does not depend on mArcher. write and
 * read must keep the same field order.
 */
#include "buildings/military/etower.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "app/enumbers.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/earcheraction.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "textures/egametextures.h"

namespace {
// Takes every tower archer (type 43) standing in the rectangle off the
// board. The board's list of characters is searched, not the tiles: while
// the board is cleared the tiles go before the buildings they own.
void towerRemoveArchers(eGameBoard& board, const SDL_Rect& r) {
    // Works on a copy of the list, so the loop stays valid whatever leaving the board does to the
    // original.
    const std::vector<eCharacter*> characters = board.characters();
    for(eCharacter* const c : characters) {
        const eTile* const t = c ? c->tile() : nullptr;
        if(!t || c->type() != 43) continue;
        if(!rectContains(r, t->x(), t->y())) continue;
        c->changeTile(nullptr);
    }
}

// Index i of a collection, or null when it has no such entry.
std::shared_ptr<eTexture> towerFrame(const eTextureCollection& coll, int64_t i) {
    // The index wraps round, so a growing time or frame counter loops the animation: with 8
    // frames, 19 gives frame 3. An empty collection has to be caught first, as there is nothing to
    // wrap round.
    const int n = coll.size();
    if(n <= 0) return nullptr;
    return coll.getTexture(positiveModulo(i, n));
}
}

// For n = 120 the quotient is 2 and the direction 3; at n = 400 the quotient 8 wraps to 0 and the
// sequence starts again with 5.
int towerIdleDirection(int n) {
    static const int sTable[8] = {5, 0, 3, 7, 4, 2, 6, 1};
    return sTable[positiveModulo(n / 50, 8)];
}

eTower::eTower(eGameBoard* board, eCityId cityId)
    : eEmployingBuilding(board, eBuildingType::tower, 2, 2, 15, cityId) {
    setHitPoints(eNumbers::tower_hp_i);
    eGameTextures::loadGatehouseAndTower();
    // The style chosen here must match the one getOverlays reads, or the archer's frames would not
    // be the ones loaded.
    if(atlantean()) eGameTextures::loadKoralithTowerArcher();
    else eGameTextures::loadArcher();
}

eTower::~eTower() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    // The tower's own archer may be patrolling far from these tiles, so it is removed through the
    // reference and not by the rectangle.
    if(eCharacter* const a = mArcher.get()) a->changeTile(nullptr);
    // Erasing unlinks the tiles first: the rectangle still names them.
    towerRemoveArchers(*board, tileRect());
}

bool eTower::hasLiveArcher() const {
    const eCharacter* const a = mArcher.get();
    return a && !a->deleted() && a->tile();
}

std::shared_ptr<eTexture> eTower::getTexture(int size) const {
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    return texs->tower;
}

std::vector<eBuilding::eOverlay> eTower::getOverlays(int size) const {
    const auto& containers = eGameTextures::characterTextures;
    if(size < 0 || size >= static_cast<int>(containers.size())) return {};
    const eCharacterTextures& c = containers[static_cast<size_t>(size)];
    const eTowerArcherCharacterTextures& set = atlantean() ? c.koralithTowerArcher : c.archer;
    eOverlay o;
    o.x = -3.5;
    o.y = -5.5;
    if(mAttacking) {
        if(mDirection < 0 || mDirection >= static_cast<int>(set.fight.size())) return {};
        o.texture = towerFrame(set.fight[static_cast<size_t>(mDirection)], time() / 20);
    } else {
        const eGameBoard* const b = getBoard();
        // One counter drives both choices: the direction changes after 50 counts, while the frame
        // within that direction advances with each count.
        const int n = frameShift() + (b ? b->frameCounter() : 0);
        const int dir = towerIdleDirection(n);
        if(dir >= static_cast<int>(set.idle.size())) return {};
        o.texture = towerFrame(set.idle[static_cast<size_t>(dir)], n);
    }
    if(!o.texture) return {};
    return {o};
}

void eTower::spawnArcher() {
    eGameBoard* const b = getBoard();
    eTile* const t = centreTile();
    if(!b || !t) return;
    const auto a = createCharacter(static_cast<eCharacterType>(43), b);
    if(!a) return;
    a->setCityId(cityId());
    a->setBoardCityId(cityId());
    a->setAtlantean(atlantean());
    // The archer gets its city, style and tile before its action is created.
    a->changeTile(t);
    a->setAction(makeSelfRef<eArcherAction>(a.get()));
    mArcher = a;
}

void eTower::timeChanged(int ms) {
    // Returning here leaves the timers and the bout state as they are, so they continue from the
    // same point once the tower is staffed again.
    if(!working()) {
        if(eCharacter* const a = mArcher.get()) {
            // mArcher stays set, but without a tile hasLiveArcher reports false, so the spawn
            // delay starts to count once the tower works again.
            if(a->tile()) a->changeTile(nullptr);
        }
        return;
    }
    if(!hasLiveArcher()) {
        mSpawnTime = clampedAdd(mSpawnTime, ms);
        if(mSpawnTime > eNumbers::tower_spawn_period_i) {
            spawnArcher();
            mSpawnTime = 0;
        }
    }

    eGameBoard* const b = getBoard();
    eTile* const centre = centreTile();
    if(!b || !centre) return;
    const int range = eNumbers::tower_range_i;

    if(mAttacking) {
        const int tx = centre->x();
        const int ty = centre->y();
        // The bout may free the target: it is held until the step is done.
        eCharacter* const target = mTarget.get();
        const auto held = target && target->selfRefIsSet() ? target->ref() : nullptr;
        const bool ended = archerBoutStep(b, ms, range, eNumbers::tower_attack_d, tx, ty, 3.5,
                                          centre, mMissileTime, mBoutTime, target);
        if(!ended) return;
        mAttacking = false;
        mTarget = nullptr;
        // Fills the search timer up to its limit, so that any positive ms takes it past 500 and
        // the next search happens in this same call.
        mSearchTime = 500;
        mBoutTime = 0;
    }

    mSearchTime = clampedAdd(mSearchTime, ms);
    if(mSearchTime <= 500) return;
    // Subtracting keeps the remainder: 700 leaves 200 towards the next search. There is at most
    // one search per call, however large ms is.
    mSearchTime -= 500;
    // Mostly there is no enemy at all: the board's short list tells that
    // without reading the centre tile.
    const int team = teamId();
    if(!anyArcherTarget(*b, team, true)) return;
    const int tx = centre->x();
    const int ty = centre->y();
    eCharacter* const t = archerTargetAround(b, tx, ty, range, team, true);
    if(!t) return;
    mTarget = t;
    mAttacking = true;
    mBoutTime = 0;
    const eTile* const tt = t->tile();
    // The target's position is its tile plus its offset within the tile. atan2 gives -180 to 180
    // degrees, and the next step moves negative angles up, so -90 becomes 270.
    double degrees = std::atan2(tt->y() + t->y() - ty, tt->x() + t->x() - tx) * 180. /
                     std::numbers::pi;
    if(degrees < 0) degrees += 360.;
    // The direction is fixed when the bout starts and is not updated while the target moves.
    mDirection = static_cast<int>(angleToOrientation(degrees));
    t->callForHelp(tt->x(), tt->y(), b);
}

void eTower::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeInt(mMissileTime);
    dst.writeInt(mSearchTime);
    dst.writeInt(mBoutTime);
    dst.writeBool(mAttacking);
    dst.writeInt(mDirection);
    dst.writeCharacterRef(mTarget.get());
    dst.writeInt(mSpawnTime);
    dst.writeCharacterRef(mArcher.get());
}

void eTower::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    if(src.failed()) return;
    src.readInt(mMissileTime);
    src.readInt(mSearchTime);
    src.readInt(mBoutTime);
    src.readBool(mAttacking);
    src.readInt(mDirection);
    // getOverlays uses the direction as an index, so a bad value stops the load before the
    // references are read.
    if(!src.failed() && (mDirection < 0 || mDirection > 7)) {
        src.fail("tower direction out of range");
        return;
    }
    // The callbacks capture this, so they first check through the weak reference that the tower
    // still exists.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mTarget = c;
    });
    src.readInt(mSpawnTime);
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mArcher = c;
    });
}
