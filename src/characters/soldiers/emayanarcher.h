#pragma once

#include "characters/soldiers/earcherbase.h"

// A Mayan archer (character type 71).
class eMayanArcher : public eArcherBase {
public:
    explicit eMayanArcher(eGameBoard* board);
};
