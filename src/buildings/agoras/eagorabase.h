#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "buildings/services/epatrolbuildingbase.h"

class eVendor;

// An agora: a strip of road with room for vendors on one or both sides. It
// employs 4 workers per vendor and, while it holds vendors, sends a peddler
// who hands the vendors' goods to the houses it passes.
class eAgoraBase : public ePatrolBuildingBase {
public:
    // A patrol building with no employees and its walker switched off;
    // every space starts empty.
    eAgoraBase(eGameBoard* board, eBuildingType type, int width, int height,
               int spaceCount, int orientation, eCityId cityId);

    // The tile coordinates of space i from the agora's corner.
    virtual std::pair<int, int> spacePosition(int i) const = 0;

    int spaceCount() const { return mSpaceCount; }
    int orientation() const { return mOrientation; }
    const std::vector<std::shared_ptr<eBuilding>>& spaces() const { return mSpaces; }
    std::vector<std::shared_ptr<eBuilding>>& spaces() { return mSpaces; }
    // The building in space i (a vendor, an empty space, or null).
    eBuilding* space(int i) const;
    // The first vendor, in space order, whose resource mask is exactly the
    // given one; null when none.
    eVendor* vendor(eResourceType resource) const;

    // The orientation as the city plans record it: 0 gives 1, 1 gives 3,
    // 2 gives 2, any other value 0.
    int planDirection() const;

private:
    const int mSpaceCount;
    const int mOrientation;
    std::vector<std::shared_ptr<eBuilding>> mSpaces;
};

// The common agora: type 39, 3 x 6 (6 x 3 for orientations 2 and 3), three
// spaces.
class eCommonAgora : public eAgoraBase {
public:
    eCommonAgora(int orientation, eGameBoard* board, eCityId cityId);
    std::pair<int, int> spacePosition(int i) const override;
};

// The grand agora: type 40, 5 x 6 (6 x 5 for orientations 2 and 3), six
// spaces.
class eGrandAgora : public eAgoraBase {
public:
    eGrandAgora(int orientation, eGameBoard* board, eCityId cityId);
    std::pair<int, int> spacePosition(int i) const override;
};
