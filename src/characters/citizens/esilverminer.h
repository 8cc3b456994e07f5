#pragma once

#include "characters/citizens/eresourcecollector.h"

// The silver miner of a mint (character type 23).
class eSilverMiner : public eResourceCollector {
public:
    explicit eSilverMiner(eGameBoard* board);
};
