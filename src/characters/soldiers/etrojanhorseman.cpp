/*
 * Builds a Trojan horseman on the shared horseman base and requests its sprite sheet.
 */
#include "characters/soldiers/etrojanhorseman.h"

#include "textures/egametextures.h"

eTrojanHorseman::eTrojanHorseman(eGameBoard* board)
    : eHorsemanBase(board, eCharacterSpriteSet::trojanHorseman, 54) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trojanHorseman);
}
