#pragma once

#include "buildings/ebuilding.h"

class eTextureCollection;

// A gatehouse (type 59): 5 x 2 tiles, or 2 x 5 when rotated. Its two 2 x 2
// ends are drawn as towers; the middle row or column is a passage over a
// road whose tiles draw the arch.
class eGatehouse : public eBuilding {
public:
    // Working from the start; loads the gatehouse sheet.
    eGatehouse(eGameBoard* board, bool rotated, eCityId cityId);

    // Drawn tile by tile: sprite 0 of the current set on the tiles of
    // either end (over the end's 2 x 2 square), nothing on the passage.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    // Frees the roads under the passage of the gatehouse, then erases.
    void erase() override;

    bool rotated() const { return mRotated; }

    // The set of the size for the board's view rotation (null when the
    // size has no container).
    const eTextureCollection* spriteSet(int size) const;
    // The two arch pieces the road tiles under the passage draw: the
    // sprite and its draw offset.
    eOverlay getRoadSprite1(int size) const;
    eOverlay getRoadSprite2(int size) const;

private:
    const bool mRotated;
};

// Set A (frames 50, 52, 54, 57) when (rotation is 1 or 3) equals rotated,
// else set B (51, 53, 55, 58).
bool gatehouseUsesFirstSet(int rotation, bool rotated);
// The sprite (0-3) the first arch piece takes: 1 in rotation 2, in
// rotation 3 for a rotated gatehouse and in rotation 1 for an unrotated
// one; else 2. The second piece takes the other.
int gatehouseFirstArchSprite(int rotation, bool rotated);
