#pragma once

#include "characters/ebasicmonster.h"

// The Sphinx (character type 109).
class eSphinx : public eBasicMonster {
public:
    explicit eSphinx(eGameBoard* board);
};
