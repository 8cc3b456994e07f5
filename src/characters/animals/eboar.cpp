/*
 * Builds a boar with city id -1, 100 hit points and no attack.
 */
#include "characters/animals/eboar.h"

#include "textures/egametextures.h"

eBoar::eBoar(eGameBoard* board) : eWildAnimal(board, eCharacterSpriteSet::boar, 3) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::boar);
    setCityId(-1);
    setHp(100.);
    setAttack(0.);
}
