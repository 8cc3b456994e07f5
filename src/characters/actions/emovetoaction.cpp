/*
 * Searches for a path on the thread pool and then walks it as a sub-action. start queues the task
 * and returns; later its callbacks reach pathFound, which installs an eMovePathAction, or
 * pathNotFound, which fails this action. The search options, such as change mask, cost function
 * and wait flag, are read inside start and must be set before it, while the obstacle handler and
 * walk limit are read only when the path arrives.
 */
#include "characters/actions/emovetoaction.h"

#include <climits>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/ethreadboard.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/ebuilding.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/echaracter.h"

eMoveToAction::eMoveToAction(eCharacter* character)
    : eComplexAction(character, eActionTypeId::moveToAction) {}

bool eMoveToAction::decide() { return false; }

void eMoveToAction::increment(int ms) {
    if(mSearchLost) {
        // Saved while its search ran: the search was not saved and no path
        // would ever come.
        mSearchLost = false;
        // The flag is already cleared, so requeueing is tried once. The finish callback is asked
        // first and the fail callback only if that one declines; when neither takes over, the
        // action fails instead of standing still for good.
        if(running()) {
            // Held: a callback may drop this action from its owner.
            const auto self = ref<eMoveToAction>();
            const auto finish = finishAction();
            const auto fail = failAction();
            if((finish && finish->requeueSearch(*this)) ||
               (fail && fail->requeueSearch(*this))) {
                return;
            }
            setState(eCharacterActionState::failed);
            return;
        }
    }
    eComplexAction::increment(ms);
}

void eMoveToAction::read(eReadStream& src) {
    eComplexAction::read(src);
    const auto& sub = currentAction();
    // Only a path walk as sub-action proves that the path had arrived. A running action with
    // another sub-action, or none, was still waiting for its search when it was saved.
    mSearchLost = running() && !(sub && sub->type() == eActionTypeId::movePathAction);
}

void eMoveToAction::start(const eEndTest& endTest,
                          const std::shared_ptr<eWalkableObject>& walkableIn,
                          const std::shared_ptr<eWalkableObject>& secondWalkableIn,
                          const eTileGetter& endTileGetter) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    eTile* const tile = c ? c->tile() : nullptr;
    auto walkable = walkableIn;
    auto secondWalkable = secondWalkableIn;
    // A walker inside a building's footprint may leave it.
    if(tile && tile->building()) {
        const SDL_Rect& rect = tile->building()->tileRect();
        // Widened only when the walker's own tile is refused. The two predicates are tested
        // separately, since one may accept the tile and the other not.
        if(walkable && !walkable->test(tile)) walkable = makeRectWalkable(rect, walkable);
        if(secondWalkable && !secondWalkable->test(tile)) {
            secondWalkable = makeRectWalkable(rect, secondWalkable);
        }
    }
    // The first predicate guides the search, the second the walk that follows. Without a second
    // one the walk uses the first, including any footprint added above.
    if(!secondWalkable) secondWalkable = walkable;

    const eCityId cityId = c ? c->boardCityId() : -1;
    const eBoardCity* const city = b ? b->boardCity(cityId) : nullptr;
    const SDL_Rect bounds = city ? city->bounds() : SDL_Rect{0, 0, 0, 0};

    // Without a tile the search has no start and fails like any other: the
    // failure reaches the owner when the pool delivers it, never from
    // inside start.
    ePathFindTask::eTileGetter startTile;
    if(tile) {
        // Only the coordinates are captured, and the search looks up its own tile on the thread
        // board with them.
        const int x = tile->x();
        const int y = tile->y();
        startTile = [x, y](eThreadBoard& tb) { return tb.tile(x, y); };
    } else {
        startTile = [](eThreadBoard&) -> eThreadTile* { return nullptr; };
    }

    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const std::weak_ptr<eStdSelfRef> who = c ? c->weakRef() : std::weak_ptr<eStdSelfRef>();
    // Holds weak references, so a result that comes after the action or the walker is gone is
    // dropped. The locked pointer also keeps the action alive until pathFound returns, even if a
    // callback makes its owner let go of it.
    const auto onFound = [self, who, secondWalkable](std::vector<eOrientation>& path) {
        const auto a = self.lock();
        if(!a || who.expired()) return;
        static_cast<eMoveToAction*>(a.get())->pathFound(path, secondWalkable);
    };
    const auto onFailed = [self]() {
        const auto a = self.lock();
        if(!a) return;
        static_cast<eMoveToAction*>(a.get())->pathNotFound();
    };

    mSearching = true;
    const auto task = new ePathFindTask(cityId, bounds, startTile, walkable, endTest, onFound,
                                        onFailed, mOnlyOrthogonal, mMaxFindDistance,
                                        mCostFunction, endTileGetter, false);
    task->setChangeMask(mChangeMask);
    task->setAnyEndTest(mAnyEndTest);
    if(b) {
        b->threadPool().queueTask(task);
    } else {
        // With no board there is no pool to hand the task to, so it is freed here.
        delete task;
    }
    // INT_MAX milliseconds is nearly 25 days, in effect a wait until the search answers.
    if(mWait) wait(INT_MAX);
}

