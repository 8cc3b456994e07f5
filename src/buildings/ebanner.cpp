/*
 * Keeps the board's list of banners in step with their lifetimes: the constructor adds the object,
 * and the destructor finds and removes it.
 */
#include "buildings/ebanner.h"

#include <algorithm>

#include "board/egameboard.h"

eBanner::eBanner(int type, int id, eTile* tile, eGameBoard* board)
    : mType(type), mId(id), mTile(tile), mBoard(board) {
    if(mBoard) mBoard->banners().push_back(this);
}

eBanner::~eBanner() {
    if(!mBoard) return;
    auto& list = mBoard->banners();
    const auto it = std::find(list.begin(), list.end(), this);
    if(it != list.end()) list.erase(it);
}

void eBanner::read(eReadStream&) {}

void eBanner::write(eWriteStream&) const {}
