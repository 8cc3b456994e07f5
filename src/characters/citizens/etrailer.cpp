#include "characters/citizens/etrailer.h"

#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

eTrailer::eTrailer(eGameBoard* board) : eCharacter(board, 18) {
    // One loader cuts the trailer and the black marble trailer sheets.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trailer);
}

void eTrailer::setCart(eCartTransporter* c) { mCart = c; }

std::shared_ptr<eTrailer> makeTrailer(eGameBoard* board) { return makeSelfRef<eTrailer>(board); }
