/*
 * Builds a street walker with its provide values set to 4 and 10000.
 */
#include "characters/citizens/eactor.h"

#include "textures/egametextures.h"

eActor::eActor(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::actor, 31) {
    setProvide(4, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::actor);
}
