#pragma once

#include "buildings/eresourcebuildingbase.h"

// The corral (type 34, 4 x 4, 25 workers): its butchers fetch grown cattle
// from the pastures, which are slaughtered one at a time and processed into
// three units of meat each, and lead newly bred calves out to free cattle
// pens.
class eCorral : public eResourceBuildingBase {
public:
    eCorral(eGameBoard* board, eCityId cityId);

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The meat pile, the empty corral or the cattle group of the count, a
    // cattle walker while animals wait, the processing while it runs.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The cart, then by the effective time: processing (3 meat when it
    // ends), fetching (a butcher per corral_take_period_i while fewer than 3
    // animals wait), slaughter (per corral_kill_period_i, when nothing is
    // processed and 3 meat fit) and breeding (a calf per
    // corral_replace_period_i).
    void timeChanged(int ms) override;
    // The resource building's record, then noCattle, processingLeft,
    // cattleCount, takeTime, killTime and replaceTime. A count outside 0-3
    // or a negative or non-finite time fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    bool noCattle() const { return mNoCattle; }
    void setNoCattle(bool n) { mNoCattle = n; }
    double processingLeft() const { return mProcessingLeft; }
    void setProcessingLeft(double p) { mProcessingLeft = p; }
    int cattleCount() const { return mCattleCount; }
    void setCattleCount(int c) { mCattleCount = c; }
    double takeTime() const { return mTakeTime; }
    void setTakeTime(double t) { mTakeTime = t; }
    double killTime() const { return mKillTime; }
    void setKillTime(double t) { mKillTime = t; }
    double replaceTime() const { return mReplaceTime; }
    void setReplaceTime(double t) { mReplaceTime = t; }

    static constexpr int sMaxCattle = 3;

    // A fetching butcher has come home with cattle: one more animal waits,
    // at most 3; the first one restarts the slaughter timer.
    void cattleArrived();
    // A butcher on the centre tile that fetches grown cattle.
    void launchFetchingButcher();
    // A butcher and a new calf following it on the centre tile; the
    // butcher leads the calf to a free cattle pen.
    void leadCalfOut();

private:
    bool mNoCattle = true;
    double mProcessingLeft = 0.;
    int mCattleCount = 0;
    double mTakeTime = 0.;
    double mKillTime = 0.;
    double mReplaceTime = 0.;
};
