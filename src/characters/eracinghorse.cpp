/*
 * Draws a racing horse by turning its lane into a sheet, its heading into a direction and its
 * clock into a frame; movement comes from eMissile.
 */
#include "characters/eracinghorse.h"

#include <cmath>
#include <cstdint>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eRacingHorse::eRacingHorse(eGameBoard* board, int lane, const std::vector<ePoint>& lanePoints)
    : eMissile(board, eMissileType::racingHorse, lanePoints), mLane(lane) {
    // One loader cuts the four horse sheets.
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::hippodromeHorse1);
}

std::shared_ptr<eTexture> eRacingHorse::texture(int size) const {
    // A heading read from a save may be NaN or infinite, which llround cannot convert.
    if(!std::isfinite(heading())) return nullptr;
    const int sheet = mLane % 4;
    if(sheet < 0) return nullptr;
    const auto set = static_cast<eCharacterSpriteSet>(
            static_cast<int>(eCharacterSpriteSet::hippodromeHorse1) + sheet);
    const eSpriteGroup run = characterSpriteGroup(size, set, 0);
    if(!run.list) return nullptr;
    static constexpr double kBases[4] = {225., 135., 45., 315.};
    const int rotation = board() ? board()->rotation() : 0;
    const double base = kBases[rotation >= 0 && rotation < 4 ? rotation : 0];
    // In view rotation 0, heading 270 gives (270 - 225) / 22.5 - 1 = 1; heading 225 gives -1,
    // which the next line wraps to 15.
    const int64_t step = std::llround((heading() - base) / 22.5) - 1;
    const int dir = static_cast<int>(((step % 16) + 16) % 16);
    if(dir >= static_cast<int>(run.list->size())) return nullptr;
    const eTextureCollection& coll = (*run.list)[static_cast<size_t>(dir)];
    if(coll.empty()) return nullptr;
    // At 60 ms this is 3 x 5 = 15, which is frame 3 of a 12-frame run. The 64-bit product cannot
    // overflow.
    const int64_t frame = (static_cast<int64_t>(time()) / 20) * 5;
    return coll.getTexture(static_cast<int>(((frame % coll.size()) + coll.size()) % coll.size()));
}

void eRacingHorse::write(eWriteStream& dst) const {
    eMissile::write(dst);
    dst.writeInt(mLane);
}

void eRacingHorse::read(eReadStream& src) {
    eMissile::read(src);
    src.readInt(mLane);
}
