/*
 * Takes the archer values from the base, then sets its own speed, 1.5.
 */
#include "characters/soldiers/ecentaurarcher.h"

#include "textures/egametextures.h"

eCentaurArcher::eCentaurArcher(eGameBoard* board)
    : eArcherBase(board, eCharacterSpriteSet::centaurArcher, 56) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::centaurArcher);
    setSpeed(1.5);
}
