/*
 * Fills in the rabble's combat numbers at construction; drawing picks the texture by the current
 * action from mOwnSpriteSet, not from the hoplite set passed to the base.
 */
#include "characters/soldiers/erockthrowerbase.h"

#include "app/enumbers.h"
#include "characters/echaractersprites.h"

eRockThrowerBase::eRockThrowerBase(eGameBoard* board, eCharacterSpriteSet ownSpriteSet,
                                   int type)
    : eRangeSoldier(board, eCharacterSpriteSet::hoplite, type), mOwnSpriteSet(ownSpriteSet) {
    setRange(eNumbers::rabble_range_i);
    setAttack(eNumbers::rabble_attack_d);
    setHp(eNumbers::rabble_hp_i);
}

std::shared_ptr<eTexture> eRockThrowerBase::texture(int size) const {
    return pickTexture(*this, size, mOwnSpriteSet, rockThrowerRule(actionType()));
}
