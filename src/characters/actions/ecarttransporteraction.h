#pragma once

#include "board/estdpointer.h"
#include "buildings/ebuildingwithresource.h"
#include "characters/actions/eactionwithcomeback.h"

// The behaviour of a goods cart (action type id 4): it asks its home
// building what to move, drives to a building that serves the task,
// exchanges goods, comes home and unloads.
class eCartTransporterAction : public eActionWithComeback {
public:
    // The home tile is the cart's tile.
    eCartTransporterAction(eCharacter* cart, eBuildingWithResource* building);

    bool decide() override;
    // After the comeback: home building, task amount, resource and kind,
    // the reserved int, noTarget, waitingOutside and (from format version 2)
    // the target building.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The walk to the tile (x, y) that the target search found has ended:
    // goods are exchanged with the building there.
    void targetFound(int x, int y);
    // The cart has parked outside its home building.
    void afterWaitOutside(bool moved);

    eBuildingWithResource* building() const { return mBuilding; }
    void setBuilding(eBuildingWithResource* b) { mBuilding = b; }
    eBuilding* target() const { return mTarget.get(); }
    const eCartTask& task() const { return mTask; }
    void setTask(const eCartTask& t) { mTask = t; }
    void setTarget(eBuilding* b) { mTarget = b; }
    void setNoTarget(bool n) { mNoTarget = n; }
    void setWaitingOutside(bool w) { mWaitingOutside = w; }
    bool noTarget() const { return mNoTarget; }
    bool waitingOutside() const { return mWaitingOutside; }

private:
    eBuildingWithResource* mBuilding;
    eStdPointer<eBuilding> mTarget;
    eCartTask mTask;
    int mReserved = 0;
    bool mNoTarget = false;
    bool mWaitingOutside = false;
};
