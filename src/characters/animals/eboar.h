#pragma once

#include "characters/animals/ewildanimal.h"

// A wild boar, hunted by the hunters (character type 3).
class eBoar : public eWildAnimal {
public:
    explicit eBoar(eGameBoard* board);
};
