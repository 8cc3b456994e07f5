#pragma once

#include "characters/citizens/eresourcecollector.h"

// The orichalc miner of a refinery (character type 123).
class eOrichalcMiner : public eResourceCollector {
public:
    explicit eOrichalcMiner(eGameBoard* board);
};
