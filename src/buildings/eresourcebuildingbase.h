#pragma once

#include "board/eresourcetype.h"
#include "buildings/eemployingbuilding.h"

// An employing building that produces or collects one resource into a
// small stock (at most maxCount units) and keeps one cart for it.
class eResourceBuildingBase : public eEmployingBuilding {
public:
    eResourceBuildingBase(eGameBoard* board, eBuildingType type, int width, int height,
                          int maxEmployees, eResourceType resourceType, eCityId cityId);

    eResourceType resourceType() const { return mResourceType; }
    int resourceCount() const { return mCount; }
    void setResourceCount(int c) { mCount = c; }
    int maxCount() const { return mMaxCount; }
    void setMaxCount(int m) { mMaxCount = m; }

private:
    int mMaxCount = 8;
    eResourceType mResourceType;
    int mCount = 0;
};
