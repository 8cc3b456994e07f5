#include "characters/citizens/eshepherd.h"

#include "textures/egametextures.h"

eShepherd::eShepherd(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::shepherd, 6) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::shepherd);
}
