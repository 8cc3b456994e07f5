#include "characters/citizens/eurchingatherer.h"

#include "textures/egametextures.h"

eUrchinGatherer::eUrchinGatherer(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::urchinGatherer, 78) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::urchinGatherer);
}
