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
    // empty stage), from level 0 up, then the own stages. The pyramid is
    // only read for its level materials.
    ePyramidElement(const ePyramid* pyramid, const std::vector<eSanctCost>& ownStages,
                    eGameBoard* board, eBuildingType type, int level, int size,
                    eCityId cityId);

    // While level stages remain: the ground or the block of the level
    // being laid on the own tile; afterwards the own sprite (see ownEntry),
    // drawn by the element itself at view rotation 0 or when it is 1 x 1.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    // Every finished stage of a level group raises the tile by one; the
    // current level becomes the number of finished groups.
    void stageBuilt() override;
    // The piece's body, then int32 current level (0 .. level).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int level() const { return mLevel; }
    int size() const { return mSize; }
    int currentLevel() const { return mCurrentLevel; }
    void setCurrentLevel(int l) { mCurrentLevel = l; }
    // Stages left before the element's own ones.
    bool levelStagesLeft() const { return stagesDone() <= 4 * mLevel; }

    // The element's own sprite over its rectangle with the offset of its
    // size, overlays allowed and no clipping.
    eTextureEntry ownEntry(int size) const;

protected:
    // The pyramid the element belongs to; null before it is linked.
    const ePyramid* pyramid() const;
    // The material of a level of the element's pyramid (white without it).
    bool blackLevel(int level) const;
    // Stages done among the element's own stages.
    int ownStagesDone() const { return stagesDone() - 4 * mLevel; }
    // The ground or block entry of the tile while level stages remain.
    eTextureEntry levelEntry(int x, int y, int size) const;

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

    // The blocks of its own levels until the main element has finished
    // its levels; then, when its role is the view rotation (and not 0),
    // the main element's sprite moved onto this tile.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    std::shared_ptr<eTexture> getTexture(int) const override { return nullptr; }
    // The element's body, then the main element (io-id, -1 for none),
    // which must belong to the same pyramid, and int32 role (0-3).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

private:
    eStdPointer<ePyramidElement> mMainElement;
    int mRole = 0;
};

// Type 182: a wall block of a ring; direction 0-7, shape 0-3.
class ePyramidWall : public ePyramidElement {
public:
    ePyramidWall(const ePyramid* pyramid, eGameBoard* board, int direction, int level,
                 int shape, eCityId cityId);
    std::shared_ptr<eTexture> getTexture(int size) const override;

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
    std::shared_ptr<eTexture> getTexture(int size) const override;
};

// Type 184: a small god statue; orientation 0-3.
class ePyramidStatue : public ePyramidElement {
public:
    ePyramidStatue(const ePyramid* pyramid, eGameBoard* board, int level, eGodType god,
                   int orientation, eCityId cityId);
    std::shared_ptr<eTexture> getTexture(int size) const override;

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
    std::shared_ptr<eTexture> getTexture(int size) const override;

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
    std::shared_ptr<eTexture> getTexture(int size) const override;

    int variant() const { return mVariant; }

private:
    int mVariant = 0;
};

// Type 187: a 2 x 2 altar.
class ePyramidAltar : public ePyramidElement {
public:
    ePyramidAltar(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
    std::shared_ptr<eTexture> getTexture(int size) const override;
};

// Type 188: a 4 x 4 temple.
class ePyramidTemple : public ePyramidElement {
public:
    ePyramidTemple(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
    std::shared_ptr<eTexture> getTexture(int size) const override;
};

// Type 189: a 5 x 5 observatory.
class ePyramidObservatory : public ePyramidElement {
public:
    ePyramidObservatory(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
    std::shared_ptr<eTexture> getTexture(int size) const override;
};

// Type 190: a 6 x 6 museum.
class ePyramidMuseum : public ePyramidElement {
public:
    ePyramidMuseum(const ePyramid* pyramid, eGameBoard* board, int level, eCityId cityId);
    std::shared_ptr<eTexture> getTexture(int size) const override;
};
