#pragma once

#include "characters/animals/edomesticatedanimal.h"

// A goat of a dairy's goatherd; its product is milk (character type 9).
class eGoat : public eDomesticatedAnimal {
public:
    explicit eGoat(eGameBoard* board);
};
