/*
 * Builds a soldier of type 68 on eHorsemanBase and loads the sprite sheet it names.
 */
#include "characters/soldiers/ephoenicianhorseman.h"

#include "textures/egametextures.h"

ePhoenicianHorseman::ePhoenicianHorseman(eGameBoard* board)
    : eHorsemanBase(board, eCharacterSpriteSet::phoenicianHorseman, 68) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::phoenicianHorseman);
}
