/*
 * Carries a path search from its request to its handlers. run picks a finder on the worker's board
 * copy, searches and stores plain directions; finish later reads only that stored outcome and
 * calls one handler at most. run must therefore complete before finish.
 */
#include "board/epathfindtask.h"

#include "board/epathsearch.h"
#include "board/estdselfref.h"
#include "board/ethreadboard.h"
#include "board/ewalkableobject.h"

int avenueCost(eTileBase* tile) {
    if(!tile) return 1;
    return tile->buildingType() == eBuildingType::avenue ? 10 : 1;
}

int buildingCrossingCost(eTileBase* tile) {
    if(!tile) return 1;
    const int t = static_cast<int>(tile->buildingType());
    const bool open = t == -1 || t == 1 || (t >= 18 && t <= 23) || (t >= 69 && t <= 71) ||
                      t == 75 || t == 78 || (t >= 96 && t <= 109) || t == 111 ||
                      t == 123 || t == 124;
    return open ? 1 : 4;
}

ePathFindTask::ePathFindTask(eCityId cityId, const SDL_Rect& bounds,
                             const eTileGetter& startTile,
                             const std::shared_ptr<eWalkableObject>& walkable,
                             const eEndTest& endTest, const eOnFound& onFound,
                             const eOnFailed& onFailed, bool onlyOrthogonal, int maxDistance,
                             const eCost& cost, const eTileGetter& endTile, bool fullSearch)
    : eTask(cityId, 1023), mBounds(bounds), mStartTile(startTile), mEndTile(endTile),
      mWalkable(walkable), mEndTest(endTest), mOnFound(onFound), mOnFailed(onFailed),
      mOnlyOrthogonal(onlyOrthogonal), mMaxDistance(maxDistance), mCost(cost),
      mFullSearch(fullSearch) {
    // The cost is stored as a plain function, which searchWith recognises and calls directly
    // instead of through the std::function.
    if(!mCost && mWalkable && mWalkable->effectiveKind() == 3) mCost = avenueCost;
}

void ePathFindTask::setRequester(const std::weak_ptr<eStdSelfRef>& requester) {
    mRequester = requester;
    // A weak pointer that was never set also counts as expired, so this flag tells "no requester"
    // from "requester gone".
    mHasRequester = true;
}

void ePathFindTask::run(eThreadBoard& board) {
    mSucceeded = false;
    mDirections.clear();
    // The task holds the predicate until it is deleted.
    const eWalkableObject* const walkable = mWalkable.get();
    const auto walkableTest = [walkable](eTileBase* t) {
        return walkable && walkable->test(t);
    };
    using eWalkableTest = decltype(walkableTest);
    std::unique_ptr<ePathFinderBase> finder;
    // A known end takes precedence over an end test. If the getter gives null, the finder explores
    // nothing and the search fails.
    if(mEndTile) {
        eThreadTile* const end = mEndTile(board);
        finder = std::make_unique<eInlineKnownEndPathFinder<eWalkableTest>>(walkableTest, end);
    } else if(mEndTest) {
        // Returning here leaves mSucceeded false, so finish reports a failure.
        if(mAnyEndTest && !mAnyEndTest(board)) return;
        const eEndTest& endTest = mEndTest;
        // Every tile of a worker copy is a thread tile.
        const auto endTestOfTile = [&endTest](eTileBase* t) {
            return endTest(static_cast<eThreadTile*>(t));
        };
        // The finder copies both callables, but they refer to the task's own members, so it must
        // not outlive the task.
        finder = std::make_unique<eInlinePathFinder<eWalkableTest, decltype(endTestOfTile)>>(
                walkableTest, endTestOfTile);
    } else {
        return;
    }
    if(mFullSearch) finder->setFullSearch(1);
    eThreadTile* const start = mStartTile ? mStartTile(board) : nullptr;
    const bool found = finder->findPath(mBounds, start, mMaxDistance, mOnlyOrthogonal,
                                        board.columns(), board.rows(), mCost);
    // Directions are extracted here because the finder and its grid end with this method. An end
    // whose walk back fails counts as a failure.
    mSucceeded = found && finder->found() && finder->extractDirections(mDirections);
    if(!mSucceeded) mDirections.clear();
}

void ePathFindTask::finish() {
    if(mHasRequester && mRequester.expired()) return;
    if(mSucceeded) {
        if(mOnFound) mOnFound(mDirections);
    } else if(mOnFailed) {
        mOnFailed();
    }
}
