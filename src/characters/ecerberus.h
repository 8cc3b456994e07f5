/*
 * Declares a monster that adds only its constructor to eBasicMonster.
 */
#pragma once

#include "characters/ebasicmonster.h"

// Cerberus (character type 96).
class eCerberus : public eBasicMonster {
public:
    explicit eCerberus(eGameBoard* board);
};
