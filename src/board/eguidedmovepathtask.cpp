/*
 * Computes the walking routes of a patrol on a worker from values copied at construction: start
 * tile, guide points, bounds, road limit and a walkable predicate. The run builds a list of stops
 * that begins and ends at the start, and each pass joins them leg by leg with a path search,
 * sharing one position and one road counter. When a leg fails or uses up the limit, the pass turns
 * home from where it stands. Results reach the building only in the finish step.
 */
#include "board/eguidedmovepathtask.h"

#include <algorithm>
#include <climits>

#include "app/enumbers.h"
#include "board/epathsearch.h"
#include "board/epathfindtask.h"
#include "board/ethreadboard.h"
#include "board/ewalkableobject.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/services/epatrolbuildingbase.h"

namespace {
// The way back to the building may use this many road tiles in all.
constexpr int sReturnLimit = 1000;
}

eGuidedMovePathTask::eGuidedMovePathTask(eBuilding* building, eCityId cityId,
                                         const SDL_Rect& bounds, const SDL_Point& start,
                                         const std::vector<SDL_Point>& guides,
                                         bool bothDirections, const eRoutesDone& onRoutes,
                                         const eAction& onDone, int maxRoads)
    : eTask(cityId, 4), mBuilding(building), mOnDone(onDone), mOnRoutes(onRoutes),
      mBothDirections(bothDirections), mGuides(guides), mStart(start), mBounds(bounds),
      // Read here, on the main thread, where the tuning numbers change.
      mMaxRoads(maxRoads >= 0 ? maxRoads : eNumbers::patroler_max_distance_i) {
    // Without a building the rectangle is empty, so no tiles are added to the walkable ones.
    const SDL_Rect rect = building ? building->tileRect() : SDL_Rect{0, 0, 0, 0};
    mWalkable = makeRectWalkable(rect, std::make_shared<eWalkableObject>(3));
}

namespace {
// Any missing link, from building to board to city, gives an empty rectangle instead of a null
// access.
SDL_Rect guidedBoundsOf(const ePatrolBuildingBase* b) {
    eGameBoard* const board = b ? b->getBoard() : nullptr;
    const eBoardCity* const city = board ? board->boardCity(b->cityId()) : nullptr;
    return city ? city->bounds() : SDL_Rect{0, 0, 0, 0};
}

SDL_Point guidedStartOf(const ePatrolBuildingBase* b) {
    const eTile* const t = b ? b->centreTile() : nullptr;
    return t ? SDL_Point{t->x(), t->y()} : SDL_Point{0, 0};
}

std::vector<SDL_Point> guidedPointsOf(const ePatrolBuildingBase* b) {
    std::vector<SDL_Point> r;
    if(!b) return r;
    for(const auto& [x, y] : b->patrolGuides()) r.push_back({x, y});
    return r;
}
}

// Delegates to the general form. A null building gives city -1, empty bounds and no guides. The
// callback carries onDone into the building, and the task's own onDone stays null so that finish
// does not run it a second time.
eGuidedMovePathTask::eGuidedMovePathTask(ePatrolBuildingBase* building, const eAction& onDone)
    : eGuidedMovePathTask(
              building, building ? building->cityId() : -1, guidedBoundsOf(building),
              guidedStartOf(building), guidedPointsOf(building),
              building && building->bothDirections(),
              // Runs only while the building exists (finish checks it).
              [building, onDone](std::vector<eOrientation>& forward,
                                 std::vector<eOrientation>& reverse) {
                  building->guidedRoutesComputed(forward, reverse, onDone);
              },
              nullptr, building ? building->maxDistance() : -1) {}

void eGuidedMovePathTask::run(eThreadBoard& board) {
    mOutwardRoute.clear();
    mReturnRoute.clear();
    std::vector<SDL_Point> stops;
    stops.push_back(mStart);
    stops.insert(stops.end(), mGuides.begin(), mGuides.end());
    stops.push_back(mStart);
    runPass(board, stops, mOutwardRoute);
    if(!mBothDirections) return;
    // Only the guides between the two start entries swap: start, A, B, start becomes start, B, A,
    // start. Without guides the range is empty and nothing moves.
    std::reverse(stops.begin() + 1, stops.end() - 1);
    runPass(board, stops, mReturnRoute);
}

void eGuidedMovePathTask::runPass(eThreadBoard& board, const std::vector<SDL_Point>& stops,
                                  std::vector<eOrientation>& route) {
    // The steps in walking order; the route keeps them last step first.
    std::vector<eOrientation> walked;
    // Counts across all legs of the pass, the way home included; a second pass starts again from
    // 0.
    int roads = 0;
    SDL_Point place = stops.front();
    for(size_t k = 0; k + 1 < stops.size(); k++) {
        const bool ok = segment(board, place, stops[k + 1], mMaxRoads, roads, walked);
        const bool last = k + 2 == stops.size();
        if(!ok || last) {
            // After a failed search place is still the last stop reached, after a cut it is the
            // tile where the walk stopped. The result is ignored: if no way home is found, the
            // route ends there.
            segment(board, place, mStart, sReturnLimit, roads, walked);
            break;
        }
    }
    route.assign(walked.rbegin(), walked.rend());
}

bool eGuidedMovePathTask::segment(eThreadBoard& board, SDL_Point& place, const SDL_Point& to,
                                  int limit, int& roads, std::vector<eOrientation>& walked) {
    const eWalkableObject* const walkable = mWalkable.get();
    const auto walkableTest = [walkable](eTileBase* t) { return walkable->test(t); };
    const auto endTest = [to](eTileBase* t) { return t->x() == to.x && t->y() == to.y; };
    eInlinePathFinder finder(walkableTest, endTest);
    eThreadTile* const from = board.tile(place.x, place.y);
    // In 64 bits: the limit comes from the tuning file.
    const long long maxDistance = std::min<long long>(2LL * limit, INT_MAX);
    // The search may go twice the road limit, so a limit of 30 gives a distance of 60; the walk
    // below does the exact counting.
    const bool found = finder.findPath(mBounds, from, static_cast<int>(maxDistance), true,
                                       board.columns(), board.rows(), avenueCost);
    std::vector<eOrientation> directions;
    if(!found || !finder.extractDirections(directions)) return false;
    // The directions come last step first: walk them from the back.
    for(auto it = directions.rbegin(); it != directions.rend(); ++it) {
        walked.push_back(*it);
        const eThreadTile* const left = board.tile(place.x, place.y);
        // Counts the tile being left, before place moves on. The tile where two legs meet is
        // therefore counted once, by the leg that leaves it.
        if(left && left->hasRoad()) roads++;
        int dx;
        int dy;
        orientationOffset(*it, dx, dy);
        place.x += dx;
        place.y += dy;
        // Tested after the step, which stays in the route. With a limit of 2 on a line of road
        // tiles, the second step makes roads 2 and the walk stops on the third tile. Reaching the
        // target on that very step still counts as cut.
        if(roads >= limit) return false;
    }
    return true;
}

void eGuidedMovePathTask::finish() {
    // The building may have gone while the routes were computed.
    if(!mBuilding) return;
    // The routes go out before onDone runs, so onDone can rely on them having been delivered.
    if(mOnRoutes) mOnRoutes(mOutwardRoute, mReturnRoute);
    if(mOnDone) mOnDone();
}
