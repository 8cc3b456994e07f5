/*
 * Sets up a fighting patroler of type 38 that hands out provision kind 16, with strength taken
 * from eNumbers.
 */
#include "characters/citizens/ewatchman.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eWatchman::eWatchman(eGameBoard* board)
    : eFightingPatroler(board, eCharacterSpriteSet::watchman, 38) {
    setProvide(16, 100000);
    setHp(eNumbers::watchman_hp_i);
    setAttack(eNumbers::watchman_attack_d);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::watchman);
}
