/*
 * Draws lava as a run of short animations, starting from a random variant. The clock, variant and
 * frame offset go to missileVariantTexture, which picks the frame and moves the variant on.
 */
#include "characters/missiles/elavamissile.h"

#include "board/erandom.h"
#include "characters/missiles/emissilesprites.h"
#include "textures/egametextures.h"

eLavaMissile::eLavaMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points), mVariant(randomInt()) {
    setSpeed(0.02);
    eGameTextures::loadLava();
}

std::shared_ptr<eTexture> eLavaMissile::texture(int size) const {
    const eEffectTextures* const texs = missileEffectTextures(size);
    if(!texs) return nullptr;
    return missileVariantTexture(texs->lava, time(), mVariant, mFrameOffset);
}
