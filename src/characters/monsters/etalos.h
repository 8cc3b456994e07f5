#pragma once

#include <memory>

#include "characters/monsters/ebasicmonster.h"

// Talos, the bronze giant that a god sends to defend a city (character type
// 110).
class eTalos : public eBasicMonster {
public:
    explicit eTalos(eGameBoard* board);
};

// Makes Talos with its self reference set.
std::shared_ptr<eTalos> createTalos(eGameBoard* board);
