#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The philosopher of a college, bringing philosophy to the venues it passes
// (character type 30).
class ePhilosopher : public eBasicPatroler {
public:
    explicit ePhilosopher(eGameBoard* board);
};
