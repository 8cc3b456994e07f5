#include "board/eknownendpathfinder.h"

eKnownEndPathFinder::eKnownEndPathFinder(const eTileTest& walkable, eTileBase* end)
    : ePathFinderBase(walkable), mEnd(end) {}

bool eKnownEndPathFinder::findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                                   bool onlyOrthogonal, int width, int height,
                                   const eTileCost& cost) {
    (void)width;
    (void)height;
    // Without an end there is nothing to find (and nothing to explore).
    if(!mEnd) start = nullptr;
    return search(bounds, start, maxDistance, onlyOrthogonal, cost, nullptr, mEnd);
}
