#pragma once

#include "characters/gods/ebasicgod.h"

// The god Hephaestus (character type 90).
class eHephaestus : public eBasicGod {
public:
    explicit eHephaestus(eGameBoard* board);
};
