#pragma once

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCartTransporter;
class eCharacter;
class eTile;

// The shore building that builds and berths the war boats (building type
// 60, 3 x 3, 100 employees). Its cart fetches wood and armor; three stages
// of 2 wood and 1 armor each make a trireme, which it launches at its
// berth. It builds only while it has no trireme. Its trireme takes the
// player's orders only while the wharf is free: neither of its two busy
// flags is set.
class eTriremeWharf : public eEmployingBuilding {
public:
    static constexpr int sWoodCapacity = 8;
    static constexpr int sArmorCapacity = 4;

    // orientation: 0-3, the side the wharf faces.
    eTriremeWharf(eGameBoard* board, int orientation, eCityId cityId);
    // Takes its cart and its trireme off the board.
    ~eTriremeWharf() override;

    // Sprite (orientation + view rotation) modulo 4 of the wharves.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // While working: the animation with a trireme, or the one of a stage
    // in progress.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Shut down, it calls a trireme away from its berth home (once per
    // shut-down). While working: a lost cart is replaced and, without a
    // living trireme, stages are built from the materials and the finished
    // trireme is launched. The last stage waits while no berth is found.
    void timeChanged(int ms) override;
    // The employing building's record, then the cart's and the trireme's
    // io ids, wood, armor, the build stage and the build progress. Wood
    // outside 0-8, armor outside 0-4, a stage outside 0-2, a progress that
    // is negative or not a number, or a reference to another kind of
    // character fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Wood and armor up to their capacities.
    int add(eResourceType type, int n) override;
    int count(eResourceType mask) const override;
    int spaceLeft(eResourceType type) const override;
    // Wood, then armor.
    std::vector<eCartTask> cartTasks() const override;

    // Makes the trireme and puts it at the berth with its action; false
    // (and nothing made) while a trireme lives or without a berth.
    bool launchTrireme();
    // The first water tile of the wharf, and from it, within 5 water
    // steps, the nearest water tile with water all around; none without.
    eTile* berthTile() const;
    // The trireme lives, is not abroad and stands less than sqrt(8) tiles
    // from the berth.
    bool triremeAtBerth() const;

    int orientation() const { return mOrientation; }
    // Set while its trireme is sent abroad; a launch clears it.
    bool abroad() const { return mAbroad; }
    void setAbroad(bool a) { mAbroad = a; }
    // Set when its trireme has been taken away.
    bool triremeLost() const { return mTriremeLost; }
    void setTriremeLost(bool l) { mTriremeLost = l; }
    eCartTransporter* cart() const { return mCart.get(); }
    eCharacter* trireme() const { return mTrireme.get(); }
    // Forgets the trireme (it went abroad).
    void forgetTrireme();
    int buildStage() const { return mBuildStage; }
    void setBuildStage(int s) { mBuildStage = s; }
    double buildProgress() const { return mBuildProgress; }
    void setBuildProgress(double p) { mBuildProgress = p; }
    int wood() const { return mWood; }
    void setWood(int w) { mWood = w; }
    int armor() const { return mArmor; }
    void setArmor(int a) { mArmor = a; }

private:
    // The trireme is on the board and alive.
    bool triremeAlive() const;

    int mOrientation;
    bool mAbroad = false;
    bool mTriremeLost = false;
    eStdPointer<eCartTransporter> mCart;
    eStdPointer<eCharacter> mTrireme;
    int mBuildStage = 0;
    double mBuildProgress = 0.;
    int mWood = 0;
    int mArmor = 0;
    // Set once a shut-down wharf has called its trireme home; cleared when
    // it works again.
    bool mRecalled = false;
};
