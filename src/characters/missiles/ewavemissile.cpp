/*
 * Loops the wave set by the missile's clock, whatever its heading. The constructor loads no sheet;
 * createMissile does that and sets the speed.
 */
#include "characters/missiles/ewavemissile.h"

#include "characters/missiles/emissilesprites.h"
#include "textures/eeffecttextures.h"

eWaveMissile::eWaveMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points) {}

std::shared_ptr<eTexture> eWaveMissile::texture(int size) const {
    const eEffectTextures* const texs = missileEffectTextures(size);
    if(!texs) return nullptr;
    return missileAnimationTexture(texs->wave, time());
}
