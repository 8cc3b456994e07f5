#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Chimera (character type 97).
class eChimera : public eBasicMonster {
public:
    explicit eChimera(eGameBoard* board);
};
