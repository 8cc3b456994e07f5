#pragma once

#include "characters/efightingpatroler.h"

// A disgruntled citizen roaming the streets (character type 41).
class eDisgruntled : public eFightingPatroler {
public:
    explicit eDisgruntled(eGameBoard* board);
};
