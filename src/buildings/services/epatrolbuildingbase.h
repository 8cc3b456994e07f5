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
// it (water, health, fire, tax, watch, culture and agoras).
class ePatrolBuildingBase : public eEmployingBuilding {
public:
    using eCharacterGenerator = std::function<std::shared_ptr<eCharacter>()>;
    using eActionGenerator = std::function<std::shared_ptr<eCharacterAction>(
            eCharacter* walker, ePatrolBuildingBase* building,
            const std::vector<eOrientation>& route,
            const std::shared_ptr<eTileIntListMap>& exitMemory)>;

    ePatrolBuildingBase(eGameBoard* board, const eCharacterGenerator& charGen,
                        const eActionGenerator& actGen, eBuildingType type,
                        int width, int height, int maxEmployees, eCityId cityId);

    bool spawnEnabled() const { return mSpawnEnabled; }
    void setSpawnEnabled(bool e) { mSpawnEnabled = e; }
    bool bothDirections() const { return mBothDirections; }
    void setBothDirections(bool b) { mBothDirections = b; }
    const std::vector<std::pair<int, int>>& patrolGuides() const { return mPatrolGuides; }
    void setPatrolGuides(const std::vector<std::pair<int, int>>& g) { mPatrolGuides = g; }
    const std::shared_ptr<eTileIntListMap>& exitMemory() const { return mExitMemory; }
    int maxDistance() const { return mMaxDistance; }
    int waitTime() const { return mWaitTime; }
    double spawnTime() const { return mSpawnTime; }
    eCharacter* walker() const { return mWalker.get(); }

private:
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
