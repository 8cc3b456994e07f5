#include "characters/citizens/egrower.h"

#include "textures/egametextures.h"

eGrower::eGrower(eGameBoard* board) : eCharacter(board, 16) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::grower);
}
