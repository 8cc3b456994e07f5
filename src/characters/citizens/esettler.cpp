#include "characters/citizens/esettler.h"

#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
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

void eSettler::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeBool(mLeaving);
}

void eSettler::read(eReadStream& src) {
    eCharacter::read(src);
    if(src.formatVersion() >= 1) src.readBool(mLeaving);
}
