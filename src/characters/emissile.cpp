#include "characters/emissile.h"

#include <algorithm>

#include "board/egameboard.h"

eMissile::eMissile(eGameBoard* board, int type) : mBoard(board), mType(type) {
    if(board) board->missiles().push_back(this);
}

eMissile::~eMissile() {
    if(!mBoard) return;
    auto& list = mBoard->missiles();
    const auto it = std::find(list.begin(), list.end(), this);
    if(it != list.end()) list.erase(it);
}

void eMissile::incTime(int ms) {
    // The flight along the path comes with the missiles' own behaviour.
    (void)ms;
}
