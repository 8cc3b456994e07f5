#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/eorientation.h"
#include "board/estdpointer.h"
#include "board/etask.h"

class eBuilding;
class eWalkableObject;
class ePatrolBuildingBase;

// The patrol routes of a patrol building, computed on a worker: a walk
// from the building through its guide points and back (and, for two-way
// patrols, the same in reverse order), on roads and avenues, cut after a
// number of road tiles. Change mask 4 (buildings).
class eGuidedMovePathTask : public eTask {
public:
    using eAction = std::function<void()>;
    // Hands both routes (last step first) to the building that asked.
    using eRoutesDone = std::function<void(std::vector<eOrientation>& outward,
                                           std::vector<eOrientation>& back)>;

    // The routes of building (held weakly), which stands in city cityId
    // with the search bounds (grid rectangle) of that city. start: the
    // board coordinates of the building's centre tile; guides: its guide
    // points in order. The predicate is roads and avenues, plus the
    // building's own rectangle so that routes may start and end inside it.
    // maxRoads: the road tiles a route may use (the tuning number
    // "patroler_max_distance_i" when -1).
    // finish: only while the building exists, onRoutes with the routes,
    // then onDone when set.
    eGuidedMovePathTask(eBuilding* building, eCityId cityId, const SDL_Rect& bounds,
                        const SDL_Point& start, const std::vector<SDL_Point>& guides,
                        bool bothDirections, const eRoutesDone& onRoutes,
                        const eAction& onDone, int maxRoads = -1);
    // The patrol building's own form: its city with that city's bounds, its
    // centre tile, guide points, two-way flag and max distance; the routes
    // go into the building (which sends a walker that waited for them),
    // then onDone runs.
    eGuidedMovePathTask(ePatrolBuildingBase* building, const eAction& onDone);

    void run(eThreadBoard& board) override;
    void finish() override;

    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    bool bothDirections() const { return mBothDirections; }
    const std::vector<SDL_Point>& guides() const { return mGuides; }
    const SDL_Point& start() const { return mStart; }
    const SDL_Rect& bounds() const { return mBounds; }
    int maxRoads() const { return mMaxRoads; }
    const std::vector<eOrientation>& outwardRoute() const { return mOutwardRoute; }
    const std::vector<eOrientation>& returnRoute() const { return mReturnRoute; }

private:
    // One pass through the stops into route.
    void runPass(eThreadBoard& board, const std::vector<SDL_Point>& stops,
                 std::vector<eOrientation>& route);
    // A search from place to `to`, walked (steps appended to walked,
    // place moved along) until the road counter reaches limit; false when
    // the search fails (nothing walked) or the walk was cut.
    bool segment(eThreadBoard& board, SDL_Point& place, const SDL_Point& to, int limit,
                 int& roads, std::vector<eOrientation>& walked);

    eStdPointer<eBuilding> mBuilding;
    eAction mOnDone;
    eRoutesDone mOnRoutes;
    std::shared_ptr<eWalkableObject> mWalkable;
    bool mBothDirections;
    std::vector<SDL_Point> mGuides;
    SDL_Point mStart;
    SDL_Rect mBounds;
    int mMaxRoads;
    std::vector<eOrientation> mOutwardRoute;
    std::vector<eOrientation> mReturnRoute;
};
