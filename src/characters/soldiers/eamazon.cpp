/*
 * Switches an amazon between spear and bow, and saves which one she is.
 */
#include "characters/soldiers/eamazon.h"

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "textures/egametextures.h"

// The base starts with no sprite set; setArcher supplies it along with the fighting values.
eAmazon::eAmazon(eGameBoard* board) : eSoldier(board, eCharacterSpriteSet::none, 50) {
    setArcher(false);
}

void eAmazon::setArcher(bool archer) {
    mArcher = archer;
    if(archer) {
        eGameTextures::loadCharacterSheet(eCharacterSpriteSet::amazonArcher);
        setSpriteSet(eCharacterSpriteSet::amazonArcher);
        setRange(eNumbers::archer_range_i);
        setAttack(eNumbers::archer_attack_d);
        setHp(eNumbers::archer_hp_i);
    } else {
        eGameTextures::loadCharacterSheet(eCharacterSpriteSet::amazonSpear);
        setSpriteSet(eCharacterSpriteSet::amazonSpear);
        // Clears the range an earlier archer variant may have left.
        setRange(0);
        setAttack(eNumbers::hoplite_attack_d);
        setHp(eNumbers::hoplite_hp_i);
    }
}

void eAmazon::write(eWriteStream& dst) const {
    eSoldier::write(dst);
    dst.writeBool(mArcher);
}

void eAmazon::read(eReadStream& src) {
    eSoldier::read(src);
    bool archer = false;
    src.readBool(archer);
    // Must follow the base read, since it replaces range, attack and hit points with the
    // variant's.
    setArcher(archer);
}
