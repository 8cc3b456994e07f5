/*
 * Builds a deer with city id -1, 100 hit points and no attack.
 */
#include "characters/animals/edeer.h"

#include "textures/egametextures.h"

eDeer::eDeer(eGameBoard* board) : eWildAnimal(board, eCharacterSpriteSet::deer, 4) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::deer);
    setCityId(-1);
    setHp(100.);
    setAttack(0.);
}
