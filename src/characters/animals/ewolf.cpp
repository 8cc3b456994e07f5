/*
 * Builds a wolf with city id -2, attack 0.25 and 300 hit points.
 */
#include "characters/animals/ewolf.h"

#include "textures/egametextures.h"

eWolf::eWolf(eGameBoard* board) : eWildAnimal(board, eCharacterSpriteSet::wolf, 5) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::wolf);
    setCityId(-2);
    setAttack(0.25);
    setHp(300.);
}
