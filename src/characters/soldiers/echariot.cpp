#include "characters/soldiers/echariot.h"

#include "textures/egametextures.h"

eChariot::eChariot(eGameBoard* board) : eCharacter(board, 15) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::chariot);
}

std::shared_ptr<eChariot> makeChariot(eGameBoard* board) { return makeSelfRef<eChariot>(board); }
