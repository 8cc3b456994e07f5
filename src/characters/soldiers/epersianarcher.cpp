/*
 * Builds a soldier of type 58 on eArcherBase and loads its sprite sheet.
 */
#include "characters/soldiers/epersianarcher.h"

#include "textures/egametextures.h"

ePersianArcher::ePersianArcher(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::persianArcher, 58) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::persianArcher);
}
