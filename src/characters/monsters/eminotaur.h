#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Minotaur (character type 107).
class eMinotaur : public eBasicMonster {
public:
    explicit eMinotaur(eGameBoard* board);
};
