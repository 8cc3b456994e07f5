/*
 * Leaves everything but construction to the land monster base it extends.
 */
#pragma once

#include "characters/monsters/ebasicmonster.h"

// Medusa (character type 106).
class eMedusa : public eBasicMonster {
public:
    explicit eMedusa(eGameBoard* board);
};
