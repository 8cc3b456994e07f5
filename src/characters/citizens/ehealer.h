#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The healer of a hospital, bringing health to the houses it passes (character
// type 75).
class eHealer : public eBasicPatroler {
public:
    explicit eHealer(eGameBoard* board);
};
