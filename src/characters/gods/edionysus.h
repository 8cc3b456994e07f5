#pragma once

#include "characters/gods/egod.h"

// The god Dionysus, whose sprite set adds a disappearing animation (character
// type 88).
class eDionysus : public eGod {
public:
    explicit eDionysus(eGameBoard* board);

    // From his own set: he disappears and appears with his fourth group.
    std::shared_ptr<eTexture> texture(int size) const override;
};
