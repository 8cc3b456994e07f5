#include "characters/soldiers/esoldier.h"

#include "board/egameboard.h"
#include "board/evectorhelpers.h"

eSoldier::eSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eFightingPatroler(board, spriteSet, type), eFightingCharacter(this) {
    if(board) board->soldiers().push_back(this);
}

eSoldier::~eSoldier() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    eraseFirst(board->soldiers(), static_cast<eCharacter*>(this));
}
