#include "characters/actions/emoveaction.h"

#include <cmath>
#include <vector>

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/echaracter.h"

namespace {
// Equal within a relative tolerance of 1e-5 of the first value.
bool fuzzyEqual(double a, double b) { return std::abs(a - b) <= std::abs(a) * 1e-5; }
}

eMoveAction::eMoveAction(eCharacter* character,
                         const std::shared_ptr<eWalkableObject>& walkable,
                         eActionTypeId type)
    : eCharacterAction(character, type), mWalkable(walkable) {
    if(character) {
        mDirection = static_cast<eOrientation>(character->orientation());
        mStartX = character->x();
        mStartY = character->y();
    }
}

void eMoveAction::setObsticleHandler(const std::shared_ptr<eObsticleHandler>& handler) {
    mObsticleHandler = handler;
}

void eMoveAction::exitPoint(eOrientation dir, double& x, double& y) {
    int dx = 0;
    int dy = 0;
    orientationOffset(dir, dx, dy);
    x = 0.5 + 0.5 * dx;
    y = 0.5 + 0.5 * dy;
}

void eMoveAction::increment(int ms) {
    if(!running()) return;
    eCharacter* const c = character();
    if(!c) return;
    if(mTargetTile) {
        walk(c->speed() * 0.005 * ms);
    } else if(!mHold) {
        // Not the overrides: they have done their part for this tick.
        if(chooseNextTile()) eMoveAction::increment(ms);
    }
}

void eMoveAction::walk(double d) {
    eCharacter* const c = character();
    if(!c) return;
    const double dx = mTargetX - c->x();
    const double dy = mTargetY - c->y();
    const double r = std::sqrt(dx * dx + dy * dy);
    if(r > d) {
        if(r != 0.) {
            c->setX(c->x() + d * dx / r);
            c->setY(c->y() + d * dy / r);
        }
        return;
    }
    c->setX(mTargetX);
    c->setY(mTargetY);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    eTile* const oldTarget = mTargetTile;
    arrive();
    if(self.expired()) return;
    // The leftover distance goes on into the next chosen tile; it is
    // dropped at a border crossing and when the action has ended (a refused
    // next tile must not be entered).
    if(!running()) return;
    if(mTargetTile && mTargetTile != oldTarget && !mHold) walk(d - r);
}

bool eMoveAction::chooseNextTile() {
    eOrientation dir = mDirection;
    const eCharacterActionState s = nextDirection(dir);
    if(mHold) {
        mTargetTile = nullptr;
        return false;
    }
    if(s != state()) setState(s);
    if(s != eCharacterActionState::running) return false;
    eCharacter* const c = character();
    if(!c) return false;
    c->setOrientation(static_cast<int>(dir));
    eTile* const tile = c->tile();
    mTargetTile = tile ? tile->neighbour(dir) : nullptr;
    const bool pass = mTargetTile &&
                      ((mWalkable && mWalkable->test(mTargetTile)) ||
                       (mObsticleHandler && mObsticleHandler->handle(mTargetTile)));
    if(!pass) {
        setState(eCharacterActionState::failed);
        return false;
    }
    mStartX = c->x();
    mStartY = c->y();
    mDirection = dir;
    exitPoint(dir, mTargetX, mTargetY);
    if(fuzzyEqual(c->x(), mTargetX) && fuzzyEqual(c->y(), mTargetY)) arrive();
    return true;
}

void eMoveAction::arrive() {
    eCharacter* const c = character();
    if(!c) return;
    if(!mTargetTile) {
        setState(eCharacterActionState::failed);
        return;
    }
    if(c->tile() != mTargetTile) {
        double ex = 0.;
        double ey = 0.;
        exitPoint(mDirection, ex, ey);
        mStartX = 1. - ex;
        mStartY = 1. - ey;
        const int d = static_cast<int>(mDirection);
        const bool front = d == 2 || d == 3 || d == 4;
        c->changeTile(mTargetTile, front);
        mTargetX = 0.5;
        mTargetY = 0.5;
        c->setX(mStartX);
        c->setY(mStartY);
        lookForFight();
        return;
    }
    if(mHold) {
        mTargetTile = nullptr;
    } else {
        chooseNextTile();
    }
}

void eMoveAction::lookForFight() {
    eCharacter* const c = character();
    if(!c || !c->tile()) return;
    const auto& here = c->tile()->characters();
    // Mostly the walker is alone on its tile: no copy of the list then, as
    // this runs at every tile a walker enters.
    if(here.size() == 1 && here.front().get() == c) return;
    // canFight may draw random numbers and fight changes the lists: work on
    // a copy and always ask both sides.
    const std::vector<std::shared_ptr<eCharacter>> others = here;
    for(const auto& o : others) {
        if(!o || o.get() == c) continue;
        const bool theyWant = o->canFight(c);
        const bool weWant = c->canFight(o.get());
        if(theyWant && weWant) {
            c->fight(o.get());
            o->fight(c);
            return;
        }
    }
}

void eMoveAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    dst.writeWalkable(mWalkable.get());
    dst.writeInt(static_cast<int32_t>(mDirection));
    dst.writeTile(mTargetTile);
    dst.writeBool(mHold);
    dst.writeDouble(mStartX);
    dst.writeDouble(mStartY);
    dst.writeDouble(mTargetX);
    dst.writeDouble(mTargetY);
    dst.writeObstacleHandler(mObsticleHandler.get());
}

void eMoveAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    if(src.failed()) return;
    mWalkable = src.readWalkable();
    src.readInt(mDirection);
    mTargetTile = src.readTile(board());
    src.readBool(mHold);
    src.readDouble(mStartX);
    src.readDouble(mStartY);
    src.readDouble(mTargetX);
    src.readDouble(mTargetY);
    if(src.failed()) return;
    // A point that is not a number would be walked towards without end.
    for(const double v : {mStartX, mStartY, mTargetX, mTargetY}) {
        if(!std::isfinite(v)) {
            src.fail("move start or target point is not a finite number");
            return;
        }
    }
    mObsticleHandler = src.readObstacleHandler(board());
}
