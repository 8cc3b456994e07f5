/*
 * Builds Perseus as character type 118 and loads his sheet during construction.
 */
#include "characters/heroes/eperseus.h"

#include "textures/egametextures.h"

ePerseus::ePerseus(eGameBoard* board) : eBasicHero(board, eCharacterSpriteSet::perseus, 118) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::perseus);
}
