#pragma once

#include "characters/citizens/eresourcecollector.h"

// The lumberjack of a timber mill (character type 21).
class eLumberjack : public eResourceCollector {
public:
    explicit eLumberjack(eGameBoard* board);
};
