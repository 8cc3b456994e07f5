#include "characters/citizens/efirefighter.h"

#include "textures/egametextures.h"

eFireFighter::eFireFighter(eGameBoard* board) : eCharacter(board, 40) {
    setProvide(1, 2147483647);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::fireFighter);
}
