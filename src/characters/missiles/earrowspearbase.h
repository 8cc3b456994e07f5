#pragma once

#include "characters/emissile.h"
#include "textures/eeffecttextures.h"

// Base of the arrow and the spear: a thin missile drawn in one of 32
// headings from one set of the effect container.
class eArrowSpearBase : public eMissile {
public:
    // Which set of the effect container the kind draws.
    using eSpriteSet = eTextureCollection eEffectTextures::*;

    eArrowSpearBase(eGameBoard* board, eMissileType type, eSpriteSet set,
                    const std::vector<ePoint>& points);

    // The sprite of the heading seen in the view rotation: base angle 225,
    // 135, 45 or 315 for rotations 0-3, index (heading - base) / 11.25
    // rounded half away from zero, taken modulo 32.
    std::shared_ptr<eTexture> texture(int size) const override;

    eSpriteSet spriteSet() const { return mSpriteSet; }

    // The set's index for a heading in a view rotation (0-31).
    static int headingIndex(double heading, int rotation);

private:
    const eSpriteSet mSpriteSet;
};
