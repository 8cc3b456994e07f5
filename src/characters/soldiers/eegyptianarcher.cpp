/*
 * Loads the Egyptian archer's sheet; range, attack and hit points are the base's.
 */
#include "characters/soldiers/eegyptianarcher.h"

#include "textures/egametextures.h"

eEgyptianArcher::eEgyptianArcher(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::egyptianArcher, 63) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::egyptianArcher);
}
