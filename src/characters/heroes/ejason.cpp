/*
 * Builds Jason as character type 116 and loads his sheet during construction.
 */
#include "characters/heroes/ejason.h"

#include "textures/egametextures.h"

eJason::eJason(eGameBoard* board) : eBasicHero(board, eCharacterSpriteSet::jason, 116) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::jason);
}
