#pragma once

#include "characters/echaracter.h"

// Base of the heroes (character type 112 + hero type).
class eHero : public eCharacter {
public:
    eHero(eGameBoard* board, int type);
};
