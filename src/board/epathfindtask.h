#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <SDL_rect.h>

#include "board/eorientation.h"
#include "board/epathfinderbase.h"
#include "board/etask.h"

class eThreadTile;
class eWalkableObject;
class eStdSelfRef;

// Step cost for road-or-avenue walkers: 10 on an avenue (75), 1 elsewhere.
int avenueCost(eTileBase* tile);
// Step cost for monsters: 1 on a tile without building or with a walkable
// building type (-1, 1, 18-23, 69-71, 75, 78, 96-109, 111, 123, 124), 4 on
// any other building, so that they prefer open ground but may cross
// buildings.
int buildingCrossingCost(eTileBase* tile);

// A path search run on a worker: from the start tile to a tile passing the
// end test (breadth first) or to a known end tile, over the tiles the
// walkable predicate accepts. The directions (last step first) or the
// failure are delivered on the main thread.
class ePathFindTask : public eTask {
public:
    using eTileGetter = std::function<eThreadTile*(eThreadBoard&)>;
    using eEndTest = std::function<bool(eThreadTile*)>;
    using eOnFound = std::function<void(std::vector<eOrientation>&)>;
    using eOnFailed = std::function<void()>;
    using eCost = ePathFinderBase::eTileCost;
    // Whether any tile of the copy could pass the end test; false only when
    // none can.
    using eAnyEndTest = std::function<bool(eThreadBoard&)>;

    // Change mask 1023 unless lowered with setChangeMask. An empty cost
    // becomes avenueCost for a road-or-avenue predicate (effective kind 3)
    // and otherwise counts 1 per step.
    ePathFindTask(eCityId cityId, const SDL_Rect& bounds, const eTileGetter& startTile,
                  const std::shared_ptr<eWalkableObject>& walkable, const eEndTest& endTest,
                  const eOnFound& onFound, const eOnFailed& onFailed, bool onlyOrthogonal,
                  int maxDistance, const eCost& cost = {}, const eTileGetter& endTile = {},
                  bool fullSearch = false);

    // The search, on the worker's copy.
    void run(eThreadBoard& board) override;
    // onFound with the directions when the search succeeded, else onFailed;
    // nothing at all when a requester was set and is gone.
    void finish() override;

    // An object whose end makes the result pointless: once it is destroyed
    // finish calls neither handler.
    void setRequester(const std::weak_ptr<eStdSelfRef>& requester);
    // A search by end test whose pre-test says that no tile passes fails
    // at once, as the search itself would after walking every reachable
    // tile.
    void setAnyEndTest(const eAnyEndTest& test) { mAnyEndTest = test; }

    const SDL_Rect& bounds() const { return mBounds; }
    bool onlyOrthogonal() const { return mOnlyOrthogonal; }
    int maxDistance() const { return mMaxDistance; }
    bool fullSearch() const { return mFullSearch; }
    const eCost& cost() const { return mCost; }
    const std::shared_ptr<eWalkableObject>& walkable() const { return mWalkable; }
    bool succeeded() const { return mSucceeded; }
    const std::vector<eOrientation>& directions() const { return mDirections; }

private:
    SDL_Rect mBounds;
    eTileGetter mStartTile;
    eTileGetter mEndTile;
    std::shared_ptr<eWalkableObject> mWalkable;
    eEndTest mEndTest;
    eAnyEndTest mAnyEndTest;
    eOnFound mOnFound;
    eOnFailed mOnFailed;
    bool mOnlyOrthogonal;
    int mMaxDistance;
    eCost mCost;
    bool mFullSearch;
    bool mSucceeded = false;
    std::vector<eOrientation> mDirections;
    bool mHasRequester = false;
    std::weak_ptr<eStdSelfRef> mRequester;
};
