#pragma once

#include "characters/actions/eobsticlehandler.h"

class eFightingAction;

// The obstacle handler of a soldier marching through enemy land (kind 2):
// it attacks a building that blocks the way.
class eSoldierObsticleHandler : public eObsticleHandler {
public:
    explicit eSoldierObsticleHandler(eGameBoard* board, eFightingAction* owner = nullptr);

    // False when the owning action is gone, the tile has no building or one
    // walkers may cross; otherwise the owner attacks the building in melee
    // and the answer is whether that attack started (a friendly building or
    // one never attacked blocks the way, so the walk fails and the soldier
    // plans again).
    bool handle(eTile* tile) override;
};
