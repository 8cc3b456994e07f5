#pragma once

#include <memory>

#include "characters/monsters/ebasicmonster.h"

// A satyr of the god of wine's procession (character type 111).
class eSatyr : public eBasicMonster {
public:
    explicit eSatyr(eGameBoard* board);
};

// Makes a satyr with its self reference set.
std::shared_ptr<eSatyr> createSatyr(eGameBoard* board);
