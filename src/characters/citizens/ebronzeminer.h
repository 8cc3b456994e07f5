#pragma once

#include "characters/citizens/eresourcecollector.h"

// The bronze miner of a foundry (character type 22).
class eBronzeMiner : public eResourceCollector {
public:
    explicit eBronzeMiner(eGameBoard* board);
};
