#pragma once

#include <memory>

#include "characters/citizens/eresourcecollector.h"

// The lumberjack of a timber mill (character type 21).
class eLumberjack : public eResourceCollector {
public:
    explicit eLumberjack(eGameBoard* board);
};

// Makes a lumberjack with its self reference set; its sheet is loaded for every
// enabled texture size. The collecting workshop and the character factory
// use it.
std::shared_ptr<eLumberjack> makeLumberjack(eGameBoard* board);
