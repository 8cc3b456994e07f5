#pragma once

#include "characters/citizens/eresourcecollector.h"

// The urchin gatherer of an urchin quay (character type 78).
class eUrchinGatherer : public eResourceCollector {
public:
    explicit eUrchinGatherer(eGameBoard* board);

    // From the "urchinGatherer" set: walking, gathering, carrying,
    // depositing and dying.
    std::shared_ptr<eTexture> texture(int size) const override;
};
