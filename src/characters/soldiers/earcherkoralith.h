#pragma once

#include "characters/soldiers/earcherbase.h"

// The archer of an Atlantean-style city (character type 49).
class eArcherKoralith : public eArcherBase {
public:
    explicit eArcherKoralith(eGameBoard* board);
};
