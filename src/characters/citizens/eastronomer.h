#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The astronomer of a university, bringing astronomy to the venues it passes
// (character type 34).
class eAstronomer : public eBasicPatroler {
public:
    explicit eAstronomer(eGameBoard* board);
};
