#pragma once

#include "characters/ebasicmonster.h"

// The Minotaur (character type 107).
class eMinotaur : public eBasicMonster {
public:
    explicit eMinotaur(eGameBoard* board);
};
