#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "buildings/services/epatrolbuildingbase.h"

class eVendor;
class ePeddler;

// An agora: a strip of road with room for vendors on one or both sides. It
// employs 4 workers per vendor and, while it holds vendors, sends a peddler
// who hands the vendors' goods to the houses it passes. Each space holds a
// vendor or an empty space; the spaces and the vendors keep the agora
// alive (it stands on no tile of its own).
class eAgoraBase : public ePatrolBuildingBase {
public:
    // A patrol building with no employees and its walker switched off;
    // every space starts empty. An orientation outside 0-3 gives a building
    // of 0 x 0 tiles.
    eAgoraBase(eGameBoard* board, eBuildingType type, int width, int height,
               int spaceCount, int orientation, eCityId cityId);

    // The tile coordinates of space i from the agora's corner.
    virtual std::pair<int, int> spacePosition(int i) const = 0;

    // Puts the building (or nothing) into space i: a vendor leaving takes 4
    // workers with it (the walker stops with the last), a vendor coming adds
    // 4 (and enables the walker); the new building covers the space's 2 x 2
    // tiles with its centre at the space position.
    void setSpace(int i, const std::shared_ptr<eBuilding>& building);
    // Puts a building read back from a saved board into space i: the staff
    // follow as in setSpace, but the building keeps the tiles its own
    // record linked. Nothing for an index outside the spaces. Returns the
    // space's former occupant.
    std::shared_ptr<eBuilding> restoreSpace(int i, const std::shared_ptr<eBuilding>& building);
    // An empty space (type 41) in every space that holds nothing.
    void fillEmptySpaces();
    // Empties every space without erasing anything: the spaces, vendors
    // and the agora no longer keep one another alive.
    void releaseSpaces();

    // Forwarded to the vendor of exactly that resource; 0 without one.
    int add(eResourceType type, int n) override;
    int spaceLeft(eResourceType type) const override;
    // Erases every space's building (vendors leave empty spaces, which go
    // too), empties the spaces, unlinks the roads inside the agora from it
    // and erases the agora.
    void erase() override;
    // The patrol building's record; no workers until the vendors are read
    // back; empty spaces everywhere.
    void read(eReadStream& src) override;

    int spaceCount() const { return mSpaceCount; }
    int orientation() const { return mOrientation; }
    const std::vector<std::shared_ptr<eBuilding>>& spaces() const { return mSpaces; }
    std::vector<std::shared_ptr<eBuilding>>& spaces() { return mSpaces; }
    // The building in space i (a vendor, an empty space, or null).
    eBuilding* space(int i) const;
    // The index of the space holding the building; -1 when none does.
    int spaceIndexOf(const eBuilding* building) const;
    // The first vendor, in space order, whose resource mask is exactly the
    // given one; null when none.
    eVendor* vendor(eResourceType resource) const;

    // The orientation as the city plans record it: 0 gives 1, 1 gives 3,
    // 2 gives 2, any other value 0.
    int planDirection() const;

private:
    // Puts the building into space i with the staff it brings or takes;
    // returns the old occupant.
    std::shared_ptr<eBuilding> exchangeSpace(int i, const std::shared_ptr<eBuilding>& building);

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

// The agora's walker: a peddler (character type 17) with provide kind 8
// and amount 10,000; the agora sets itself as the peddler's agora.
std::shared_ptr<ePeddler> makePeddler(eGameBoard* board);
