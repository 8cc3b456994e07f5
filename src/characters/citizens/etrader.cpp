#include "characters/citizens/etrader.h"

#include "textures/egametextures.h"

eTrader::eTrader(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::trader, 24) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trader);
}
