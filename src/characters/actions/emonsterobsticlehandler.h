#pragma once

#include "characters/actions/eobsticlehandler.h"

class eGodMonsterAction;

// The obstacle handler of a monster's walks (kind 0): a building in the
// way that walkers may not cross is battered down with three missiles.
class eMonsterObsticleHandler : public eObsticleHandler {
public:
    explicit eMonsterObsticleHandler(eGameBoard* board, eGodMonsterAction* owner = nullptr);

    // False when the owning action is gone, the tile holds no building or
    // one the monster walks over (roads, pens and trees, palace tiles,
    // parks, avenues, god monument tiles, sanctuaries, temple tiles, ruins
    // and placeholders). Otherwise the running walk is put aside, three
    // missiles of 500 ms fly at the building (each playing the monster's
    // building-attack sound where heard) and then the walk resumes and the
    // building collapses; true.
    bool handle(eTile* tile) override;
};
