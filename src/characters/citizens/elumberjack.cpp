/*
 * Builds a resource collector that adds only its sprite set and type; drawing and the carried
 * count come from the base class.
 */
#include "characters/citizens/elumberjack.h"

#include "textures/egametextures.h"

eLumberjack::eLumberjack(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::lumberjack, 21) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::lumberjack);
}

std::shared_ptr<eLumberjack> makeLumberjack(eGameBoard* board) {
    return makeSelfRef<eLumberjack>(board);
}
