#pragma once

#include "characters/actions/eobsticlehandler.h"

class eGodMonsterAction;

// The obstacle handler of an attacking god's walks (kind 1): a building
// in the way that walkers may not cross is knocked down.
class eGodObsticleHandler : public eObsticleHandler {
public:
    explicit eGodObsticleHandler(eGameBoard* board, eGodMonsterAction* owner = nullptr);

    // False when the owning action is gone, the tile holds no building or
    // one walkers cross (roads, parks, sanctuaries and the other walkable
    // types). Otherwise the god's walk is put aside while three casts
    // knock the building down; true.
    bool handle(eTile* tile) override;
};
