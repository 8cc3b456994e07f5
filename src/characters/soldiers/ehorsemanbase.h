#pragma once

#include "characters/soldiers/esoldier.h"

// Base of the horsemen of every nation: fast melee soldiers with the
// horseman's hit points, attack and speed, read from the tuning numbers when
// the soldier is made.
class eHorsemanBase : public eSoldier {
public:
    eHorsemanBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
};
