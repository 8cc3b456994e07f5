/*
 * Runs the shared search with an end test and a null end tile, which selects the first in, first
 * out queue of open tiles.
 */
#include "board/epathfinder.h"

ePathFinder::ePathFinder(const eTileTest& walkable, const eTileTest& endTest)
    : ePathFinderBase(walkable), mEndTest(endTest) {}

bool ePathFinder::findPath(const SDL_Rect& bounds, eTileBase* start, int maxDistance,
                           bool onlyOrthogonal, int width, int height,
                           const eTileCost& cost) {
    (void)width;
    (void)height;
    return search(bounds, start, maxDistance, onlyOrthogonal, cost, &mEndTest, nullptr);
}
