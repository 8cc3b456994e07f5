#include "characters/citizens/esick.h"

#include "textures/egametextures.h"

eSick::eSick(eGameBoard* board) : eFightingPatroler(board, eCharacterSpriteSet::sick, 42) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::sick);
}
