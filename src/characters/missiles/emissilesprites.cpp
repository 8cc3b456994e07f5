/*
 * Chooses missile sprites from the shared effect containers by size and clock. Looping missiles
 * use the clock alone, while lava and dust also keep a variant and an offset that the caller
 * stores between draws.
 */
#include "characters/missiles/emissilesprites.h"

#include <cstdint>

#include "board/erandom.h"
#include "textures/egametextures.h"

const eEffectTextures* missileEffectTextures(int size) {
    const auto& all = eGameTextures::effectTextures;
    if(size < 0 || size >= static_cast<int>(all.size())) return nullptr;
    return &all[static_cast<size_t>(size)];
}

int missileAnimationFrame(int time, int count) {
    if(count <= 0) return -1;
    const int64_t f = time / 20;
    // The added count keeps the result in range: time -40 with 5 frames gives -2, then 3.
    return static_cast<int>(((f % count) + count) % count);
}

std::shared_ptr<eTexture> missileAnimationTexture(const eTextureCollection& coll, int time) {
    const int frame = missileAnimationFrame(time, coll.size());
    if(frame < 0) return nullptr;
    return coll.getTexture(frame);
}

std::shared_ptr<eTexture> missileVariantTexture(const std::vector<eTextureCollection>& variants,
                                                int time, int& variant, int& frameOffset) {
    const int64_t n = static_cast<int64_t>(variants.size());
    if(n == 0) return nullptr;
    // Reduced only here, so the stored variant may be any int, negative ones included.
    const auto v = static_cast<size_t>(((variant % n) + n) % n);
    const eTextureCollection& coll = variants[v];
    if(coll.empty()) return nullptr;
    const int last = coll.size() - 1;
    int64_t frame = time / 20 + static_cast<int64_t>(frameOffset);
    if(frame < 0) frame = 0;
    if(frame < last) return coll.getTexture(static_cast<int>(frame));
    variant = randomInt();
    // Restarts the count at this clock: at time 400 the offset becomes -20, so at time 420 the new
    // variant shows frame 1.
    frameOffset = -(time / 20);
    return coll.getTexture(last);
}
