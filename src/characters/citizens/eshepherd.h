#pragma once

#include "characters/citizens/eresourcecollector.h"

// The shepherd of a carding shed, grooming and shearing the sheep (character
// type 6).
class eShepherd : public eResourceCollector {
public:
    explicit eShepherd(eGameBoard* board);
};
