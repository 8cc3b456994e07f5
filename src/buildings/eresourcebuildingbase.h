#pragma once

#include "board/eresourcetype.h"
#include "board/estdpointer.h"
#include "buildings/eemployingbuilding.h"

class eCartTransporter;

// An employing building that produces or collects one resource into a
// small stock (at most maxCount units) and keeps one cart that takes the
// stock away.
class eResourceBuildingBase : public eEmployingBuilding {
public:
    eResourceBuildingBase(eGameBoard* board, eBuildingType type, int width, int height,
                          int maxEmployees, eResourceType resourceType, eCityId cityId);
    // Takes a living cart off the board.
    ~eResourceBuildingBase() override;

    // While working: a cart waiting at home is loaded from the stock; a
    // lost cart is replaced.
    void timeChanged(int ms) override;
    // The employing building's record, then the stock and the cart's io id
    // (-1 without a live cart).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Only the building's own resource: add changes the stock within 0 ..
    // maxCount and returns the change; take removes up to n (none for a
    // negative n); count and spaceLeft answer for it; the one cart task
    // takes the whole stock away.
    int add(eResourceType type, int n) override;
    int take(eResourceType mask, int n) override;
    int count(eResourceType mask) const override;
    int spaceLeft(eResourceType type) const override;
    std::vector<eCartTask> cartTasks() const override;

    eResourceType resourceType() const { return mResourceType; }
    int resourceCount() const { return mCount; }
    void setResourceCount(int c);
    int maxCount() const { return mMaxCount; }
    void setMaxCount(int m) { mMaxCount = m; }
    eCartTransporter* cart() const { return mCart.get(); }

private:
    int mMaxCount = 8;
    eResourceType mResourceType;
    int mCount = 0;
    eStdPointer<eCartTransporter> mCart;
};
