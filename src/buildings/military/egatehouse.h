#pragma once

#include <memory>

#include "buildings/ebuilding.h"

class eTexture;

// The passage through the walls (type 59): 5 x 2 tiles, or 2 x 5 when
// rotated. The roads beneath it show its two arch pieces.
class eGatehouse : public eBuilding {
public:
    // Working from the start; loads the gatehouse sheet in every enabled
    // size.
    eGatehouse(eGameBoard* board, bool rotated, eCityId cityId);

    // Clears the covering gatehouse of every road beneath it, then the
    // plain erase.
    void erase() override;

    bool rotated() const { return mRotated; }

    // The arch pieces over the road for the view rotation: sprites 1 and
    // 2 of the gatehouse's set, or 2 and 1. Null while the set is empty.
    std::shared_ptr<eTexture> firstRoadSprite(int size) const;
    std::shared_ptr<eTexture> secondRoadSprite(int size) const;

private:
    // The sprite of the gatehouse's set: set A when (rotation 1 or 3)
    // equals the rotated flag, else set B.
    std::shared_ptr<eTexture> setSprite(int size, int index) const;
    // Sprites 1 and 2 keep their order (rather than swap) in this view.
    bool archInOrder() const;

    const bool mRotated;
};
