#pragma once

#include "characters/emissile.h"

// The moving picture of a lava flow (missile type 5, speed 0.02).
class eLavaMissile : public eMissile {
public:
    static constexpr int sType = 5;

    eLavaMissile(eGameBoard* board, const std::vector<ePoint>& points);

    int variant() const { return mVariant; }
    int frameOffset() const { return mFrameOffset; }

private:
    int mVariant;
    int mFrameOffset = 0;
};
