#pragma once

#include "characters/soldiers/earcherbase.h"

// A Phoenician archer (character type 69).
class ePhoenicianArcher : public eArcherBase {
public:
    explicit ePhoenicianArcher(eGameBoard* board);
};
