#include "characters/emissile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"
#include "characters/gods/egodact.h"

eMissile::eMissile(eGameBoard* board, int type, const std::vector<ePoint>& points)
    : mBoard(board), mType(type), mPoints(points) {
    if(!mPoints.empty()) {
        mX = mPoints.front().x;
        mY = mPoints.front().y;
        mZ = mPoints.front().z;
    }
    advance(0.011);
    if(board) board->missiles().push_back(this);
}

eMissile::~eMissile() {
    if(!mBoard) return;
    eraseFirst(mBoard->missiles(), this);
}

std::shared_ptr<eTexture> eMissile::texture(int size) const {
    (void)size;
    return nullptr;
}

void eMissile::advance(double d) {
    while(d >= 0.01 && !arrived()) {
        const ePoint& p = mPoints[static_cast<size_t>(mNextPoint)];
        const double dx = p.x - mX;
        const double dy = p.y - mY;
        const double h = mZ - p.z;
        // The height difference tilts the direction seen on screen.
        double heading = std::atan2(h + dy, h + dx) * 180. / std::numbers::pi;
        if(heading < 0) heading += 360.;
        mHeading = heading;
        const double c = std::sqrt(dx * dx + dy * dy);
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
    mTime = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(mTime) + ms, INT_MIN,
                                                 INT_MAX));
    if(arrived()) return;
    advance(mSpeed * 0.025 * ms);
    eTile* const t = mBoard ? tileAtXY(mBoard, static_cast<int>(mX), static_cast<int>(mY))
                            : nullptr;
    setTile(t);
    if(!arrived()) return;
    if(mArrivalAct) mArrivalAct->act();
    // Leaving the last tile may destroy the missile: nothing touches it
    // after this.
    setTile(nullptr);
}

void eMissile::setTile(eTile* tile) {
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
    if(mTile && self) mTile->missiles().push_back(self);
}

void eMissile::write(eWriteStream& dst) const {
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
    if(src.failed()) return;
    // A next point read from a damaged file counts as arrived or as the
    // first point, never as an index outside the path.
    if(mNextPoint < 0) mNextPoint = 0;
    setTile(t);
}
