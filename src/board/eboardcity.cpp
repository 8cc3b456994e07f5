#include "board/eboardcity.h"

#include <algorithm>

#include "board/etile.h"
#include "buildings/ehippodrome.h"
#include "characters/esoldierbanner.h"
#include "events/egameevent.h"

eBoardCity::eBoardCity(eCityId id, eGameBoard* board)
    : mBoard(board), mId(id), mRootEvents(id, board) {}

eBoardCity::~eBoardCity() {
    // Root events go first.
    mRootEvents.clear();
}

void eBoardCity::clearTiles() {
    mTiles.clear();
    mBounds = {0, 0, 0, 0};
}

void eBoardCity::collectTile(eTile* tile) {
    if(!tile || tile->cityId() != mId) return;
    const int c = tile->column();
    const int r = tile->row();
    if(mTiles.empty()) {
        mBounds = {c, r, 1, 1};
    } else {
        const int x0 = std::min(mBounds.x, c);
        const int y0 = std::min(mBounds.y, r);
        const int x1 = std::max(mBounds.x + mBounds.w, c + 1);
        const int y1 = std::max(mBounds.y + mBounds.h, r + 1);
        mBounds = {x0, y0, x1 - x0, y1 - y0};
    }
    mTiles.push_back(tile);
}
