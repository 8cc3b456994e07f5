#pragma once

#include "characters/soldiers/echariotbase.h"

// The war chariot of an Atlantean-style city (character type 48).
class eChariotKoralith : public eChariotBase {
public:
    explicit eChariotKoralith(eGameBoard* board);
};
