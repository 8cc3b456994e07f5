#pragma once

#include "characters/citizens/eresourcecollector.h"

// The fishing boat of a fishery (character type 79).
class eFishingBoat : public eResourceCollector {
public:
    explicit eFishingBoat(eGameBoard* board);

    // From the "fishingBoat" set: standing, sailing, fishing and sinking.
    std::shared_ptr<eTexture> texture(int size) const override;
};
