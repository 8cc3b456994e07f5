/*
 * Builds a soldier of type 71 on eArcherBase and loads its sheet.
 */
#include "characters/soldiers/emayanarcher.h"

#include "textures/egametextures.h"

eMayanArcher::eMayanArcher(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::mayanArcher, 71) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::mayanArcher);
}
