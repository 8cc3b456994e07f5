/*
 * Pictures a projectile by who shot it and which action it carries. The character type and action
 * type choose a set, the heading and board rotation choose a row in it, and the clock chooses the
 * frame. Both types are saved after the missile body, so a loaded missile finds the same set
 * again.
 */
#include "characters/missiles/egodmissile.h"

#include "board/egameboard.h"
#include "board/eorientation.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/gods/egodtype.h"
#include "characters/missiles/emissilesprites.h"
#include "textures/egametextures.h"

eGodMissile::eGodMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points) {}

eEffectSet eGodMissile::spriteSet(int characterType, eCharacterActionType actionType) {
    // Bless and curse are tested before the shooter, so a god's blessing shows the bless set and
    // not the god's own missile.
    if(actionType == eCharacterActionType::bless) {
        eGameTextures::loadEffectSheet(&eEffectTextures::loadBless);
        return &eEffectTextures::bless;
    }
    if(actionType == eCharacterActionType::curse) {
        eGameTextures::loadEffectSheet(&eEffectTextures::loadCurse);
        return &eEffectTextures::curse;
    }
    if(characterType >= 81 && characterType <= 94) {
        return godMissileTextures(static_cast<eGodType>(characterType - 81));
    }
    if(characterType == 113) {
        eGameTextures::loadGodBlueArrow();
        return &eEffectTextures::godBlueArrow;
    }
    eGameTextures::loadEffectSheet(&eEffectTextures::loadMonsterMissile);
    return &eEffectTextures::monsterMissile;
}

int eGodMissile::directionRow(double heading, int rotation) {
    static constexpr int kTurns[4] = {0, 2, 4, -2};
    const int turn = kTurns[rotation >= 0 && rotation < 4 ? rotation : 0];
    // Each turn is counted in eighths of a circle: orientation 0 in rotation 3 gives -2, which
    // wraps to row 6.
    const int o = static_cast<int>(angleToOrientation(heading)) + turn;
    return ((o % 8) + 8) % 8;
}

std::shared_ptr<eTexture> eGodMissile::texture(int size) const {
    // spriteSet loads the sheet as well as naming it, so it runs before the rows are read.
    const eEffectSet set = spriteSet(mCharacterType, mActionType);
    const eEffectTextures* const texs = missileEffectTextures(size);
    if(!set || !texs) return nullptr;
    const std::vector<eTextureCollection>& rows = texs->*set;
    const int rotation = board() ? board()->rotation() : 0;
    const int row = directionRow(heading(), rotation);
    // Guards a set holding fewer than eight rows.
    if(row >= static_cast<int>(rows.size())) return nullptr;
    return missileAnimationTexture(rows[static_cast<size_t>(row)], time());
}

void eGodMissile::write(eWriteStream& dst) const {
    eMissile::write(dst);
    dst.writeInt(mCharacterType);
    dst.writeInt(mActionType);
}

void eGodMissile::read(eReadStream& src) {
    // Must read in the order that write uses: body, character type, action type.
    eMissile::read(src);
    src.readInt(mCharacterType);
    src.readInt(mActionType);
}
