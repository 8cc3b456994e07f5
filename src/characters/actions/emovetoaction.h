#pragma once

#include <functional>
#include <memory>

#include <SDL_rect.h>

#include "board/epathfindtask.h"
#include "characters/actions/ecomplexaction.h"

class eTile;
class eThreadTile;
class eWalkableObject;
class eObsticleHandler;

// Asks the board's worker pool for a path, waits while the search runs and
// walks the result with a path action that checks every step against the
// live board (action type id 37). Ends with its path action; a failed
// search fails it. Only the state, the callbacks and the sub-action are
// saved.
class eMoveToAction : public eComplexAction {
public:
    using eEndTest = ePathFindTask::eEndTest;
    using eTileGetter = ePathFindTask::eTileGetter;
    using eCost = ePathFindTask::eCost;
    using eAction = std::function<void()>;

    explicit eMoveToAction(eCharacter* character);

    // The path action's callbacks end this action: nothing to decide.
    bool decide() override;
    // Loaded while its search ran: queues the search again (see read).
    void increment(int ms) override;
    // The search is not saved. An action saved before its path came asks
    // its finish, then its fail callback at its first advance after the
    // load (when every reference is resolved) to queue the same search
    // again; when neither knows it, the action fails and its owner decides
    // again.
    void read(eReadStream& src) override;

    // Queues the search: end tiles pass endTest; walkable is the search's
    // predicate, secondWalkable (may be empty) the walk's; endTileGetter
    // (may be empty) makes it a known-end search.
    void start(const eEndTest& endTest, const std::shared_ptr<eWalkableObject>& walkable,
               const std::shared_ptr<eWalkableObject>& secondWalkable = nullptr,
               const eTileGetter& endTileGetter = {});
    void startToTile(eTile* target, const std::shared_ptr<eWalkableObject>& walkable,
                     const std::shared_ptr<eWalkableObject>& secondWalkable = nullptr,
                     const eTileGetter& endTileGetter = {});
    void startToRect(const SDL_Rect& rect, const std::shared_ptr<eWalkableObject>& walkable,
                     const std::shared_ptr<eWalkableObject>& secondWalkable = nullptr,
                     const eTileGetter& endTileGetter = {});

    int changeMask() const { return mChangeMask; }
    void setChangeMask(int mask) { mChangeMask = mask; }
    void setFoundAction(const eAction& a) { mFoundAction = a; }
    void setFindFailAction(const eAction& a) { mFindFailAction = a; }
    bool removeLastStep() const { return mRemoveLastStep; }
    void setRemoveLastStep(bool r) { mRemoveLastStep = r; }
    // Asked on the main thread when the path has come, before its last step
    // is left out: true keeps that step after all. It lets a search decide
    // from the end it met (on the worker) whether the walker goes onto it.
    void setKeepLastStepTest(const std::function<bool()>& t) { mKeepLastStepTest = t; }
    bool waitsForPath() const { return mWait; }
    void setWait(bool w) { mWait = w; }
    bool onlyOrthogonal() const { return mOnlyOrthogonal; }
    void setOrthogonalOnly(bool o) { mOnlyOrthogonal = o; }
    int maxFindDistance() const { return mMaxFindDistance; }
    void setMaxFindDistance(int d) { mMaxFindDistance = d; }
    int maxWalkDistance() const { return mMaxWalkDistance; }
    void setMaxWalkDistance(int d) { mMaxWalkDistance = d; }
    void setObsticleHandler(const std::shared_ptr<eObsticleHandler>& h) { mObsticleHandler = h; }
    void setCostFunction(const eCost& c) { mCostFunction = c; }
    // The search's pre-test on the worker (ePathFindTask::setAnyEndTest).
    void setAnyEndTest(const ePathFindTask::eAnyEndTest& t) { mAnyEndTest = t; }
    // Steps of the path being walked (after removeLastStep); 0 until found.
    int pathLength() const { return mPathLength; }
    // True from start until the search's result has been delivered.
    bool searching() const { return mSearching; }

private:
    void pathFound(std::vector<eOrientation>& path,
                   const std::shared_ptr<eWalkableObject>& walkable);
    void pathNotFound();

    int mChangeMask = 1023;
    eAction mFoundAction;
    eAction mFindFailAction;
    bool mRemoveLastStep = false;
    std::function<bool()> mKeepLastStepTest;
    bool mWait = true;
    bool mOnlyOrthogonal = false;
    int mMaxFindDistance = 10000;
    int mMaxWalkDistance = 10000;
    int mPathLength = 0;
    std::shared_ptr<eObsticleHandler> mObsticleHandler;
    eCost mCostFunction;
    ePathFindTask::eAnyEndTest mAnyEndTest;
    bool mSearching = false;
    bool mSearchLost = false;
};
