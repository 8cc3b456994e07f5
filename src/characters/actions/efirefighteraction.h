#pragma once

#include <memory>

#include "characters/actions/epatrolaction.h"

class eTile;
class eMoveToAction;

// The fire fighter's patrol (action type id 9): every second it looks for
// burning buildings nearby, walks to the nearest, and puts out the fires
// around it one after another.
class eFireFighterAction : public ePatrolAction {
public:
    eFireFighterAction(eCharacter* walker, ePatrolBuildingBase* building,
                       const std::vector<eOrientation>& route,
                       const std::shared_ptr<eTileIntListMap>& exitMemory);
    // Everything empty, for loading.
    explicit eFireFighterAction(eCharacter* walker);

    // Outside fire mode: the scan of the 21 x 21 tiles around the fire
    // fighter each 1,000 ms; then the sub-action or the decision.
    void increment(int ms) override;
    // In fire mode: the fire beside it, the next fire, or home after five.
    // Outside it: the patrol's decision.
    bool decide() override;
    // After the patrol action: fire mode, scan time, fires fought.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Starts a search for the nearest burning building within 50 steps.
    // Direct: the search becomes the walk at once (fire mode when found).
    // Otherwise a probe searches while the patrol goes on, and its find
    // starts a direct search from wherever the fire fighter is then.
    void lookForFire(bool direct);
    // Fights the fire on the tile: 1,600 ms with a building, else 800 ms.
    void putOutFire(eTile* tile);

    // The fire fighter has left its patrol to fight a fire.
    bool fireMode() const { return mFireMode; }
    void setFireMode(bool f) { mFireMode = f; }
    int scanTime() const { return mScanTime; }
    void setScanTime(int t) { mScanTime = t; }
    int firesFought() const { return mFiresFought; }
    void setFiresFought(int n) { mFiresFought = n; }
    // The probe search running beside the patrol; null when none.
    eMoveToAction* probe() const { return mProbe.get(); }

private:
    bool mFireMode = false;
    int mScanTime = 0;
    int mFiresFought = 0;
    // Kept alive until its handlers have run (it is not the sub-action).
    std::shared_ptr<eMoveToAction> mProbe;
};

// The maintenance office's action generator: a new fire fighter action.
std::shared_ptr<eCharacterAction> makeFireFighterAction(
        eCharacter* walker, ePatrolBuildingBase* building,
        const std::vector<eOrientation>& route,
        const std::shared_ptr<eTileIntListMap>& exitMemory);

// The first of the tile's eight neighbours, in direction order 0-7, whose
// building is on fire, with its direction; null when none.
eTile* burningNeighbour(eTile* tile, eOrientation& direction);
