#pragma once

#include <vector>

#include "buildings/ebuilding.h"

// A 1 x 1 road tile.
class eRoad : public eBuilding {
public:
    eRoad(eGameBoard* board, eCityId cityId);

    eBuilding* coveringGatehouse() const { return mCoveringGatehouse; }
    void setCoveringGatehouse(eBuilding* b) { mCoveringGatehouse = b; }
    eBuilding* agora() const { return mAgora; }
    void setAgora(eBuilding* b) { mAgora = b; }
    eBuilding* crossedPiece() const { return mCrossedPiece; }
    void setCrossedPiece(eBuilding* b) { mCrossedPiece = b; }

    // The buildings the road carries, at most two: the gatehouse it runs
    // under and the agora it lies in; a disaster collapses them with it.
    std::vector<eBuilding*> linkedBuildings() const;

    // Also sets the roadblock flag of the centre tile.
    void setRoadblock(bool roadblock);
    bool roadblock() const { return mRoadblock; }

    // The saved extra byte; the tile adds it to its drawn altitude.
    bool extraFlag() const { return mExtraFlag; }
    void setExtraFlag(bool flag) { mExtraFlag = flag; }
    int raise() const { return mExtraFlag ? 1 : 0; }

private:
    eBuilding* mCoveringGatehouse = nullptr;
    eBuilding* mAgora = nullptr;
    eBuilding* mCrossedPiece = nullptr;
    bool mRoadblock = false;
    bool mExtraFlag = false;
};
