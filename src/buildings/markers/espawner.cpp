/*
 * Keeps the clock and the count that decide when a marker spawns. Adding time and spawning are
 * separate steps, so a subclass can change the period between them. read and write must keep the
 * same field order.
 */
#include "buildings/markers/espawner.h"

#include <cstdint>

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"

eSpawner::eSpawner(int type, int id, eTile* tile, int maxCount, int period,
                   eGameBoard* board)
    : eBanner(type, id, tile, board), mMaxCount(maxCount), mPeriod(period) {
    if(board) board->spawners().push_back(this);
}

eSpawner::~eSpawner() {
    eGameBoard* const b = board();
    if(!b) return;
    eraseFirst(b->spawners(), this);
}

void eSpawner::read(eReadStream& src) {
    eBanner::read(src);
    // Spawning raises the count while it is below the most, and the
    // animals that die lower it again.
    src.readIntInRange(mCount, 0, INT32_MAX, "spawner count");
    src.readIntInRange(mTime, 0, INT32_MAX, "spawner time");
}

void eSpawner::write(eWriteStream& dst) const {
    eBanner::write(dst);
    dst.writeInt(mCount);
    dst.writeInt(mTime);
}

void eSpawner::addTime(int ms) {
    mTime = clampedAdd(mTime, ms);
}

void eSpawner::spawnIfDue() {
    if(mTime < mPeriod || mCount >= mMaxCount) return;
    spawn(tile());
    mCount++;
    // Subtracting keeps the surplus: a time of 1,200 with a period of 500 leaves 700, enough for
    // another spawn at the next call.
    mTime -= mPeriod;
}

void eSpawner::update(int ms) {
    addTime(ms);
    spawnIfDue();
}
