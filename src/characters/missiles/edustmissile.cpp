/*
 * Draws dust as a run of short animations, starting from a random variant. The variant and frame
 * offset go by reference to missileVariantTexture, which changes them when an animation ends.
 */
#include "characters/missiles/edustmissile.h"

#include "board/erandom.h"
#include "characters/missiles/emissilesprites.h"
#include "textures/egametextures.h"

eDustMissile::eDustMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points), mVariant(randomInt()) {
    setSpeed(0.02);
    eGameTextures::loadDust();
}

std::shared_ptr<eTexture> eDustMissile::texture(int size) const {
    const eEffectTextures* const texs = missileEffectTextures(size);
    if(!texs) return nullptr;
    return missileVariantTexture(texs->dust, time(), mVariant, mFrameOffset);
}
