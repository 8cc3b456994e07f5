/*
 * Loads the Atlantean hoplite's sheet; hit points and attack come from the base.
 */
#include "characters/soldiers/eatlanteanhoplite.h"

#include "textures/egametextures.h"

eAtlanteanHoplite::eAtlanteanHoplite(eGameBoard* board)
    : eHopliteBase(board, eCharacterSpriteSet::atlanteanHoplite, 65) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::atlanteanHoplite);
}
