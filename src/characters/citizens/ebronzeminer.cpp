/*
 * Builds a resource collector with its own sprite set; makeBronzeMiner goes through makeSelfRef so
 * that the self reference is set.
 */
#include "characters/citizens/ebronzeminer.h"

#include "textures/egametextures.h"

eBronzeMiner::eBronzeMiner(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::bronzeMiner, 22) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::bronzeMiner);
}

std::shared_ptr<eBronzeMiner> makeBronzeMiner(eGameBoard* board) {
    return makeSelfRef<eBronzeMiner>(board);
}
