#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The scholar of a bibliotheke, bringing learning to the houses it passes
// (character type 33).
class eScholar : public eBasicPatroler {
public:
    explicit eScholar(eGameBoard* board);
};
