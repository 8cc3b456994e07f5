/*
 * Sets attack 0.5 and 200 hit points in the constructor itself, so each instance has them however
 * it is made.
 */
#include "characters/citizens/eelitecitizen.h"

#include "textures/egametextures.h"

eEliteCitizen::eEliteCitizen(eGameBoard* board)
    : eFightingPatroler(board, eCharacterSpriteSet::eliteCitizen, 120) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::eliteCitizen);
    setAttack(0.5);
    setHp(200.);
}
