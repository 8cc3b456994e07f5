#pragma once

#include <memory>

#include "characters/citizens/eresourcecollector.h"

// The bronze miner of a foundry (character type 22).
class eBronzeMiner : public eResourceCollector {
public:
    explicit eBronzeMiner(eGameBoard* board);
};

// Makes a bronze miner with its self reference set; its sheet is loaded for every
// enabled texture size. The collecting workshop and the character factory
// use it.
std::shared_ptr<eBronzeMiner> makeBronzeMiner(eGameBoard* board);
