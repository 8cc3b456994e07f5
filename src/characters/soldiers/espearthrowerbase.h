#pragma once

#include "characters/soldiers/esoldier.h"

// Base of the spear throwers: ranged soldiers with the spear thrower's hit
// points, attack and range, read from the tuning numbers when the soldier is
// made.
class eSpearthrowerBase : public eSoldier {
public:
    eSpearthrowerBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
};
