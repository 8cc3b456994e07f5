#pragma once

#include <memory>

#include "characters/echaracter.h"

// A chariot drawn behind a horse by a chariot buyer (character type 15).
class eChariot : public eCharacter {
public:
    explicit eChariot(eGameBoard* board);

    // The "chariot" set's collection of its direction, looping, whatever
    // its action type.
    std::shared_ptr<eTexture> texture(int size) const override;
};

// Makes a chariot with its self reference set.
std::shared_ptr<eChariot> makeChariot(eGameBoard* board);
