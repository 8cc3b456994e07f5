#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The gymnast of a gymnasium, bringing athletics to the houses it passes
// (character type 29).
class eGymnast : public eBasicPatroler {
public:
    explicit eGymnast(eGameBoard* board);
};
