#pragma once

#include "characters/citizens/ebasicpatroler.h"

// The inventor of a laboratory, bringing inventions to the venues it passes
// (character type 35).
class eInventor : public eBasicPatroler {
public:
    explicit eInventor(eGameBoard* board);
};
