/*
 * Builds a sheep that starts out fleeced and swaps its sprite set when its product is taken or has
 * grown again; the two overrides change only the drawing.
 */
#include "characters/animals/esheep.h"

#include "app/enumbers.h"
#include "textures/egametextures.h"

eSheep::eSheep(eGameBoard* board)
    : eDomesticatedAnimal(board, eCharacterSpriteSet::fleecedSheep, 8,
                          eNumbers::sheep_max_groom_i) {
    // One loader cuts the fleeced and the shorn sheets.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::fleecedSheep);
}

void eSheep::resourceTaken() { setSpriteSet(eCharacterSpriteSet::nudeSheep); }

void eSheep::resourceGrown() { setSpriteSet(eCharacterSpriteSet::fleecedSheep); }
