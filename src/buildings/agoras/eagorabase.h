#pragma once

#include <memory>
#include <vector>

#include "buildings/services/epatrolbuildingbase.h"

// The market of a district: a strip of road with spaces for vendors, whose
// peddler hands every house it passes the goods of all its vendors.
class eAgoraBase : public ePatrolBuildingBase {
public:
    // spaceCount: 3 or 6 spaces, all empty at first.
    eAgoraBase(eGameBoard* board, const eCharacterGenerator& charGen,
               const eActionGenerator& actGen, eBuildingType type, int width,
               int height, int spaceCount, int orientation, eCityId cityId);

    int spaceCount() const { return mSpaceCount; }
    int orientation() const { return mOrientation; }
    // One entry per space: a vendor, an empty space, or nothing.
    std::vector<std::shared_ptr<eBuilding>>& spaces() { return mSpaces; }
    const std::vector<std::shared_ptr<eBuilding>>& spaces() const { return mSpaces; }

private:
    int mSpaceCount;
    int mOrientation;
    std::vector<std::shared_ptr<eBuilding>> mSpaces;
};
