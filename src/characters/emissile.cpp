#include "characters/emissile.h"

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

eMissile::eMissile(eGameBoard* board, int type) : mBoard(board), mType(type) {
    if(board) board->missiles().push_back(this);
}

eMissile::eMissile(eGameBoard* board, int type, const std::vector<ePoint>& points)
    : eMissile(board, type) {
    mPoints = points;
}

eMissile::~eMissile() {
    if(!mBoard) return;
    eraseFirst(mBoard->missiles(), this);
}

void eMissile::incTime(int ms) {
    // The flight along the path comes with the missiles' own behaviour.
    (void)ms;
}
