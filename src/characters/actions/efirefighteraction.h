#pragma once

#include "characters/actions/epatrolaction.h"

// The fire fighter's patrol (action type id 9): it also watches for
// burning buildings nearby and puts their fires out.
class eFireFighterAction : public ePatrolAction {
public:
    eFireFighterAction(eCharacter* walker, ePatrolBuildingBase* building,
                       const std::vector<eOrientation>& route,
                       const std::shared_ptr<eTileIntListMap>& exitMemory);
    // Everything empty, for loading.
    explicit eFireFighterAction(eCharacter* walker);

    // After the patrol action: fire mode, scan time, fires fought.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The fire fighter has left its patrol to fight a fire.
    bool fireMode() const { return mFireMode; }
    void setFireMode(bool f) { mFireMode = f; }
    int scanTime() const { return mScanTime; }
    void setScanTime(int t) { mScanTime = t; }
    int firesFought() const { return mFiresFought; }
    void setFiresFought(int n) { mFiresFought = n; }

private:
    bool mFireMode = false;
    int mScanTime = 0;
    int mFiresFought = 0;
};
