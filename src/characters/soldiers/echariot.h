#pragma once

#include <memory>

#include "characters/echaracter.h"

// A chariot drawn behind a horse by a chariot buyer (character type 15).
class eChariot : public eCharacter {
public:
    explicit eChariot(eGameBoard* board);
};

// Makes a chariot with its self reference set.
std::shared_ptr<eChariot> makeChariot(eGameBoard* board);
