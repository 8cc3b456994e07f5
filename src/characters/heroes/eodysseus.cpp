/*
 * Builds Odysseus as character type 117 and loads his sheet during construction.
 */
#include "characters/heroes/eodysseus.h"

#include "textures/egametextures.h"

eOdysseus::eOdysseus(eGameBoard* board)
    : eBasicHero(board, eCharacterSpriteSet::odysseus, 117) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::odysseus);
}
