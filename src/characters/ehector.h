/*
 * Declares Hector as a monster with nothing added beyond his constructor.
 */
#pragma once

#include "characters/ebasicmonster.h"

// Hector (character type 102).
class eHector : public eBasicMonster {
public:
    explicit eHector(eGameBoard* board);
};
