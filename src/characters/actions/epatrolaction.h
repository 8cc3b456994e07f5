#pragma once

#include <memory>
#include <vector>

#include "board/eorientation.h"
#include "board/estdpointer.h"
#include "board/etileintlistmap.h"
#include "characters/actions/eactionwithcomeback.h"

class ePatrolBuildingBase;

// The walk of a patrol building's walker (action type id 38; 9 for the
// fire fighter): patrol the roads or the guided route, then walk home.
class ePatrolAction : public eActionWithComeback {
public:
    // Home is the building's centre tile; reaching it finishes the action.
    ePatrolAction(eCharacter* walker, ePatrolBuildingBase* building,
                  const std::vector<eOrientation>& route,
                  const std::shared_ptr<eTileIntListMap>& exitMemory,
                  eActionTypeId type = eActionTypeId::patrolAction);
    // Everything empty, for loading.
    ePatrolAction(eCharacter* walker, eActionTypeId type);

    // Lost on the way home: put home at once. Patrol over: walk home over
    // roads and avenues. Else patrol.
    bool decide() override;
    // Starts the walk: free over roads without roadblocks, preferring the
    // exits used least recently, up to the building's max distance; or
    // along the guided route.
    void patrol();
    // After the comeback: the route, the building, goBack and the exit
    // memory.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The home building; null once it is gone.
    ePatrolBuildingBase* building() const { return mBuilding.get(); }
    const std::vector<eOrientation>& route() const { return mRoute; }
    const std::shared_ptr<eTileIntListMap>& exitMemory() const { return mExitMemory; }
    // The patrol is over: the next decision walks home.
    bool goBackFlag() const { return mGoBack; }
    void setGoBackFlag(bool g) { mGoBack = g; }
    void setRoute(const std::vector<eOrientation>& r) { mRoute = r; }
    void setExitMemory(const std::shared_ptr<eTileIntListMap>& m) { mExitMemory = m; }
    void setBuilding(ePatrolBuildingBase* b);

private:
    std::vector<eOrientation> mRoute;
    std::shared_ptr<eTileIntListMap> mExitMemory;
    // Held weakly: the building may go while its walker is out.
    eStdPointer<ePatrolBuildingBase> mBuilding;
    bool mGoBack = false;
};
