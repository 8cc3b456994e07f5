/*
 * Builds a soldier of type 44 on eRockThrowerBase and loads its sheet.
 */
#include "characters/soldiers/erockthrower.h"

#include "textures/egametextures.h"

eRockThrower::eRockThrower(eGameBoard* board)
    : eRockThrowerBase(board, eCharacterSpriteSet::rockThrower, 44) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::rockThrower);
}
