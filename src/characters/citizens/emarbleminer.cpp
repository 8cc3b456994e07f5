/*
 * Builds a resource collector with its own set and type, leaving the frame choice to the base
 * class, and offers a factory that sets the self reference.
 */
#include "characters/citizens/emarbleminer.h"

#include "textures/egametextures.h"

eMarbleMiner::eMarbleMiner(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::marbleMiner, 20) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::marbleMiner);
}

std::shared_ptr<eMarbleMiner> makeMarbleMiner(eGameBoard* board) {
    return makeSelfRef<eMarbleMiner>(board);
}
