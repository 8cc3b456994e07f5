#include "buildings/markers/espawner.h"

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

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

void eSpawner::update(int ms) {
    // Spawning near the marker comes with the spawner kinds.
    mTime += ms;
}
