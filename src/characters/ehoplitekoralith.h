#pragma once

#include "characters/ehoplitebase.h"

// The hoplite of an Atlantean-style city (character type 47).
class eHopliteKoralith : public eHopliteBase {
public:
    explicit eHopliteKoralith(eGameBoard* board);
};
