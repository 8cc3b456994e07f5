/*
 * Sets up a basic patroller that provides kind 3 with an amount of 10000, and loads its sheet for
 * drawing.
 */
#include "characters/citizens/ephilosopher.h"

#include "textures/egametextures.h"

ePhilosopher::ePhilosopher(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::philosopher, 30) {
    setProvide(3, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::philosopher);
}
