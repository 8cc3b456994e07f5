#include "characters/citizens/epeddler.h"

#include "textures/egametextures.h"

ePeddler::ePeddler(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::peddler, 17) {
    setProvide(8, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::peddler);
}
