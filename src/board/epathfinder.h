#pragma once

#include "board/epathfinderbase.h"

// Breadth-first search outward from a start tile to the nearest tile that
// passes an end test. End tiles need not be walkable.
class ePathFinder : public ePathFinderBase {
public:
    ePathFinder(const eTileTest& walkable, const eTileTest& endTest);

    bool findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                  bool onlyOrthogonal, int width, int height,
                  const eTileCost& cost = {}) override;

private:
    eTileTest mEndTest;
};
