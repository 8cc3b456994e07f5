/*
 * Times the sending of walkers and decides where each one starts and which route it gets.
 * timeChanged gathers effective time and then calls spawnWalker, either directly or, when the
 * city's building change counter has moved, after a task on the thread pool has reported back
 * through guidedRoutesComputed. The walker pointer and the walker's tile together tell whether one
 * is still out. Computed routes are not part of the saved record, so read clears them.
 */
#include "buildings/services/epatrolbuildingbase.h"

#include <cmath>
#include <cstdint>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eguidedmovepathtask.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/epatrolaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/echaracter.h"

std::shared_ptr<eCharacterAction> makePatrolAction(
        eCharacter* walker, ePatrolBuildingBase* building,
        const std::vector<eOrientation>& route,
        const std::shared_ptr<eTileIntListMap>& exitMemory) {
    return makeSelfRef<ePatrolAction>(walker, building, route, exitMemory);
}

ePatrolBuildingBase::ePatrolBuildingBase(eGameBoard* board, const eCharacterGenerator& charGen,
                                         const eActionGenerator& actGen, eBuildingType type,
                                         int width, int height, int maxEmployees,
                                         eCityId cityId)
    : eEmployingBuilding(board, type, width, height, maxEmployees, cityId),
      mCharGenerator(charGen), mActGenerator(actGen),
      mMaxDistance(eNumbers::patroler_max_distance_i),
      mWaitTime(eNumbers::patroler_wait_time_i) {}

ePatrolBuildingBase::~ePatrolBuildingBase() {
    eCharacter* const w = mWalker.get();
    if(!w || !w->tile()) return;
    // The tile may hold the walker's last owner.
    const auto keep = w->ref<eCharacter>();
    w->changeTile(nullptr);
}

bool ePatrolBuildingBase::walkerOut() const {
    const eCharacter* const w = mWalker.get();
    return w && w->tile();
}

void ePatrolBuildingBase::timeChanged(int ms) {
    if(!mSpawnEnabled || !working()) return;
    if(walkerOut()) return;
    // Effectiveness scales the wait: at 0.5, a step of 1000 ms adds only 500. Time does not build
    // up while a walker is out, as the return above comes first.
    mSpawnTime += effectiveness() * ms;
    if(mSpawnTime <= mWaitTime) return;
    mSpawnTime = 0.;
    if(mPatrolGuides.empty()) {
        mForwardRoute.clear();
        mReverseRoute.clear();
    } else {
        eGameBoard* const board = getBoard();
        const eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr;
        const int changes = city ? city->buildingChanges() : 0;
        if(changes != mBuildingCountStamp) {
            // The stamp is stored before the task is queued, so the same change does not queue a
            // second computation on the next timeout.
            mBuildingCountStamp = changes;
            if(updateGuidedRoutes(nullptr)) {
                // The walker is now owed: guidedRoutesComputed sends it once the new routes are
                // stored. If nothing could be queued, the walker leaves below with the routes at
                // hand.
                mWaitingForRoutes = true;
                return;
            }
        }
    }
    spawnWalker();
}

bool ePatrolBuildingBase::spawnWalker() {
    if(!mCharGenerator || !mActGenerator) return false;
    const std::shared_ptr<eCharacter> walker = mCharGenerator();
    if(!walker) return false;
    // Set before the walker has a tile. walkerOut also asks for a tile, so an early return below
    // does not block later attempts.
    mWalker = walker.get();
    walker->setCityId(cityId());
    walker->setBoardCityId(cityId());

    eTile* start = nullptr;
    const int t = static_cast<int>(type());
    // Guided routes are step lists counted from the centre tile, so a guided walker has to start
    // there.
    if(!mPatrolGuides.empty() || t == 39 || t == 40) {
        start = centreTile();
    } else {
        const std::vector<eTile*> roads = roadTilesAround();
        if(roads.empty()) return false;
        // The index moves on before it is used, so successive walkers take different road tiles in
        // turn. With four tiles, 3 becomes 4 and wraps to 0; the same test catches an index left
        // over from a longer list.
        mRoadIndex++;
        if(mRoadIndex < 0 || mRoadIndex >= static_cast<int>(roads.size())) mRoadIndex = 0;
        start = roads[static_cast<size_t>(mRoadIndex)];
    }
    if(!start) return false;
    walker->changeTile(start);

    std::vector<eOrientation> route;
    if(mBothDirections) {
        // Flipped before the choice, so with the initial false the first walker takes the reverse
        // route and the second the forward one.
        mLastReversed = !mLastReversed;
        route = mLastReversed ? mReverseRoute : mForwardRoute;
    } else {
        route = mForwardRoute;
    }
    walker->setAction(mActGenerator(walker.get(), this, route, mExitMemory));
    return true;
}

