#pragma once

#include "characters/emissile.h"

// The moving picture of a landslide (missile type 6, speed 0.02).
class eDustMissile : public eMissile {
public:
    static constexpr int sType = 6;

    eDustMissile(eGameBoard* board, const std::vector<ePoint>& points);

    int variant() const { return mVariant; }
    int frameOffset() const { return mFrameOffset; }

private:
    int mVariant;
    int mFrameOffset = 0;
};
