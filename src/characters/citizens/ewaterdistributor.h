#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The water carrier of a fountain, bringing water to the houses it passes
// (character type 39).
class eWaterDistributor : public eBasicPatroler {
public:
    explicit eWaterDistributor(eGameBoard* board);
};