bool ePatrolBuildingBase::updateGuidedRoutes(const eAction& done) {
    if(mPatrolGuides.empty()) {
        mForwardRoute.clear();
        mReverseRoute.clear();
        return false;
    }
    eGameBoard* const board = getBoard();
    if(!board) return false;
    board->threadPool().queueTask(new eGuidedMovePathTask(this, done));
    return true;
}

void ePatrolBuildingBase::guidedRoutesComputed(const std::vector<eOrientation>& forward,
                                               const std::vector<eOrientation>& reverse,
                                               const eAction& done) {
    mForwardRoute = forward;
    mReverseRoute = reverse;
    // Only a walker held back by timeChanged is sent here; a direct call of updateGuidedRoutes
    // just refreshes the routes. The flag is cleared first so that one wait sends one walker.
    if(mWaitingForRoutes) {
        mWaitingForRoutes = false;
        spawnWalker();
    }
    if(done) done();
}

void ePatrolBuildingBase::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeBool(mBothDirections);
    dst.writeBool(mLastReversed);
    dst.writeBool(mSpawnEnabled);
    dst.writeDouble(mSpawnTime);
    dst.writeInt(mRoadIndex);
    dst.writeTileIntListMap(*mExitMemory);
    // A walker that has left the board is written as null. The fields here must keep the same
    // order as in read.
    dst.writeCharacterRef(walkerOut() ? mWalker.get() : nullptr);
    dst.writeInt(static_cast<int32_t>(mPatrolGuides.size()));
    for(const auto& [x, y] : mPatrolGuides) {
        dst.writeInt(x);
        dst.writeInt(y);
    }
}

void ePatrolBuildingBase::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    if(src.failed()) return;
    src.readBool(mBothDirections);
    src.readBool(mLastReversed);
    src.readBool(mSpawnEnabled);
    src.readDouble(mSpawnTime);
    if(!src.failed() && !std::isfinite(mSpawnTime)) {
        src.fail("patrol building spawn time is not a finite number");
    }
    // An index into the road tiles around the building: spawning steps it
    // on by one.
    const SDL_Rect& r = tileRect();
    // The bound for a 3 x 3 building is 2 * (3 + 3) + 3 = 15. It may exceed the number of roads
    // present, since spawnWalker wraps the index. The 64-bit sum keeps large sides from
    // overflowing.
    src.readIntInRange(mRoadIndex, 0, 2 * (int64_t(r.w) + r.h) + 3,
                       "patrol building road index");
    mExitMemory = src.readTileIntListMap(getBoard());
    if(!mExitMemory) mExitMemory = std::make_shared<eTileIntListMap>();
    // Every entry holds one stamp per direction.
    mExitMemory->makeAllEight();
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The callback captures a bare this, so it tests the weak reference before it touches the
    // building.
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mWalker = c;
    });
    const int32_t n = src.readCount(8);
    mPatrolGuides.clear();
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        int32_t x = 0;
        int32_t y = 0;
        src.readInt(x);
        src.readInt(y);
        // A guide is kept only when both coordinates were read.
        if(!src.failed()) mPatrolGuides.emplace_back(x, y);
    }
    // The routes are computed again before the first walker leaves.
    mForwardRoute.clear();
    mReverseRoute.clear();
    mWaitingForRoutes = false;
    mBuildingCountStamp = 0;
}
