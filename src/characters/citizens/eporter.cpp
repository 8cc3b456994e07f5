/*
 * Sets up a basic patroller with nothing chosen to provide, and a factory that makes it with its
 * self reference.
 */
#include "characters/citizens/eporter.h"

#include "textures/egametextures.h"

ePorter::ePorter(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::porter, 77) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::porter);
}

std::shared_ptr<ePorter> makePorter(eGameBoard* board) { return makeSelfRef<ePorter>(board); }
