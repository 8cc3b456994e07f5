#pragma once

#include "characters/citizens/eresourcecollector.h"

// The shepherd of a carding shed, grooming and shearing the sheep (character
// type 6).
class eShepherd : public eResourceCollector {
public:
    explicit eShepherd(eGameBoard* board);

    // Walking, grooming, collecting, carrying (walking while its set has no
    // carrying animation) and dying.
    std::shared_ptr<eTexture> texture(int size) const override;
};
