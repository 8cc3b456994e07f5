/*
 * Builds a fighting patroller and loads its sheet; the factory, not the constructor, gives it its
 * attack.
 */
#include "characters/citizens/edisgruntled.h"

#include "textures/egametextures.h"

eDisgruntled::eDisgruntled(eGameBoard* board)
    : eFightingPatroler(board, eCharacterSpriteSet::disgruntled, 41) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::disgruntled);
}

std::shared_ptr<eDisgruntled> makeDisgruntled(eGameBoard* board) {
    const auto c = makeSelfRef<eDisgruntled>(board);
    // One constructed without this factory keeps the attack that the base class gives it.
    c->setAttack(0.2);
    return c;
}
