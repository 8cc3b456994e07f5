#include "characters/citizens/eartisan.h"

#include "textures/egametextures.h"

eArtisan::eArtisan(eGameBoard* board) : eCharacter(board, 26) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::artisan);
}
