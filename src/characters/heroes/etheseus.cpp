/*
 * Builds Theseus as character type 119 and loads his sheet during construction.
 */
#include "characters/heroes/etheseus.h"

#include "textures/egametextures.h"

eTheseus::eTheseus(eGameBoard* board) : eBasicHero(board, eCharacterSpriteSet::theseus, 119) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::theseus);
}
