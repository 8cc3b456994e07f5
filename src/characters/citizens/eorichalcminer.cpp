/*
 * Builds a resource collector that differs from the other miners only in its sprite set, sheet and
 * type number, with a factory that sets the self reference.
 */
#include "characters/citizens/eorichalcminer.h"

#include "textures/egametextures.h"

eOrichalcMiner::eOrichalcMiner(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::orichalcMiner, 123) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::orichalcMiner);
}

std::shared_ptr<eOrichalcMiner> makeOrichalcMiner(eGameBoard* board) {
    return makeSelfRef<eOrichalcMiner>(board);
}
