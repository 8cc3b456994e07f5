/*
 * Builds Achilles as character type 112 and loads his sheet during construction.
 */
#include "characters/heroes/eachilles.h"

#include "textures/egametextures.h"

eAchilles::eAchilles(eGameBoard* board)
    : eBasicHero(board, eCharacterSpriteSet::achilles, 112) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::achilles);
}
