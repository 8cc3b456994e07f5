#pragma once

#include "characters/soldiers/echariotbase.h"

// An Egyptian war chariot (character type 64).
class eEgyptianChariot : public eChariotBase {
public:
    explicit eEgyptianChariot(eGameBoard* board);
};
