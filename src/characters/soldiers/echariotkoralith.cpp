/*
 * Passes its set as the chariot's own, not the soldier's, and loads it.
 */
#include "characters/soldiers/echariotkoralith.h"

#include "textures/egametextures.h"

eChariotKoralith::eChariotKoralith(eGameBoard* board)
    : eChariotBase(board, eCharacterSpriteSet::chariotKoralith, 48) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::chariotKoralith);
}
