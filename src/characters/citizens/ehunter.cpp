#include "characters/citizens/ehunter.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "textures/egametextures.h"

eHunter::eHunter(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::hunter, 27) {
    // Boars and deer have no attack, and two characters without one never
    // fight: the hunter brings its own, as the disgruntled citizen does, or
    // the lodge would never see a carcass.
    setAttack(0.2);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hunter);
}

void eHunter::setDeerHunter(bool d) {
    mDeerHunter = d;
    if(d) eGameTextures::loadCharacterSheet(eCharacterSpriteSet::deerHunter);
    setSpriteSet(d ? eCharacterSpriteSet::deerHunter : eCharacterSpriteSet::hunter);
}

void eHunter::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeBool(mDeerHunter);
}

void eHunter::read(eReadStream& src) {
    eCharacter::read(src);
    bool deer = false;
    src.readBool(deer);
    setDeerHunter(deer);
}
