#pragma once

#include "characters/soldiers/esoldier.h"

// Base of the soldiers that throw from a distance and fight hand to hand up
// close (the rock throwers).
class eRangeSoldier : public eSoldier {
public:
    eRangeSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);
};
