#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eGrowersLodge;

// The trip of a grower (action type id 29): it tends and picks the grove
// plants of its lodge's kind and brings the fruit home.
class eGrowerAction : public eActionWithComeback {
public:
    // The home tile is the grower's tile.
    eGrowerAction(eGrowersLodge* lodge, eCharacter* grower);

    bool decide() override;
    // After the comeback: kind, the grower, the lodge, finishAfterDelivery,
    // groomCount, searchFailed.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int kind() const { return mKind; }
    void setKind(int k) { mKind = k; }
    eCharacter* grower() const { return mGrower.get(); }
    eGrowersLodge* lodge() const { return mLodge; }
    bool finishAfterDelivery() const { return mFinishAfterDelivery; }
    void setFinishAfterDelivery(bool f) { mFinishAfterDelivery = f; }
    // Work done on this trip: +1 per plant tended, +6 per plant picked.
    int groomCount() const { return mGroomCount; }
    void setGroomCount(int c) { mGroomCount = c; }
    bool searchFailed() const { return mSearchFailed; }
    void setSearchFailed(bool f) { mSearchFailed = f; }

private:
    int mKind = 0;
    eStdPointer<eCharacter> mGrower;
    eGrowersLodge* mLodge;
    bool mFinishAfterDelivery = true;
    int mGroomCount = 0;
    bool mSearchFailed = false;
};
