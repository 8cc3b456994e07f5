#pragma once

#include "characters/soldiers/ehoplitebase.h"

// The hoplite of an Atlantean-style city (character type 47).
class eHopliteKoralith : public eHopliteBase {
public:
    explicit eHopliteKoralith(eGameBoard* board);
};
