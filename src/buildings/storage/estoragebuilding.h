#pragma once

#include <map>

#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCartTransporter;

// Granaries, warehouses and trade posts: goods held in up to 15 storage
// spaces of one resource each. A space holds at most 4 units, or 1 of
// sculpture; several spaces may hold the same resource.
class eStorageBuilding : public eEmployingBuilding {
public:
    static constexpr int sMaxSpaces = 15;

    // The storable mask is mask AND the city's accepted goods (0 without a
    // city); on a live board the store joins its city's storage list.
    eStorageBuilding(eGameBoard* board, eBuildingType type, int width, int height,
                     int maxEmployees, int mask, eCityId cityId, int spaceCount);
    // Takes its live carts off the board and leaves its city's storage
    // list.
    ~eStorageBuilding() override;

    // While working, a store whose first or second cart is missing or gone
    // sends a new one (task flags 3).
    void timeChanged(int ms) override;
    // The employing building's record, then the three masks, all 15 counts
    // and resources, the maxima in ascending order and both carts' io ids.
    // Reading overwrites only the maxima it names.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int add(eResourceType type, int n) override;
    int take(eResourceType mask, int n) override;
    int count(eResourceType mask) const override;
    int spaceLeft(eResourceType type) const override;
    std::vector<eCartTask> cartTasks() const override;
    // add and spaceLeft without the accepted-mask test (the goods a trade
    // post buys); the maxima and the free spaces still hold.
    int addIgnoringAccepted(eResourceType type, int n);
    int spaceLeftIgnoringAccepted(eResourceType type) const;

    // Inserts or overwrites the maxima of the given resources.
    void setMaxCounts(const std::map<eResourceType, int>& maxCounts);
    const std::map<eResourceType, int>& maxCounts() const { return mMaxCounts; }

    int storableMask() const { return mStorableMask; }
    int spaceCount() const { return mSpaceCount; }
    int getMask() const { return mGetMask; }
    void setGetMask(int m);
    int emptyMask() const { return mEmptyMask; }
    void setEmptyMask(int m);
    int acceptMask() const { return mAcceptMask; }
    void setAcceptMask(int m);
    const int* counts() const { return mCounts; }
    const eResourceType* resources() const { return mResources; }
    // Sets one space directly (loading and the board copies).
    void setSpace(int i, eResourceType resource, int count);

    eCartTransporter* cart1() const { return mCart1.get(); }
    eCartTransporter* cart2() const { return mCart2.get(); }

    // Units one space holds of the resource: 1 for sculpture, else 4.
    static int spaceCapacity(eResourceType resource);

private:
    int mStorableMask = 0;
    int mSpaceCount;
    int mGetMask = 0;
    int mEmptyMask = 0;
    int mAcceptMask = 0;
    int mCounts[sMaxSpaces] = {};
    eResourceType mResources[sMaxSpaces] = {};
    std::map<eResourceType, int> mMaxCounts;
    eStdPointer<eCartTransporter> mCart1;
    eStdPointer<eCartTransporter> mCart2;
};
