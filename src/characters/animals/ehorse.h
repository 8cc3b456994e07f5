#pragma once

#include <memory>

#include "characters/echaracter.h"

// A horse of a horse ranch, or one led behind a horse or chariot buyer
// (character type 14).
class eHorse : public eCharacter {
public:
    explicit eHorse(eGameBoard* board);
};

// Makes a horse with its self reference set.
std::shared_ptr<eHorse> makeHorse(eGameBoard* board);
