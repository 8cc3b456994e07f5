#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuildingwithresource.h"
#include "characters/actions/eactionwithcomeback.h"

class eCartTransporter;
class eWalkableObject;
class eThreadBoard;
class eThreadBuilding;
class eThreadTile;

// The behaviour of a goods cart (action type id 4): it asks its home
// building what to move, searches on a worker for the nearest building
// that serves one of those tasks, drives there, exchanges goods, goes on
// or comes home, unloads, and parks outside when it cannot get rid of its
// load. It never ends by itself: the home building takes its carts off the
// board when it goes.
class eCartTransporterAction : public eActionWithComeback {
public:
    // What a search found: the task it matched and the found tile.
    struct eSearchResult {
        eCartTask task;
        int x = -1;
        int y = -1;
    };

    // The home tile is the cart's tile.
    eCartTransporterAction(eCharacter* cart, eBuildingWithResource* building);

    // Sets the cart's ready flag (inside its home or waiting outside),
    // then runs the sub-action or decides.
    void increment(int ms) override;
    // Away: search on with the task or go home. At home: unload, plan,
    // search, park outside or wait. Always true.
    bool decide() override;
    // The comeback body, then the home building, the task (amount,
    // resource, kind), the reserved number, both flags and the target
    // (read only from format version 2 on).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Asks the home building for its cart tasks and searches with those
    // the cart may serve.
    void plan();
    // Starts the search for the nearest building that serves one of the
    // tasks (nothing without tasks).
    void findTarget(const std::vector<eCartTask>& tasks);
    // The walk to the found tile (x, y) has ended: the task and then the
    // home building's tasks are exchanged with the building there.
    void targetFound(int x, int y);
    // The cart has parked outside its home building.
    void afterWaitOutside(bool moved);
    // Moves goods between the cart and the building for one task; returns
    // the units moved.
    int exchange(const eCartTask& task, eBuildingWithResource* building);
    // Drives to the first road tile next to the home building; false when
    // there is none.
    bool parkOutside();

    // The walkable of every move: roads and avenues, and the home
    // building's own tiles.
    std::shared_ptr<eWalkableObject> cartWalkable() const;
    // The units the cart carries of a good at a target: 1 sculpture, else 4.
    static int carryingLimit(eResourceType resource);
    // The tile test of a search, run on a worker's board copy: tiles of
    // the home rectangle fail; the first task a building serves is
    // recorded in result.
    static bool cartTargetTest(const eThreadTile* tile, const std::vector<eCartTask>& tasks,
                               const SDL_Rect& homeRect, bool homeIsStorage,
                               eSearchResult& result);
    // The building part of that test: the first task the copied building
    // serves, or null.
    static const eCartTask* cartTaskServed(const eThreadBuilding& b,
                                           const std::vector<eCartTask>& tasks,
                                           bool homeIsStorage);
    // Whether any tile of the copy passes that test: only tiles of buildings
    // that hold goods can. A search that none passes fails without walking
    // the roads.
    static bool anyCartTarget(const eThreadBoard& board, const std::vector<eCartTask>& tasks,
                              const SDL_Rect& homeRect, bool homeIsStorage);

    eBuildingWithResource* building() const { return mBuilding.get(); }
    void setBuilding(eBuildingWithResource* b) { mBuilding = b; }
    eBuilding* target() const { return mTarget.get(); }
    void setTarget(eBuilding* b) { mTarget = b; }
    const eCartTask& task() const { return mTask; }
    void setTask(const eCartTask& task) { mTask = task; }
    bool noTarget() const { return mNoTarget; }
    void setNoTarget(bool n) { mNoTarget = n; }
    bool waitingOutside() const { return mWaitingOutside; }
    void setWaitingOutside(bool w) { mWaitingOutside = w; }
    int reserved() const { return mReserved; }

    // The goods the tasks fetch and the goods they deliver, as masks.
    static void taskGoods(const std::vector<eCartTask>& tasks, uint32_t& fetched,
                          uint32_t& delivered);

private:
    eCartTransporter* cart() const;
    bool insideHome() const;
    // The found callback of a search, on the main thread before the walk.
    void searchFound(const eSearchResult& result);
    // The search found nothing: the cart has no target, and from home it
    // keeps the tasks and the signal of the search.
    void searchFailed();
    // Whether a building of the city that a search from the cart's tile
    // could meet passes the tile test now; false means the search would
    // find nothing.
    bool mayFindTarget(const std::vector<eCartTask>& tasks) const;
    // Tells every follower to close up to the cart.
    void closeUpFollowers();
    // A search from home: none when the last one, for the same tasks,
    // found nothing and nothing has happened since that could change that
    // within its reach (eBoardCity::cartWorkSignal); the cart then waits
    // another second.
    void searchFromHome(const std::vector<eCartTask>& tasks);
    // The grid rectangle (columns and rows) a search from home may meet.
    SDL_Rect searchReach() const;
    // The city's signal for the tasks within that reach; -1 without a city.
    int64_t workSignal(const std::vector<eCartTask>& tasks) const;

    eStdPointer<eBuildingWithResource> mBuilding;
    eStdPointer<eBuilding> mTarget;
    eCartTask mTask;
    int mReserved = 0;
    bool mNoTarget = false;
    bool mWaitingOutside = false;
    // The tasks and the city's signal of the search under way, and of the
    // last search that found nothing (signal -1: none).
    std::vector<eCartTask> mSearchTasks;
    int64_t mSearchSignal = -1;
    std::vector<eCartTask> mFailedTasks;
    int64_t mFailedSignal = -1;
    // The last answer of insideHome and what it was made from: the cart's
    // tile, the home building's address and the buildings' layout count.
    // Every tick asks; reading the tile and the home each time would touch
    // both for nothing while neither changes.
    mutable const eTile* mHomeTestTile = nullptr;
    mutable const eBuildingWithResource* mHomeTestHome = nullptr;
    mutable uint64_t mHomeTestLayout = 0;
    mutable bool mHomeTestInside = false;
    // The character as a cart, found once: the action keeps its character
    // for life, and the cast ran several times a tick for every cart.
    mutable eCartTransporter* mCart = nullptr;
    mutable bool mCartKnown = false;
};
