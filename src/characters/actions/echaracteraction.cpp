#include "characters/actions/echaracteraction.h"

#include <algorithm>

#include "board/egameboard.h"

eCharacterAction::eCharacterAction(eCharacter* character, eGameBoard* board)
    : mCharacter(character), mBoard(board) {
    if(board) board->characterActions().push_back(this);
}

eCharacterAction::~eCharacterAction() {
    if(!mBoard) return;
    auto& list = mBoard->characterActions();
    const auto it = std::find(list.begin(), list.end(), this);
    if(it != list.end()) list.erase(it);
}
