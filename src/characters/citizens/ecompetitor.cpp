/*
 * Sets up a basic patroller with its own sprite set and 10000 of provide kind 6, then loads its
 * sheet.
 */
#include "characters/citizens/ecompetitor.h"

#include "textures/egametextures.h"

eCompetitor::eCompetitor(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::competitor, 32) {
    setProvide(6, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::competitor);
}
