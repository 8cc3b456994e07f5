#pragma once

#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCartTransporter;

// The chariot factory (type 63, 4 x 4, 30 employees): one cart brings
// wood, another horses; every building period 2 wood make a chariot, which
// leaves together with one horse.
class eChariotFactory : public eEmployingBuilding {
public:
    static constexpr int sMaxWood = 8;
    static constexpr int sMaxHorses = 4;
    static constexpr int sMaxChariots = 4;

    eChariotFactory(eGameBoard* board, eCityId cityId);
    // Takes both carts off the board.
    ~eChariotFactory() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // Horses, the building animation or the chariots, and while it has
    // wood the work animation and the wood.
    std::vector<eOverlay> getOverlays(int size) const override;
    // While working: lost carts are replaced; with 3 wood or more and at
    // most 3 chariots a chariot is built every building period.
    void timeChanged(int ms) override;
    // The employing building's record, then wood, horses, chariots and
    // both carts' io ids; buildTime starts again at 0. Wood outside 0-8,
    // horses or chariots outside 0-4, or a cart reference to another kind
    // of character fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int add(eResourceType type, int n) override;
    // Chariots only, each with a horse.
    int take(eResourceType mask, int n) override;
    // Wood, horses, and chariots as far as horses go with them.
    int count(eResourceType mask) const override;
    int spaceLeft(eResourceType type) const override;
    // Wood, then horses.
    std::vector<eCartTask> cartTasks() const override;

    int wood() const { return mWood; }
    void setWood(int w) { mWood = w; }
    int horses() const { return mHorses; }
    void setHorses(int h);
    int chariots() const { return mChariots; }
    void setChariots(int c);
    int buildTime() const { return mBuildTime; }
    eCartTransporter* woodCart() const { return mWoodCart.get(); }
    eCartTransporter* horseCart() const { return mHorseCart.get(); }

private:
    // The ready chariots were `before`: when their number changed, the
    // workers' copies take it, and chariots where there were none may give
    // a waiting cart work.
    void readyChanged(int before);

    int mWood = 0;
    int mBuildTime = 0;
    int mHorses = 0;
    int mChariots = 0;
    eStdPointer<eCartTransporter> mWoodCart;
    eStdPointer<eCartTransporter> mHorseCart;
};
