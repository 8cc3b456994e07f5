#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"

// A 1 x 1 paved tile of a sanctuary (type 111). It has no picture of its
// own: once finished the tile draws tileTexture as its ground.
class eTempleTileBuilding : public eSanctBuilding {
public:
    // Sets the employed flag.
    eTempleTileBuilding(int tileKind, eGameBoard* board, eCityId cityId);

    // The fire on a finished tile of kind 10 or more.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The finished tile's ground: sprite (kind, or kind - 10 from 10 on) of
    // the temple tile set; none before the stage is built.
    std::shared_ptr<eTexture> tileTexture(int size) const;

    int tileKind() const { return mTileKind; }
    // The temple tile set has six sprites, drawn for kinds 0-5 and 10-15;
    // ground plans and saves with other kinds are refused.
    static bool validTileKind(int kind) {
        return (kind >= 0 && kind <= 5) || (kind >= 10 && kind <= 15);
    }

private:
    int mTileKind = 0;
};
