/*
 * Builds Bellerophon as character type 114 and loads his sheet during construction.
 */
#include "characters/heroes/ebellerophon.h"

#include "textures/egametextures.h"

eBellerophon::eBellerophon(eGameBoard* board)
    : eBasicHero(board, eCharacterSpriteSet::bellerophon, 114) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::bellerophon);
}
