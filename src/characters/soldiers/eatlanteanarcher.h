#pragma once

#include "characters/soldiers/earcherbase.h"

// An Atlantean archer (character type 66).
class eAtlanteanArcher : public eArcherBase {
public:
    explicit eAtlanteanArcher(eGameBoard* board);
};
