#pragma once

#include <vector>

#include "board/eorientation.h"
#include "board/eterrain.h"

class eGameWidget;
class eTile;

// The path of a row of columns from the hovered tile to the pressed one,
// the last step first; it may run through columns already standing.
bool findColumnPath(const eGameWidget& view, std::vector<eOrientation>& path);
// The tiles of a straight bridge over a stretch of terrain t starting at
// the tile; alongY tells that the span runs along y. False (the list
// empty) when no crossing starts there.
bool findBridgeSpan(const eGameWidget& view, eTile* start, eTerrain t, std::vector<eTile*>& tiles,
                    bool& alongY);
// The tile holds a road that belongs to no agora yet.
bool isFreeRoad(eTile* tile);
// Shapes the tile towards its higher edge neighbours: a half step below a
// higher neighbour, else its own whole level.
void slopeTool(eTile* tile);
