#pragma once

#include "characters/soldiers/echariotbase.h"

// An Atlantean war chariot (character type 67).
class eAtlanteanChariot : public eChariotBase {
public:
    explicit eAtlanteanChariot(eGameBoard* board);
};
