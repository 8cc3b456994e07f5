#pragma once

#include "board/estdpointer.h"
#include "buildings/production/eresourcecollectbuildingbase.h"

class eCharacter;

// The hunting lodge (type 27, 2 x 2, 8 workers): sends one hunter at a
// time after boars and deer; each carcass brought home is one unit of meat.
class eHuntingLodge : public eResourceCollectBuildingBase {
public:
    eHuntingLodge(eGameBoard* board, eCityId cityId);
    // Takes a living hunter off the board.
    ~eHuntingLodge() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The lodge's animation, then the meat pile while it holds meat.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The cart; then, while no hunter lives, spawnTime grows by the
    // effective time and above hunting_lodge_wait_period_i that period is
    // taken off it and a hunter leaves.
    void timeChanged(int ms) override;
    // The collecting base's record, then spawnTime and the hunter's io id
    // (-1 for none). A negative or non-finite time or a hunter of another
    // kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // Hunters deliver through their own action: nothing.
    int addRaw() override { return 0; }

    eCharacter* hunter() const { return mHunter.get(); }
    double spawnTime() const { return mSpawnTime; }
    void setSpawnTime(double t) { mSpawnTime = t; }

private:
    // A hunter on the lodge's centre tile with its hunt.
    void launchHunter();

    eStdPointer<eCharacter> mHunter;
    double mSpawnTime = 1000000.;
};
