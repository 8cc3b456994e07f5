#pragma once

#include <memory>

#include "characters/citizens/eresourcecollector.h"

// The silver miner of a mint (character type 23).
class eSilverMiner : public eResourceCollector {
public:
    explicit eSilverMiner(eGameBoard* board);
};

// Makes a silver miner with its self reference set; its sheet is loaded for every
// enabled texture size. The collecting workshop and the character factory
// use it.
std::shared_ptr<eSilverMiner> makeSilverMiner(eGameBoard* board);
