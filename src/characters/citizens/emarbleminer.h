#pragma once

#include <memory>

#include "characters/citizens/eresourcecollector.h"

// The marble miner of a masonry shop (character type 20).
class eMarbleMiner : public eResourceCollector {
public:
    explicit eMarbleMiner(eGameBoard* board);
};

// Makes a marble miner with its self reference set; its sheet is loaded for every
// enabled texture size. The collecting workshop and the character factory
// use it.
std::shared_ptr<eMarbleMiner> makeMarbleMiner(eGameBoard* board);
