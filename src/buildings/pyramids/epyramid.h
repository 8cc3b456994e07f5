#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "buildings/emonument.h"
#include "characters/gods/egodtype.h"

// A pyramid (building types 127-180): a monument whose footprint is covered
// by its elements, one per tile, rising level by level. The pyramid itself
// stands on no tile and keeps itself alive until it is erased.
class ePyramidElement;

class ePyramid : public eMonument {
public:
    ePyramid(eGameBoard* board, eBuildingType type, int width, int height, eCityId cityId);

    // Keeps the level materials (false white marble, true black marble),
    // takes hold of itself and lays out the elements; a rotated (flipped)
    // pyramid lays its layout out with x and y swapped, walls and statues
    // facing the mirrored way.
    void buildElements(const std::vector<bool>& levelMaterials);

    // The monument erase, then the pyramid lets go of itself.
    void erase() override;
    // After every finished stage of an element: blocks every element
    // above the lowest unfinished layer; on completion marks the city's
    // monuments changed and raises the type's message once.
    void partBuilt() override;
    // The monument's body, then int32 count and one byte per level
    // material (1 black); reading takes hold of the pyramid again.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Lets go of itself without erasing anything (a board being cleared).
    void releaseSelf() { mSelf.reset(); }

    const std::vector<bool>& levelMaterials() const { return mLevelMaterials; }
    // The material of a level; levels beyond the list are white.
    bool blackLevel(int level) const;

private:
    // The element on the tile at (dx, dy) from the pyramid's corner.
    void place(const std::shared_ptr<ePyramidElement>& e, int dx, int dy);
    // A large element there and the building parts of the rest of its
    // square, towards smaller x and y.
    void placeLarge(const std::shared_ptr<ePyramidElement>& main, int dx, int dy);

    std::shared_ptr<ePyramid> mSelf;
    std::vector<bool> mLevelMaterials;
};

// Footprint (width, height) of pyramid type 127 + index for index 0-53;
// (0, 0) for any other index.
std::pair<int, int> pyramidSize(int index);
// The footprint of a pyramid type, width and height swapped when flipped.
std::pair<int, int> pyramidFootprint(eBuildingType type, bool flipped);
// The board message raised when a pyramid of the type is complete (9-23);
// 0 outside 127-180.
int pyramidMessageCode(eBuildingType type);
// Number of level materials of a pyramid type; 0 outside 127-180.
int pyramidClass(eBuildingType type);
// The god of a god-family type (134-175); Koralith for every other type.
eGodType pyramidGodType(eBuildingType type);
// The member of type's god family for another god.
eBuildingType pyramidTypeForGod(eBuildingType type, eGodType god);
