/*
 * Draws a thin missile by turning its heading and the board's rotation into an index into one set.
 * The set is held as a member pointer, so the same choice works for the container of each texture
 * size.
 */
#include "characters/missiles/earrowspearbase.h"

#include <cmath>
#include <cstdint>

#include "board/egameboard.h"
#include "characters/missiles/emissilesprites.h"

eArrowSpearBase::eArrowSpearBase(eGameBoard* board, eMissileType type, eSpriteSet set,
                                 const std::vector<ePoint>& points)
    : eMissile(board, type, points), mSpriteSet(set) {}

int eArrowSpearBase::headingIndex(double heading, int rotation) {
    static constexpr double kBases[4] = {225., 135., 45., 315.};
    const double base = kBases[rotation >= 0 && rotation < 4 ? rotation : 0];
    // Written as a negated comparison so that NaN is caught too; llround needs a value that fits.
    const double steps = (heading - base) / 11.25;
    // A heading read from a damaged save may be anything.
    if(!(std::fabs(steps) < 1e9)) return 0;
    const int64_t i = std::llround(steps);
    // The second modulo lifts negatives: heading 0 in rotation 0 gives -20 steps, so index 12.
    return static_cast<int>(((i % 32) + 32) % 32);
}

std::shared_ptr<eTexture> eArrowSpearBase::texture(int size) const {
    const eEffectTextures* const texs = missileEffectTextures(size);
    if(!texs) return nullptr;
    const eTextureCollection& coll = texs->*mSpriteSet;
    const int rotation = board() ? board()->rotation() : 0;
    const int i = headingIndex(heading(), rotation);
    // A set with fewer than 32 sprites, such as one not loaded, draws nothing.
    if(i >= coll.size()) return nullptr;
    return coll.getTexture(i);
}
