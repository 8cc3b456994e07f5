/*
 * Sets up a basic patroller that provides kind 2, with the largest 32-bit signed int as its
 * amount.
 */
#include "characters/citizens/etaxcollector.h"

#include "textures/egametextures.h"

eTaxCollector::eTaxCollector(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::taxCollector, 37) {
    setProvide(2, 2147483647);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::taxCollector);
}
