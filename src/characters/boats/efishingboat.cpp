/*
 * Builds a resource collector that is drawn as a boat: its texture override lets fishingBoatRule
 * turn the action type into an animation.
 */
#include "characters/boats/efishingboat.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eFishingBoat::eFishingBoat(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::fishingBoat, 79) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::fishingBoat);
}

std::shared_ptr<eTexture> eFishingBoat::texture(int size) const {
    return pickTexture(*this, size, eCharacterSpriteSet::fishingBoat,
                       fishingBoatRule(actionType()));
}
