#include "characters/citizens/edisgruntled.h"

#include "textures/egametextures.h"

eDisgruntled::eDisgruntled(eGameBoard* board)
    : eFightingPatroler(board, eCharacterSpriteSet::disgruntled, 41) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::disgruntled);
}
