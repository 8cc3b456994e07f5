/*
 * Sets up Talos's sprites and offers a factory that returns him with his self reference in place.
 */
#include "characters/monsters/etalos.h"

#include "textures/egametextures.h"

eTalos::eTalos(eGameBoard* board) : eBasicMonster(board, eCharacterSpriteSet::talos, 110) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::talos);
}

std::shared_ptr<eTalos> createTalos(eGameBoard* board) { return makeSelfRef<eTalos>(board); }
