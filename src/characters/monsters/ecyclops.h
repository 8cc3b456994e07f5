#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Cyclops (character type 98).
class eCyclops : public eBasicMonster {
public:
    explicit eCyclops(eGameBoard* board);
};
