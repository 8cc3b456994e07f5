#pragma once

#include "characters/citizens/efightingpatroler.h"

// A disgruntled citizen roaming the streets (character type 41).
class eDisgruntled : public eFightingPatroler {
public:
    explicit eDisgruntled(eGameBoard* board);
};
