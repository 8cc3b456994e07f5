/*
 * Supplies only construction; the picture choice is inherited from the base.
 */
#pragma once

#include "characters/monsters/ebasicmonster.h"

// Echidna (character type 100).
class eEchidna : public eBasicMonster {
public:
    explicit eEchidna(eGameBoard* board);
};
