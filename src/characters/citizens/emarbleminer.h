#pragma once

#include "characters/citizens/eresourcecollector.h"

// The marble miner of a masonry shop (character type 20).
class eMarbleMiner : public eResourceCollector {
public:
    explicit eMarbleMiner(eGameBoard* board);
};
