/*
 * Moves a missile along its points and keeps three things in step: its position, the board's list
 * of missiles and the list of the tile below it. The board's list holds plain pointers, joined in
 * the constructor and left in the destructor, while the tile's list holds shared references that
 * keep the missile alive. Each incTime turns milliseconds into a distance, lets advance walk the
 * path, then updates the tile and, on arrival, runs the act. A new missile gets no tile until
 * incTime or read calls setTile, because the shared reference does not exist yet during
 * construction.
 */
#include "characters/emissile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"
#include "characters/gods/egodact.h"

namespace {
// The board tile under a position, coordinates truncated toward zero; none
// off the board (or for a position no int can hold, as a damaged save may
// give).
eTile* missileTileAt(eGameBoard* board, double x, double y) {
    if(!board) return nullptr;
    constexpr double kLimit = 1e9;
    // The comparisons are negated so that NaN is refused too: NaN < kLimit is false. Converting a
    // double that does not fit in an int is undefined, so this must come before the casts.
    if(!(std::fabs(x) < kLimit) || !(std::fabs(y) < kLimit)) return nullptr;
    return tileAtXY(board, static_cast<int>(x), static_cast<int>(y));
}
}

eMissile::eMissile(eGameBoard* board, eMissileType type, const std::vector<ePoint>& points)
    : mBoard(board), mType(type), mPoints(points) {
    if(!mPoints.empty()) {
        mX = mPoints.front().x;
        mY = mPoints.front().y;
        mZ = mPoints.front().z;
    }
    // Just over the 0.01 that advance needs to move at all. The start equals the first point, so
    // that point is passed at no cost and the heading comes from the first real stretch.
    advance(0.011);
    if(board) board->missiles().push_back(this);
}

eMissile::~eMissile() {
    // The board's list does not own its missiles, so a missile that stayed in it would leave a
    // dangling pointer.
    if(!mBoard) return;
    eraseFirst(mBoard->missiles(), this);
}

std::shared_ptr<eTexture> eMissile::texture(int size) const {
    (void)size;
    // The plain missile has no picture; a kind that is drawn overrides this, as eRacingHorse does.
    return nullptr;
}

void eMissile::advance(double d) {
    // One call may pass several points. A remainder under 0.01 tile is dropped, not carried over
    // to the next call.
    while(d >= 0.01 && !arrived()) {
        const ePoint& p = mPoints[static_cast<size_t>(mNextPoint)];
        const double dx = p.x - mX;
        const double dy = p.y - mY;
        // Negative while climbing. With dx 1 and dy 0, level flight heads 0 degrees, but a climb
        // of 1 gives atan2(-1, 0), which is -90 and becomes 270.
        const double h = mZ - p.z;
        // The height difference tilts the direction seen on screen.
        double heading = std::atan2(h + dy, h + dx) * 180. / std::numbers::pi;
        if(heading < 0) heading += 360.;
        mHeading = heading;
        // Only ground distance counts, so a purely vertical stretch has length 0 and is jumped at
        // once.
        const double c = std::sqrt(dx * dx + dy * dy);
        // Strictly greater, so below this block c is at least d, hence at least 0.01, and the
        // division by c is sound. A step that ends exactly on a point counts that point as passed
        // only in the next step.
        if(d > c) {
            mX = p.x;
            mY = p.y;
            mZ = p.z;
            mNextPoint++;
            d -= c;
            continue;
        }
        const double f = d / c;
        mX += f * dx;
        mY += f * dy;
        mZ += f * (p.z - mZ);
        return;
    }
}

void eMissile::incTime(int ms) {
    mTime = clampedAdd(mTime, ms);
    // The clock runs on after arrival, but this return keeps the arrival act from running twice. A
    // missile without points counts as arrived from the start, so its act never runs.
    if(arrived()) return;
    // At speed 1, 40 ms give 1 x 0.025 x 40 = 1 tile.
    advance(mSpeed * 0.025 * ms);
    setTile(missileTileAt(mBoard, mX, mY));
    if(!arrived()) return;
    if(mArrivalAct) mArrivalAct->act();
    // Leaving the last tile may destroy the missile: nothing touches it
    // after this.
    setTile(nullptr);
}

