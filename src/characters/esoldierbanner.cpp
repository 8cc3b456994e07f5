/*
 * Keeps the board's list of soldier banners in step with the banners' lifetimes.
 */
#include "characters/esoldierbanner.h"

#include <algorithm>

#include "board/egameboard.h"

eSoldierBanner::eSoldierBanner(int type, eGameBoard* board)
    : eObject(board), mType(type) {
    if(board) board->soldierBanners().push_back(this);
}

eSoldierBanner::~eSoldierBanner() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    auto& list = board->soldierBanners();
    const auto it = std::find(list.begin(), list.end(), this);
    if(it != list.end()) list.erase(it);
    // A banner may also be selected, so the selection must drop it too.
    board->removeSelectedSoldierBanner(this);
}
