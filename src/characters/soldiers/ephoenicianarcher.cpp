/*
 * Builds a soldier of type 69 on eArcherBase and loads its sprite sheet.
 */
#include "characters/soldiers/ephoenicianarcher.h"

#include "textures/egametextures.h"

ePhoenicianArcher::ePhoenicianArcher(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::phoenicianArcher, 69) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::phoenicianArcher);
}
