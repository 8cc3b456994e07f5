#pragma once

#include "characters/citizens/ebasicpatroler.h"

// A citizen without a home, leaving an emptied house (character type 2).
class eHomeless : public eBasicPatroler {
public:
    explicit eHomeless(eGameBoard* board);
};
