#pragma once

#include "board/eheatmap.h"
#include "buildings/ebuildingtype.h"

// Heat getters: how strongly a building of a type warms the tiles around it
// for a heat map, and how far. Pure functions of the type, called on the
// worker threads as well as on the main thread; a type without a rating
// gives heat 0 and range 0.

// The appeal (desirability) of every building type: the board's own heat
// maps, from which houses read their appeal.
eHeat appealHeatGetter(eBuildingType type);
// What invaders and monsters are drawn to: every building the same (heat
// 2, range 5), except roads, animal pens, resource tiles, walls, towers,
// gatehouses, palace tiles, ruins and placeholders, which count nothing.
eHeat invaderHeatGetter(eBuildingType type);
