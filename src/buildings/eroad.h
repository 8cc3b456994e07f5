#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"

class eTexture;

// A 1 x 1 road tile. It may carry a roadblock, run over water as part of a
// bridge, under a gatehouse, inside an agora or across a hippodrome piece;
// its sprite follows the roads and avenues around it in the view rotation.
class eRoad : public eBuilding {
public:
    eRoad(eGameBoard* board, eCityId cityId);

    // The sprite for the texture size (empty lists give none).
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // A road over a hippodrome piece goes with the piece; a bridge goes
    // whole, unless its city is invaded or someone stands on it; a
    // roadblock goes before the road.
    void erase() override;
    // The building record, then roadblock, the agora, gatehouse and piece
    // references and the extra byte.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // Maintenance reaches the agora the road lies in as well.
    int provide(int kind, int amount) override;

    // The gatehouse the road runs under; it then supplies the sprite.
    eBuilding* coveringGatehouse() const { return mCoveringGatehouse.get(); }
    void setCoveringGatehouse(eBuilding* b) { mCoveringGatehouse = b; }
    // The agora whose area the road lies in.
    eBuilding* agora() const { return mAgora.get(); }
    void setAgora(eBuilding* b) { mAgora = b; }

    // The buildings the road carries, at most two: the gatehouse it runs
    // under and the agora it lies in; a disaster collapses them with it.
    std::vector<eBuilding*> linkedBuildings() const;
    // The hippodrome piece the road crosses.
    eBuilding* crossedPiece() const { return mCrossedPiece.get(); }
    void setCrossedPiece(eBuilding* b) { mCrossedPiece = b; }

    // Also sets the roadblock flag of the centre tile.
    void setRoadblock(bool roadblock);
    bool roadblock() const { return mRoadblock; }

    // The saved extra byte: an altitude offset the tile adds to its drawn
    // altitude.
    int altitudeOffset() const { return mAltitudeOffset; }
    void setAltitudeOffset(int offset) { mAltitudeOffset = static_cast<int8_t>(offset); }
    // Lifts the road over a hippodrome crossing: offset 2.
    void raise() { mAltitudeOffset = 2; }

    // The centre tile carries a road on water.
    bool onBridge() const;
    // The road's own tile, then for each edge direction x - 1, y - 1,
    // x + 1, y + 1 the run of bridge tiles in that direction; empty when
    // the road is not on a bridge.
    std::vector<eTile*> bridgeTiles() const;
    // The track sprite the crossed hippodrome piece draws under the road
    // (0 without a piece).
    int crossingSpriteIndex() const;

private:
    eStdPointer<eBuilding> mCoveringGatehouse;
    eStdPointer<eBuilding> mAgora;
    eStdPointer<eBuilding> mCrossedPiece;
    bool mRoadblock = false;
    int8_t mAltitudeOffset = 0;
};

// The sprite number of the plain road table for the connections of the
// neighbours A, B, C and D in screen order (the seed picks between the two
// variants of a straight road).
int plainRoadSpriteIndex(bool a, bool b, bool c, bool d, int seed);
// The avenue-road junction sprite for the connected edges A, B, C, D and
// corners T (top), L (left), Bo (bottom), R (right).
int avenueJunctionSpriteIndex(bool a, bool b, bool c, bool d, bool top, bool left,
                              bool bottom, bool right, int seed);
