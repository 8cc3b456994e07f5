#pragma once

#include "characters/boats/eboatbase.h"

// The boat of a sea trader (character type 80).
class eTradeBoat : public eBoatBase {
public:
    explicit eTradeBoat(eGameBoard* board);
};
