#pragma once

#include "characters/soldiers/earcherbase.h"

// An Egyptian archer (character type 63).
class eEgyptianArcher : public eArcherBase {
public:
    explicit eEgyptianArcher(eGameBoard* board);
};
