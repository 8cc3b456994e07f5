#pragma once

#include "characters/emissile.h"
#include "characters/missiles/emissiletype.h"

// The moving picture of a dust cloud (missile type 6, speed 0.02): short
// animations of the "dust" set, one random variant after another.
class eDustMissile : public eMissile {
public:
    static constexpr eMissileType sType = eMissileType::dust;

    // Draws the variant number, frame offset 0; loads the "dust" sheet in
    // every enabled size.
    explicit eDustMissile(eGameBoard* board, const std::vector<ePoint>& points = {});

    // A frame of the current variant; after its last frame a new variant.
    std::shared_ptr<eTexture> texture(int size) const override;

    int variant() const { return mVariant; }
    int frameOffset() const { return mFrameOffset; }

private:
    // Drawing moves on to the next variant.
    mutable int mVariant;
    mutable int mFrameOffset = 0;
};
