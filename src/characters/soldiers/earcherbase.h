#pragma once

#include "characters/soldiers/esoldier.h"

// Base of the archers of every nation: ranged soldiers with the archer's hit
// points, attack and range, read from the tuning numbers when the soldier is
// made.
class eArcherBase : public eSoldier {
public:
    eArcherBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
};
