#pragma once

#include "characters/animals/ewildanimal.h"

// A wolf, hostile to every side, that hunts the herds (character type 5).
class eWolf : public eWildAnimal {
public:
    explicit eWolf(eGameBoard* board);
};
