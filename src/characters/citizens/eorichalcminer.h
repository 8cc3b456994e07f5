#pragma once

#include <memory>

#include "characters/citizens/eresourcecollector.h"

// The orichalc miner of a refinery (character type 123).
class eOrichalcMiner : public eResourceCollector {
public:
    explicit eOrichalcMiner(eGameBoard* board);
};

// Makes a orichalc miner with its self reference set; its sheet is loaded for every
// enabled texture size. The collecting workshop and the character factory
// use it.
std::shared_ptr<eOrichalcMiner> makeOrichalcMiner(eGameBoard* board);
