/*
 * Builds a resource collector that brings its own set, sheet and type and inherits its drawing,
 * with a factory that sets the self reference.
 */
#include "characters/citizens/esilverminer.h"

#include "textures/egametextures.h"

eSilverMiner::eSilverMiner(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::silverMiner, 23) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::silverMiner);
}

std::shared_ptr<eSilverMiner> makeSilverMiner(eGameBoard* board) {
    return makeSelfRef<eSilverMiner>(board);
}
