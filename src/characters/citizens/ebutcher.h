#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The butcher who walks from the corral (character type 28).
class eButcher : public eBasicPatroler {
public:
    explicit eButcher(eGameBoard* board);
};
