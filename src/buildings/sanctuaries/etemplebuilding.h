#pragma once

#include "buildings/sanctuaries/esanctbuilding.h"

// The 4 x 4 temple building of a sanctuary (type 110).
class eTempleBuilding : public eSanctBuilding {
public:
    eTempleBuilding(eGameBoard* board, eCityId cityId);

    // Nothing before the first stage; the construction picture of stage 1
    // or 2; once finished the atlantean temple or the third stage.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The temple's animation (or its mirror) on a complete sanctuary, for
    // sprite indexes 0 and 1 only.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The part's body, then the orientation (int32).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int orientation() const { return mOrientation; }
    void setOrientation(int o) { mOrientation = o; }

    // The sprite set 0-3 drawn at the board's view rotation; works out the
    // adjacent flag first when it is due.
    int spriteIndex() const;
    // The sprite set of a temple of orientation o at view rotation r, with
    // another temple beside it (adjacent) in a sanctuary placed turned
    // (rotated) or not.
    static int spriteIndex(int o, int r, bool adjacent, bool rotated);
    // Another temple building touches one of the four sides (corners left
    // out); worked out on first use after construction or loading.
    bool anotherTempleAdjacent() const;

private:
    mutable bool mRecomputeNeighbour = true;
    mutable bool mAnotherAdjacent = false;
    int mOrientation = 0;
};
