#pragma once

#include <memory>

#include "buildings/ebuilding.h"

class eTexture;
class eTextureCollection;

// A gatehouse (type 59), the passage through the walls: 5 x 2 tiles, or
// 2 x 5 when rotated. Its two 2 x 2 ends are drawn as towers; the middle
// row or column is a passage over a road whose tiles draw the arch.
class eGatehouse : public eBuilding {
public:
    // Working from the start; loads the gatehouse sheet in every enabled
    // size.
    eGatehouse(eGameBoard* board, bool rotated, eCityId cityId);

    // Drawn tile by tile: sprite 0 of the current set on the tiles of
    // either end (over the end's 2 x 2 square), nothing on the passage.
    eTextureEntry getTextureEntry(int x, int y, int size) const override;
    // Clears the covering gatehouse of every road beneath it, then the
    // plain erase.
    void erase() override;

    bool rotated() const { return mRotated; }

    // The set of the size for the board's view rotation: set A when
    // (rotation 1 or 3) equals the rotated flag, else set B. Null when the
    // size has no container.
    const eTextureCollection* spriteSet(int size) const;
    // The arch pieces over the road for the view rotation: sprites 1 and
    // 2 of the gatehouse's set, or 2 and 1. Null while the set is empty.
    std::shared_ptr<eTexture> firstRoadSprite(int size) const;
    std::shared_ptr<eTexture> secondRoadSprite(int size) const;
    // The same pieces with their draw offsets, as the preview draws them.
    eOverlay firstArchPiece(int size) const;
    eOverlay secondArchPiece(int size) const;

private:
    // Sprite index of the gatehouse's set; null outside it.
    std::shared_ptr<eTexture> setSprite(int size, int index) const;

    const bool mRotated;
};

// Set A (frames 50, 52, 54, 57) when (rotation is 1 or 3) equals rotated,
// else set B (51, 53, 55, 58).
bool gatehouseUsesFirstSet(int rotation, bool rotated);
// The sprite (1 or 2) of the first arch piece: 1 in rotation 2, in
// rotation 3 for a rotated gatehouse and in rotation 1 for an unrotated
// one; else 2. The second piece takes the other.
int gatehouseFirstArchSprite(int rotation, bool rotated);
