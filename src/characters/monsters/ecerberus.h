/*
 * Adds only a constructor; drawing and attack come from the base.
 */
#pragma once

#include "characters/monsters/ebasicmonster.h"

// Cerberus (character type 96).
class eCerberus : public eBasicMonster {
public:
    explicit eCerberus(eGameBoard* board);
};
