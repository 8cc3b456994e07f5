/*
 * Chooses the steps of a random stroll around a centre tile. increment takes the elapsed time off
 * before the base walk runs, and the base walk asks nextDirection for each new step. That method
 * tries the directions in random order, sometimes with the current heading first, and takes the
 * first neighbour that is walkable, level and not too far out.
 */
#include "characters/actions/emovearoundaction.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

namespace {
int centreDistance(const eTile* t, int cx, int cy) {
    const double dx = static_cast<double>(t->x()) - cx;
    const double dy = static_cast<double>(t->y()) - cy;
    const double d = std::sqrt(dx * dx + dy * dy);
    // Truncates towards zero: an offset of (1, 1) is 1.41 tiles and counts as 1. The clamp keeps
    // the cast within int range for very distant centres.
    return d >= INT_MAX ? INT_MAX : static_cast<int>(d);
}
}

eMoveAroundAction::eMoveAroundAction(eCharacter* character, int centreX, int centreY,
                                     const std::shared_ptr<eWalkableObject>& walkable)
    : eMoveAction(character, walkable, eActionTypeId::moveAroundAction),
      mCentreX(centreX), mCentreY(centreY) {}

bool eMoveAroundAction::centreFarOff(const eGameBoard* b, int x, int y) {
    if(!b) return false;
    // A 100 by 100 board gives 2 * 200 = 400, so the floor of 1024 applies; a 400 by 300 board
    // gives 1400. The sums are 64-bit so that large sizes cannot overflow.
    const int64_t limit = std::max<int64_t>(1024, 2 * (int64_t(b->width()) + b->height()));
    return std::llabs(x) > limit || std::llabs(y) > limit;
}

void eMoveAroundAction::setRadius(int radius) {
    mRadius = radius < sMinRadius ? sMinRadius : radius;
}

void eMoveAroundAction::increment(int ms) {
    // Kept within int range however long it is advanced.
    const int64_t t = static_cast<int64_t>(mTime) - ms;
    mTime = static_cast<int>(t < INT_MIN ? INT_MIN : (t > INT_MAX ? INT_MAX : t));
    eMoveAction::increment(ms);
}

eCharacterActionState eMoveAroundAction::nextDirection(eOrientation& dir) {
    if(mTime <= 0) return eCharacterActionState::finished;
    eCharacter* const c = character();
    std::array<int, 8> shuffled{0, 1, 2, 3, 4, 5, 6, 7};
    randomShuffle(shuffled);
    std::vector<int> candidates;
    candidates.reserve(9);
    const int r = randomInt();
    // The larger the radius, the straighter the stroll. Radius 10 divides by 5 and puts the
    // heading first in about four draws of five, radius 5 divides by 2 for about half, and radius
    // 2 or 3 divides by 1, which never favours it. The heading also stays in the shuffled list,
    // where a second try does no harm.
    if(r % (mRadius / 2) != 0 && c) candidates.push_back(c->orientation());
    candidates.insert(candidates.end(), shuffled.begin(), shuffled.end());

    eTile* const t = c ? c->tile() : nullptr;
    if(!t) return eCharacterActionState::failed;
    const int a = t->altitude();
    const int d0 = centreDistance(t, mCentreX, mCentreY);
    const eWalkableObject* const w = walkable().get();
    for(const int cand : candidates) {
        const auto o = static_cast<eOrientation>(cand);
        eTile* const n = t->neighbour(o);
        if(!n) continue;
        if(!w || !w->test(n)) continue;
        if(n->altitude() != a) continue;
        const int dn = centreDistance(n, mCentreX, mCentreY);
        // With radius 5, a step from distance 4 to 5 is refused, while from 7 a step to 7 or 6
        // passes and one to 8 does not. Whole distances are compared, so going from 7.1 to 7.9
        // counts as staying level.
        if(dn < mRadius || dn <= d0) {
            dir = o;
            return eCharacterActionState::running;
        }
    }
    return eCharacterActionState::failed;
}

void eMoveAroundAction::write(eWriteStream& dst) const {
    eMoveAction::write(dst);
    dst.writeInt(mCentreX);
    dst.writeInt(mCentreY);
    dst.writeInt(mRadius);
    dst.writeInt(mTime);
}

void eMoveAroundAction::read(eReadStream& src) {
    eMoveAction::read(src);
    src.readInt(mCentreX);
    src.readInt(mCentreY);
    int32_t radius = 5;
    src.readInt(radius);
    src.readInt(mTime);
    if(src.failed()) return;
    if(centreFarOff(board(), mCentreX, mCentreY)) {
        src.fail("move-around centre (" + std::to_string(mCentreX) + ", " +
                 std::to_string(mCentreY) + ") far off the board");
        return;
    }
    if(radius < sMinRadius) {
        printf("Invalid wander radius %i, using %i\n", radius, sMinRadius);
    }
    // Goes through the setter because a stored 0 or 1 would make radius / 2 zero and nextDirection
    // would divide by it.
    setRadius(radius);
}
