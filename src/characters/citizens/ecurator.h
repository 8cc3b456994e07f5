#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The curator of an inventors' workshop, bringing exhibits to the venues it
// passes (character type 36).
class eCurator : public eBasicPatroler {
public:
    explicit eCurator(eGameBoard* board);
};
