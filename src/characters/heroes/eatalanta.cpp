/*
 * Builds Atalanta as character type 113 and loads her sheet during construction.
 */
#include "characters/heroes/eatalanta.h"

#include "textures/egametextures.h"

eAtalanta::eAtalanta(eGameBoard* board)
    : eBasicHero(board, eCharacterSpriteSet::atalanta, 113) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::atalanta);
}
