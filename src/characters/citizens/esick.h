#pragma once

#include "characters/citizens/efightingpatroler.h"

// A sick citizen roaming the streets (character type 42).
class eSick : public eFightingPatroler {
public:
    explicit eSick(eGameBoard* board);
};
