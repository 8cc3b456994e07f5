#include "characters/citizens/egoatherd.h"

#include "textures/egametextures.h"

eGoatherd::eGoatherd(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::goatherd, 7) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::goatherd);
}
