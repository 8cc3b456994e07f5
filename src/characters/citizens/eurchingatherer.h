#pragma once

#include "characters/citizens/eresourcecollector.h"

// The urchin gatherer of an urchin quay (character type 78).
class eUrchinGatherer : public eResourceCollector {
public:
    explicit eUrchinGatherer(eGameBoard* board);
};
