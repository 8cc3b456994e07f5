#pragma once

#include "board/estdpointer.h"
#include "characters/actions/eactionwithcomeback.h"

class eGrowersLodge;
class eTile;

// The trip of a grower (action type id 29): it tends and picks the grove
// plants of its lodge's kind and brings the fruit home.
class eGrowerAction : public eActionWithComeback {
public:
    // The home tile is the grower's tile.
    eGrowerAction(eGrowersLodge* lodge, eCharacter* grower);

    // Home when lost; without fruit: work the plant it stands on, else
    // search (from home only while the lodge has room and workers, else
    // wait grower_spawn_wait_time_i; away until the groom count passes
    // grower_max_groom_i, then home); with fruit: home, and at home the
    // fruit goes into the lodge and, with finishAfterDelivery, the trip
    // ends. Without its lodge the trip fails.
    bool decide() override;
    // After the comeback: kind, the grower, the lodge, finishAfterDelivery,
    // groomCount, searchFailed. A kind outside 0-1, a groom count outside
    // 0-1,000,000 or a lodge of another kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int kind() const { return mKind; }
    void setKind(int k) { mKind = k; }
    eCharacter* grower() const { return mGrower.get(); }
    eGrowersLodge* lodge() const { return mLodge.get(); }
    void setLodge(eGrowersLodge* l);
    bool finishAfterDelivery() const { return mFinishAfterDelivery; }
    void setFinishAfterDelivery(bool f) { mFinishAfterDelivery = f; }
    // Work done on this trip: +1 per plant tended, +6 per plant picked.
    int groomCount() const { return mGroomCount; }
    void setGroomCount(int c) { mGroomCount = c; }
    bool searchFailed() const { return mSearchFailed; }
    void setSearchFailed(bool f) { mSearchFailed = f; }

    static constexpr int sMaxGroomCount = 1000000;

private:
    bool atHome() const;
    // The grove plant of the lodge's kind on the tile that is neither
    // tended nor worked, or null.
    bool canWorkOn(const eTile* tile) const;
    // Tends or picks the plant on the tile.
    void workOn(eTile* tile);
    // The walk to the nearest plant to work on.
    void search();
    // Running (14) back into the lodge.
    void goHome();

    int mKind = 0;
    eStdPointer<eCharacter> mGrower;
    eStdPointer<eGrowersLodge> mLodge;
    bool mFinishAfterDelivery = true;
    int mGroomCount = 0;
    bool mSearchFailed = false;
};
