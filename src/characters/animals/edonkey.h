#pragma once

#include "characters/citizens/ebasicpatroler.h"

// A donkey of a land trader's caravan (character type 25).
class eDonkey : public eBasicPatroler {
public:
    explicit eDonkey(eGameBoard* board);
};
