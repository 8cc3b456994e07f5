/*
 * Enters each soldier in the board's soldier list on construction and removes it on destruction,
 * provided there is a board, so the list holds no destroyed soldier.
 */
#include "characters/esoldier.h"

#include <algorithm>

#include "board/egameboard.h"

eSoldier::eSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eFightingPatroler(board, spriteSet, type), eFightingCharacter(this) {
    if(board) board->soldiers().push_back(this);
}

eSoldier::~eSoldier() {
    eGameBoard* const board = getBoard();
    if(!board) return;
    auto& list = board->soldiers();
    const auto it = std::find(list.begin(), list.end(), static_cast<eCharacter*>(this));
    if(it != list.end()) list.erase(it);
}
