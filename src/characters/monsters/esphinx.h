#pragma once

#include "characters/monsters/ebasicmonster.h"

// The Sphinx (character type 109).
class eSphinx : public eBasicMonster {
public:
    explicit eSphinx(eGameBoard* board);
};
