#pragma once

#include "characters/citizens/efightingpatroler.h"

// A citizen of the elite housing who takes to the streets (character type
// 120).
class eEliteCitizen : public eFightingPatroler {
public:
    explicit eEliteCitizen(eGameBoard* board);
};
