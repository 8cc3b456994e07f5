/*
 * Hands its sprite set to the boat base and loads that set's sheet.
 */
#include "characters/boats/etradeboat.h"

#include "textures/egametextures.h"

eTradeBoat::eTradeBoat(eGameBoard* board)
    : eBoatBase(board, eCharacterSpriteSet::tradeBoat, 80) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::tradeBoat);
}
