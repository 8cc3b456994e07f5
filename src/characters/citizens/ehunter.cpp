#include "characters/citizens/ehunter.h"

#include "textures/egametextures.h"

eHunter::eHunter(eGameBoard* board)
    : eResourceCollector(board, eCharacterSpriteSet::hunter, 27) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hunter);
}

void eHunter::setDeerHunter(bool d) {
    mDeerHunter = d;
    if(d) eGameTextures::loadCharacterSheet(eCharacterSpriteSet::deerHunter);
    setSpriteSet(d ? eCharacterSpriteSet::deerHunter : eCharacterSpriteSet::hunter);
}
