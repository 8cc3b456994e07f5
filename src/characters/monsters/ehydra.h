#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Hydra (character type 103).
class eHydra : public eBasicMonster {
public:
    explicit eHydra(eGameBoard* board);
};
