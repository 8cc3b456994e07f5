#pragma once

#include "buildings/ebuilding.h"

// The water park (type 84, 2 x 2): one of eight kinds, each with its own
// sprite and animation. It counts as working from the start.
class eWaterPark : public eBuilding {
public:
    eWaterPark(eGameBoard* board, eCityId cityId);

    // The kind's sprite; nothing for a kind outside 0-7.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The kind's animation, frame (frame counter + frameShift) modulo its
    // size, at the kind's offset; nothing for a kind outside 0-7 or an
    // empty animation.
    std::vector<eOverlay> getOverlays(int size) const override;

    int kind() const { return mKind; }
    // Keeps the remainder of k divided by 8 with the sign of k (a negative
    // kind draws nothing).
    void setKind(int k) { mKind = k % 8; }

    // The animation's offset of a kind 0-7; (0, 0) for another.
    static void overlayOffset(int kind, double& x, double& y);

private:
    int mKind = 0;
};
