/*
 * Adds only sprites and a type number to the common archer values.
 */
#include "characters/soldiers/earcherkoralith.h"

#include "textures/egametextures.h"

eArcherKoralith::eArcherKoralith(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::archerKoralith, 49) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::archerKoralith);
}
