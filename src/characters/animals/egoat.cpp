/*
 * Builds a goat whose number of needed groomings is fixed when it is made.
 */
#include "characters/animals/egoat.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eGoat::eGoat(eGameBoard* board)
    : eDomesticatedAnimal(board, eCharacterSpriteSet::goat, 9, eNumbers::goat_max_groom_i) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::goat);
}
