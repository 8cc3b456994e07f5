#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The actor of a drama school, bringing drama to the venues it passes
// (character type 31).
class eActor : public eBasicPatroler {
public:
    explicit eActor(eGameBoard* board);
};
