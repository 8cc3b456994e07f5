#pragma once

#include "characters/boats/eboatbase.h"

// A boat that brings invaders to the shore (character type 122).
class eEnemyBoat : public eBoatBase {
public:
    explicit eEnemyBoat(eGameBoard* board);
};
