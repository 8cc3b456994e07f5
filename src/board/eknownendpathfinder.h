#pragma once

#include "board/epathfinderbase.h"

// Search toward one known end tile, always expanding the open tile closest
// to it (Manhattan distance). Greedy: quick, but the path found is not
// necessarily the cheapest.
class eKnownEndPathFinder : public ePathFinderBase {
public:
    eKnownEndPathFinder(const eTileTest& walkable, eTileBase* end);

    bool findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                  bool onlyOrthogonal, int width, int height,
                  const eTileCost& cost = {}) override;

    eTileBase* end() const { return mEnd; }

private:
    eTileBase* mEnd;
};
