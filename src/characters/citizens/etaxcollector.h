#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The tax collector of a tax office, collecting taxes from the houses it
// passes (character type 37).
class eTaxCollector : public eBasicPatroler {
public:
    explicit eTaxCollector(eGameBoard* board);
};
