/*
 * Keeps the board's list of spawners in step with their lifetimes: the constructor adds the
 * spawner and the destructor takes it out.
 */
#include "buildings/espawner.h"

#include <algorithm>

#include "board/egameboard.h"

eSpawner::eSpawner(int type, int id, eTile* tile, int maxCount, int period,
                   eGameBoard* board)
    : eBanner(type, id, tile, board), mMaxCount(maxCount), mPeriod(period) {
    if(board) board->spawners().push_back(this);
}

eSpawner::~eSpawner() {
    eGameBoard* const b = board();
    if(!b) return;
    auto& list = b->spawners();
    const auto it = std::find(list.begin(), list.end(), this);
    // Erasing needs a found element, so a spawner missing from the list is passed over.
    if(it != list.end()) list.erase(it);
}

void eSpawner::update(int ms) {
    // Spawning near the marker comes with the spawner kinds.
    mTime += ms;
}
