#pragma once

#include <memory>
#include <vector>

class eEffectTextures;
class eTexture;
class eTextureCollection;

// The effect container of a texture size 0-3; none for another size or
// before the texture registry holds its containers.
const eEffectTextures* missileEffectTextures(int size);
// The frame of an animation of count frames at a clock in ms: one frame per
// 20 ms, wrapping, never negative (a clock read from a damaged save may
// be); -1 when count is not above 0.
int missileAnimationFrame(int time, int count);
// The frame of a collection at the clock; none for an empty collection.
std::shared_ptr<eTexture> missileAnimationTexture(const eTextureCollection& coll, int time);
// The picture of a missile that plays short animations one after another
// (lava, dust): variant number modulo the variants gives the animation and
// frame = time / 20 + frame offset (0 when negative). Before the last frame
// that frame shows; the last frame shows and a new random variant starts,
// counted from this clock (frame offset -(time / 20)). None for no variants
// or an empty animation.
std::shared_ptr<eTexture> missileVariantTexture(const std::vector<eTextureCollection>& variants,
                                                int time, int& variant, int& frameOffset);