void eMissile::setTile(eTile* tile) {
    // Staying on the same tile must not remove and add the entry again.
    if(tile == mTile) return;
    // Keeps the missile alive until it is done here.
    const std::shared_ptr<eMissile> self = selfRefIsSet() ? ref<eMissile>() : nullptr;
    if(mTile) {
        auto& list = mTile->missiles();
        const auto it = std::find_if(list.begin(), list.end(),
                                     [this](const auto& m) { return m.get() == this; });
        if(it != list.end()) list.erase(it);
    }
    mTile = tile;
    // Only a missile held by a shared reference can enter the list; otherwise just the tile
    // pointer is kept.
    if(mTile && self) mTile->missiles().push_back(self);
}

void eMissile::write(eWriteStream& dst) const {
    // The order is the save format: read must take the same fields in the same order, and
    // subclasses append theirs after it.
    dst.writeDouble(mHeading);
    dst.writeDouble(mX);
    dst.writeDouble(mY);
    dst.writeDouble(mZ);
    dst.writeInt(mNextPoint);
    dst.writeInt(static_cast<int32_t>(mPoints.size()));
    for(const ePoint& p : mPoints) {
        dst.writeDouble(p.x);
        dst.writeDouble(p.y);
        dst.writeDouble(p.z);
    }
    dst.writeInt(mTime);
    dst.writeDouble(mSpeed);
    dst.writeGodAct(mArrivalAct.get());
    dst.writeTile(mTile);
}

void eMissile::read(eReadStream& src) {
    src.readDouble(mHeading);
    src.readDouble(mX);
    src.readDouble(mY);
    src.readDouble(mZ);
    src.readInt(mNextPoint);
    // A point is three doubles.
    const int32_t n = src.readCount(24);
    mPoints.clear();
    // Stops at the first failed read instead of filling the path with default points.
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        ePoint p;
        src.readDouble(p.x);
        src.readDouble(p.y);
        src.readDouble(p.z);
        mPoints.push_back(p);
    }
    src.readInt(mTime);
    src.readDouble(mSpeed);
    mArrivalAct = src.readGodAct(mBoard);
    eTile* const t = src.readTile(mBoard);
    // The tile is joined last, so a missile with a damaged body is not put on the board's tiles.
    if(src.failed()) return;
    // The next point is an index into the path, or the count once arrived.
    if(mNextPoint < 0 || mNextPoint > n) {
        src.fail("invalid missile next point " + std::to_string(mNextPoint) + " of " +
                 std::to_string(n));
        return;
    }
    setTile(t);
}

bool eMissile::arcPoints(eGameBoard* board, int fromX, int fromY, double fromHeight, int toX,
                         int toY, double toHeight, double arcHeight,
                         std::vector<ePoint>& points) {
    // Cleared before the checks, so a failed call leaves no points from an earlier arc.
    points.clear();
    if(!board) return false;
    const eTile* const from = tileAtXY(board, fromX, fromY);
    const eTile* const to = tileAtXY(board, toX, toY);
    if(!from || !to) return false;
    const double x0 = fromX;
    const double y0 = fromY;
    const double z0 = from->halfAltitude() + fromHeight;
    const double x1 = toX;
    const double y1 = toY;
    const double z1 = to->halfAltitude() + toHeight;
    // The point at fraction f of the straight line, lifted by rise. From (0, 0) to (8, 0) on level
    // ground with arc height 4, the x values are 0, 2, 4, 6, 8 and the heights 0, 3, 4, 3, 0.
    const auto between = [&](double f, double rise) {
        return ePoint{x0 * (1. - f) + x1 * f, y0 * (1. - f) + y1 * f,
                      z0 * (1. - f) + z1 * f + rise};
    };
    points.push_back({x0, y0, z0});
    points.push_back(between(0.25, arcHeight * 0.75));
    points.push_back(between(0.5, arcHeight));
    points.push_back(between(0.75, arcHeight * 0.75));
    points.push_back({x1, y1, z1});
    return true;
}
