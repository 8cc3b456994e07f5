#pragma once

#include <functional>
#include <vector>

#include "board/eorientation.h"
#include "board/eterrain.h"

class eGameWidget;
class eTile;

// The path of a row of columns from the hovered tile to the pressed one,
// the last step first; it may run through columns already standing.
bool findColumnPath(const eGameWidget& view, std::vector<eOrientation>& path);
// A path tool's walk: from the hovered tile, the directions from the last
// to the first; a missing tile ends it, the final tile gets one too.
void walkBuildPath(eTile* t, const std::vector<eOrientation>& path,
                   const std::function<void(eTile*)>& fn);
// The tiles of a straight bridge over a stretch of terrain t starting at
// the tile; alongY tells that the span runs along y. False (the list
// empty) when no crossing starts there.
bool findBridgeSpan(const eGameWidget& view, eTile* start, eTerrain t, std::vector<eTile*>& tiles,
                    bool& alongY);
// A bridge may be laid on the tile: it is free and belongs to the viewed
// city, which is the player's (any city's in the editor).
bool bridgeTileAllowed(const eGameWidget& view, const eTile* t, int player);
// The tile holds a road that belongs to no agora yet.
bool isFreeRoad(eTile* tile);
// Shapes the tile towards its higher edge neighbours: a half step below a
// higher neighbour, else its own whole level.
void slopeTool(eTile* tile);
