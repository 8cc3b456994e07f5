#pragma once

#include "characters/soldiers/ehoplitebase.h"

// An Atlantean hoplite (character type 65).
class eAtlanteanHoplite : public eHopliteBase {
public:
    explicit eAtlanteanHoplite(eGameBoard* board);
};
