#include "characters/boats/efishingboat.h"

#include "textures/egametextures.h"

eFishingBoat::eFishingBoat(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::fishingBoat, 79) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::fishingBoat);
}
