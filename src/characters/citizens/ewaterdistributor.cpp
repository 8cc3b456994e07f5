/*
 * Sets up a basic patroler of type 39 that starts with 10000 of provision kind 7.
 */
#include "characters/citizens/ewaterdistributor.h"

#include "textures/egametextures.h"

eWaterDistributor::eWaterDistributor(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::waterDistributor, 39) {
    setProvide(7, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::waterDistributor);
}
