#pragma once

#include "characters/animals/ewildanimal.h"

// A deer, hunted by the hunters (character type 4).
class eDeer : public eWildAnimal {
public:
    explicit eDeer(eGameBoard* board);
};
