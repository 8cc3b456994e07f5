#pragma once

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCartTransporter;
class eCharacter;

// The growers' lodge (2 x 2, 12 workers): kind 0 (type 32) tends and picks
// vines and olive trees, kind 1 (type 33) orange trees. It sends one grower
// at a time and keeps a stock of grapes, olives and oranges of at most 8
// units together, which its cart takes away.
class eGrowersLodge : public eEmployingBuilding {
public:
    // kind: 0 or 1 (any other value makes a kind 0 lodge).
    eGrowersLodge(eGameBoard* board, int kind, eCityId cityId);
    // Takes a living cart and a living grower off the board.
    ~eGrowersLodge() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The working animation of the kind, then a pile for each fruit held.
    std::vector<eOverlay> getOverlays(int size) const override;
    // Only with workers: the cart (a new one when lost, else one kind of
    // fruit per tick onto a cart waiting at home), then the launch of a
    // grower after grower_spawn_wait_time_i of effective time.
    void timeChanged(int ms) override;
    // The employing building's record, then noPlants, spawnEnabled,
    // grapes, olives, oranges, the cart's io id, spawnTime and the grower's
    // io id. A stock below 0 or above 8 in all, a negative or non-finite
    // time or a cart or grower of another kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Stock on the exact types grapes (0x100), olives (0x200) and oranges
    // (0x80); other types give 0. add accepts up to the room left of the
    // shared maximum; spaceLeft answers for the lodge's own fruit only.
    int add(eResourceType type, int n) override;
    int take(eResourceType type, int n) override;
    int count(eResourceType type) const override;
    int spaceLeft(eResourceType type) const override;
    // A task to carry away each of grapes, olives and oranges held.
    std::vector<eCartTask> cartTasks() const override;

    int kind() const { return mKind; }
    int stockMax() const { return mStockMax; }
    bool noPlants() const { return mNoPlants; }
    void setNoPlants(bool n) { mNoPlants = n; }
    bool spawnEnabled() const { return mSpawnEnabled; }
    void setSpawnEnabled(bool e) { mSpawnEnabled = e; }
    int grapes() const { return mGrapes; }
    int olives() const { return mOlives; }
    int oranges() const { return mOranges; }
    eCartTransporter* cart() const { return mCart.get(); }
    double spawnTime() const { return mSpawnTime; }
    void setSpawnTime(double t) { mSpawnTime = t; }
    eCharacter* grower() const { return mGrower.get(); }

private:
    // The stock field of an exact fruit type, or null.
    int* stockOf(eResourceType type);
    const int* stockOf(eResourceType type) const;
    // A grower of the lodge's kind on the centre tile with its trip.
    void launchGrower();

    int mStockMax = 8;
    int mKind;
    bool mNoPlants = false;
    bool mSpawnEnabled = true;
    int mGrapes = 0;
    int mOlives = 0;
    int mOranges = 0;
    eStdPointer<eCartTransporter> mCart;
    double mSpawnTime = 1000000.;
    eStdPointer<eCharacter> mGrower;
};
