#pragma once

#include <functional>

#include "board/eheatmap.h"
#include "buildings/ebuildingtype.h"
#include "characters/gods/egodtype.h"

// What a god walks towards: a heat function by building type. Each god's
// favoured buildings give {10, 5}, every other building {2, 5}, and roads,
// animal pens, walls, towers, gatehouses, palace tiles, monuments, ruins
// and placeholders (types 1, 18-20, 57-59, 69, 71-114, 123, 124, 127-190)
// nothing. The food gods (Artemis, Demeter, Dionysus, Hera, Koralith)
// rate grove plants {2, 3}; the storage and culture gods (Hades, Tesk;
// Apollo, Hermes) not at all. Empty for a value outside 0-13. The
// functions are pure and may run on worker threads.
std::function<eHeat(eBuildingType)> godHeatGetter(eGodType god);
