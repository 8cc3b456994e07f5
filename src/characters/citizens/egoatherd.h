#pragma once

#include "characters/citizens/eresourcecollector.h"

// The goatherd of a dairy, grooming and milking the goats (character type 7).
class eGoatherd : public eResourceCollector {
public:
    explicit eGoatherd(eGameBoard* board);

    // Walking, grooming, collecting, carrying (walking while its set has no
    // carrying animation) and dying.
    std::shared_ptr<eTexture> texture(int size) const override;
};