void eMoveToAction::startToTile(eTile* target, const std::shared_ptr<eWalkableObject>& walkable,
                                const std::shared_ptr<eWalkableObject>& secondWalkable,
                                const eTileGetter& endTileGetter) {
    // No target accepts no tile: the search fails.
    const bool has = target != nullptr;
    // The end test sees thread tiles, so it compares coordinates, not pointers. The zeros for a
    // missing target are never matched, because has is tested first.
    const int x = has ? target->x() : 0;
    const int y = has ? target->y() : 0;
    start([has, x, y](eThreadTile* t) { return has && t->x() == x && t->y() == y; },
          walkable, secondWalkable, endTileGetter);
}

void eMoveToAction::startToRect(const SDL_Rect& r, const std::shared_ptr<eWalkableObject>& walkable,
                                const std::shared_ptr<eWalkableObject>& secondWalkable,
                                const eTileGetter& endTileGetter) {
    // The tiles of the rectangle count as walkable too, so the path can end inside it even where
    // the given predicate would refuse them.
    const auto w = makeRectWalkable(r, walkable);
    std::shared_ptr<eWalkableObject> second;
    // Left null when none is given, so that start falls back to the widened first predicate.
    if(secondWalkable) second = makeRectWalkable(r, secondWalkable);
    start([r](eThreadTile* t) { return rectContains(r, t->x(), t->y()); }, w, second,
          endTileGetter);
}

void eMoveToAction::pathFound(std::vector<eOrientation>& path,
                              const std::shared_ptr<eWalkableObject>& walkable) {
    mSearching = false;
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    const auto fail = std::make_shared<eAA_patrolFail>(*b, this);
    const auto finish = std::make_shared<eAA_patrolFinish>(*b, this);
    const bool keepLast = mKeepLastStepTest && mKeepLastStepTest();
    // Paths are stored last step first, so the front element is the final step. A path of four
    // steps becomes three and ends one tile short of the goal; a path of one step becomes empty
    // and finishes below without a walk.
    if(mRemoveLastStep && !keepLast && !path.empty()) path.erase(path.begin());
    mPathLength = static_cast<int>(path.size());
    if(mFoundAction) {
        // Moved out of the member before the call, so it runs once and a new callback set from
        // within it is not wiped afterwards. The path length is already stored by then and can be
        // read from the callback.
        const eAction found = std::move(mFoundAction);
        mFoundAction = nullptr;
        found();
    }
    if(path.empty()) {
        // The found callback may already have finished this action, and the state is then not set
        // a second time.
        if(state() != eCharacterActionState::finished) {
            setState(eCharacterActionState::finished);
        }
        return;
    }
    const auto walk = makeSelfRef<eMovePathAction>(c, path, walkable);
    walk->setObsticleHandler(mObsticleHandler);
    // Going over this limit ends the walk as finished, not as failed.
    walk->setMaxSteps(mMaxWalkDistance);
    walk->setFinishAction(finish);
    walk->setFailAction(fail);
    setCurrentAction(walk);
}

void eMoveToAction::pathNotFound() {
    mSearching = false;
    if(mFindFailAction) {
        // Runs before the state changes, so the callback still sees the action as it was during
        // the search.
        const eAction findFail = std::move(mFindFailAction);
        mFindFailAction = nullptr;
        findFail();
    }
    setState(eCharacterActionState::failed);
}
