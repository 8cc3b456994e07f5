#pragma once

#include "characters/ebasicmonster.h"

// The Chimera (character type 97).
class eChimera : public eBasicMonster {
public:
    explicit eChimera(eGameBoard* board);
};
