#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The competitor of a gymnasium, bringing athletics to the stadiums it passes
// (character type 32).
class eCompetitor : public eBasicPatroler {
public:
    explicit eCompetitor(eGameBoard* board);
};
