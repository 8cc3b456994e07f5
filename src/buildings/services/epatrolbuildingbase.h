#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "board/eorientation.h"
#include "board/estdpointer.h"
#include "board/etileintlistmap.h"
#include "buildings/eemployingbuilding.h"

class eCharacter;
class eCharacterAction;

// A building that sends one walker at a time to patrol the roads around
// it (water, health, fire, tax, watch, culture and agoras). The walkers
// share the building's memory of the exits they took from each tile; with
// patrol guides they follow the routes computed through the guide points.
class ePatrolBuildingBase : public eEmployingBuilding {
public:
    using eCharacterGenerator = std::function<std::shared_ptr<eCharacter>()>;
    using eActionGenerator = std::function<std::shared_ptr<eCharacterAction>(
            eCharacter* walker, ePatrolBuildingBase* building,
            const std::vector<eOrientation>& route,
            const std::shared_ptr<eTileIntListMap>& exitMemory)>;
    using eAction = std::function<void()>;

    ePatrolBuildingBase(eGameBoard* board, const eCharacterGenerator& charGen,
                        const eActionGenerator& actGen, eBuildingType type,
                        int width, int height, int maxEmployees, eCityId cityId);
    // A walker still on the board leaves it.
    ~ePatrolBuildingBase() override;

    // The spawn timer: while working and enabled, with no walker out, the
    // effective time grows; past the wait time a walker leaves (after the
    // guided routes are brought up to date when the city's buildings
    // changed).
    void timeChanged(int ms) override;
    // The employing building's record, then the patrol fields.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Sends a walker now; false when none could be sent.
    bool spawnWalker();
    // Without guides empties both routes and returns false; else queues the
    // route computation and returns true. done (may be empty) runs on the
    // main thread once the routes are stored.
    bool updateGuidedRoutes(const eAction& done);
    // The routes computed through the guides are in: stores them, sends
    // the walker that waited for them, then runs done.
    void guidedRoutesComputed(const std::vector<eOrientation>& forward,
                              const std::vector<eOrientation>& reverse, const eAction& done);

    // Both generators are set: the building has walkers to send.
    bool sendsWalkers() const { return mCharGenerator && mActGenerator; }
    bool spawnEnabled() const { return mSpawnEnabled; }
    void setSpawnEnabled(bool e) { mSpawnEnabled = e; }
    bool bothDirections() const { return mBothDirections; }
    void setBothDirections(bool b) { mBothDirections = b; }
    bool lastReversed() const { return mLastReversed; }
    const std::vector<std::pair<int, int>>& patrolGuides() const { return mPatrolGuides; }
    void setPatrolGuides(const std::vector<std::pair<int, int>>& g) { mPatrolGuides = g; }
    const std::shared_ptr<eTileIntListMap>& exitMemory() const { return mExitMemory; }
    int maxDistance() const { return mMaxDistance; }
    int waitTime() const { return mWaitTime; }
    double spawnTime() const { return mSpawnTime; }
    void setSpawnTime(double t) { mSpawnTime = t; }
    int roadIndex() const { return mRoadIndex; }
    bool waitingForRoutes() const { return mWaitingForRoutes; }
    int buildingCountStamp() const { return mBuildingCountStamp; }
    // Step directions from the centre tile, last step first.
    const std::vector<eOrientation>& forwardRoute() const { return mForwardRoute; }
    const std::vector<eOrientation>& reverseRoute() const { return mReverseRoute; }
    eCharacter* walker() const { return mWalker.get(); }

private:
    // The walker last sent still walks the board.
    bool walkerOut() const;

    eCharacterGenerator mCharGenerator;
    eActionGenerator mActGenerator;
    bool mBothDirections = false;
    bool mLastReversed = false;
    int mRoadIndex = 0;
    std::shared_ptr<eTileIntListMap> mExitMemory = std::make_shared<eTileIntListMap>();
    bool mWaitingForRoutes = false;
    int mBuildingCountStamp = 0;
    std::vector<eOrientation> mForwardRoute;
    std::vector<eOrientation> mReverseRoute;
    bool mSpawnEnabled = true;
    int mMaxDistance;
    int mWaitTime;
    double mSpawnTime = 1000000.;
    eStdPointer<eCharacter> mWalker;
    std::vector<std::pair<int, int>> mPatrolGuides;
};

// The standard walker behaviour: a new patrol action (type id 38).
std::shared_ptr<eCharacterAction> makePatrolAction(
        eCharacter* walker, ePatrolBuildingBase* building,
        const std::vector<eOrientation>& route,
        const std::shared_ptr<eTileIntListMap>& exitMemory);
