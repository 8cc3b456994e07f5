#pragma once

#include <memory>

#include "characters/echaracter.h"

// A horse of a horse ranch, or one led behind a horse or chariot buyer
// (character type 14).
class eHorse : public eCharacter {
public:
    explicit eHorse(eGameBoard* board);

    // From the "horse" set; it stands and waits with its fighting
    // animation.
    std::shared_ptr<eTexture> texture(int size) const override;
};

// Makes a horse with its self reference set.
std::shared_ptr<eHorse> makeHorse(eGameBoard* board);
