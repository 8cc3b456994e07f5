#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/gods/egodtype.h"

class ePyramid;

// One tile of a pyramid: the stone blocks of every level beneath it, then
// its own piece. A 1 x 1 building whatever its size; a large element (size
// above 1) stands at the corner of its square with the largest x and y and
// building parts cover the rest of the square.
class ePyramidElement : public eSanctBuilding {
public:
    // The stage list: one group of four stages for every level below
    // (a unit of that level's material, an empty stage, a unit again, an
    // empty stage), each group ahead of those of the lower levels, then the
    // own stages. The pyramid is only read for its level materials.
    ePyramidElement(const ePyramid* pyramid, const std::vector<eSanctCost>& ownStages,
                    eGameBoard* board, eBuildingType type, int level, int size,
                    eCityId cityId);

    int level() const { return mLevel; }
    int size() const { return mSize; }
    int currentLevel() const { return mCurrentLevel; }

private:
    int mLevel = 0;
    int mSize = 1;
    int mCurrentLevel = 0;
};

// Type 181: a tile of a large element's square other than its own.
class ePyramidBuildingPart : public ePyramidElement {
public:
    ePyramidBuildingPart(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);

    // role 0-3: the view rotation at which this part draws the element.
    void setMainElement(ePyramidElement* element, int role);
    ePyramidElement* mainElement() const { return mMainElement.get(); }
    int role() const { return mRole; }

private:
    eStdPointer<ePyramidElement> mMainElement;
    int mRole = 0;
};

// Type 182: a wall block of a ring; direction 0-7, shape 0-3.
class ePyramidWall : public ePyramidElement {
public:
    ePyramidWall(const ePyramid* pyramid, eGameBoard* board, int direction, int level,
                 int shape, eCityId cityId);

    int direction() const { return mDirection; }
    int shape() const { return mShape; }

private:
    int mDirection = 0;
    int mShape = 0;
};

// Type 183: the top block.
class ePyramidTop : public ePyramidElement {
public:
    ePyramidTop(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
};

// Type 184: a small god statue; orientation 0-3.
class ePyramidStatue : public ePyramidElement {
public:
    ePyramidStatue(const ePyramid* pyramid, eGameBoard* board, int level, eGodType god,
                   int orientation, eCityId cityId);

    eGodType godType() const { return mGod; }
    int orientation() const { return mOrientation; }

private:
    eGodType mGod;
    int mOrientation = 0;
};

// Type 185: a 2 x 2 god monument; orientation 0-3.
class ePyramidMonument : public ePyramidElement {
public:
    ePyramidMonument(const ePyramid* pyramid, eGameBoard* board, int level, eGodType god,
                     int orientation, eCityId cityId);

    eGodType godType() const { return mGod; }
    int orientation() const { return mOrientation; }

private:
    eGodType mGod;
    int mOrientation = 0;
};

// Type 186: a floor tile; variant 0-2.
class ePyramidTile : public ePyramidElement {
public:
    ePyramidTile(const ePyramid* pyramid, eGameBoard* board, int level, int variant,
                 eCityId cityId);

    int variant() const { return mVariant; }

private:
    int mVariant = 0;
};

// Type 187: a 2 x 2 altar.
class ePyramidAltar : public ePyramidElement {
public:
    ePyramidAltar(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
};

// Type 188: a 4 x 4 temple.
class ePyramidTemple : public ePyramidElement {
public:
    ePyramidTemple(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
};

// Type 189: a 5 x 5 observatory.
class ePyramidObservatory : public ePyramidElement {
public:
    ePyramidObservatory(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
};

// Type 190: a 6 x 6 museum.
class ePyramidMuseum : public ePyramidElement {
public:
    ePyramidMuseum(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
};
