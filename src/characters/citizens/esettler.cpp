#include "characters/citizens/esettler.h"

#include "board/erandom.h"
#include "textures/egametextures.h"

namespace {
// Drawn before the character's own seed: an odd draw gives the first set.
eCharacterSpriteSet randomSettlerSet() {
    return randomInt() % 2 == 1 ? eCharacterSpriteSet::settlers1
                                : eCharacterSpriteSet::settlers2;
}
}

eSettler::eSettler(eGameBoard* board) : eBasicPatroler(board, randomSettlerSet(), 1) {
    // One loader cuts both settler sheets.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::settlers1);
}

std::shared_ptr<eSettler> makeSettler(eGameBoard* board) { return makeSelfRef<eSettler>(board); }
