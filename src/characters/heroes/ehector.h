/*
 * Declares Hector, who derives from eBasicMonster rather than from eBasicHero.
 */
#pragma once

#include "characters/monsters/ebasicmonster.h"

// Hector (character type 102).
class eHector : public eBasicMonster {
public:
    explicit eHector(eGameBoard* board);
};
