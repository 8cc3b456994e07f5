#pragma once

#include "characters/soldiers/esoldier.h"

// Base of the hoplites of every nation: melee soldiers with the hoplite's hit
// points and attack, read from the tuning numbers when the soldier is made.
class eHopliteBase : public eSoldier {
public:
    eHopliteBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
};
