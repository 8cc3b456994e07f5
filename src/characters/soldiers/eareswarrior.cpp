/*
 * Builds a warrior with hoplite values that is drawn by the chariot rule.
 */
#include "characters/soldiers/eareswarrior.h"

#include "app/enumbers.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

// The base gets no sprite set, because texture names the set itself and does not ask the base.
eAresWarrior::eAresWarrior(eGameBoard* board) : eSoldier(board, eCharacterSpriteSet::none, 51) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::aresWarrior);
    setAttack(eNumbers::hoplite_attack_d);
    setHp(eNumbers::hoplite_hp_i);
}

std::shared_ptr<eTexture> eAresWarrior::texture(int size) const {
    return pickTexture(*this, size, eCharacterSpriteSet::aresWarrior, chariotRule(actionType()));
}
