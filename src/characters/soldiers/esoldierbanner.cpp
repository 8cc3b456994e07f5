#include "characters/soldiers/esoldierbanner.h"

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

eSoldierBanner::eSoldierBanner(int type, eGameBoard* board)
    : eObject(board), mType(type) {
    if(board) board->soldierBanners().push_back(this);
}

eSoldierBanner::~eSoldierBanner() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    eraseFirst(board->soldierBanners(), this);
    board->removeSelectedSoldierBanner(this);
}
