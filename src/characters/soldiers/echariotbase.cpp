/*
 * Sets the chariot's fighting values and draws it from mOwnSpriteSet.
 */
#include "characters/soldiers/echariotbase.h"

#include "app/enumbers.h"
#include "characters/echaractersprites.h"

eChariotBase::eChariotBase(eGameBoard* board, eCharacterSpriteSet ownSpriteSet, int type)
    : eSoldier(board, eCharacterSpriteSet::hoplite, type), mOwnSpriteSet(ownSpriteSet) {
    setHp(eNumbers::chariot_hp_i);
    setAttack(eNumbers::chariot_attack_d);
    setSpeed(eNumbers::chariot_speed_d);
}

std::shared_ptr<eTexture> eChariotBase::texture(int size) const {
    return pickTexture(*this, size, mOwnSpriteSet, chariotRule(actionType()));
}
