/*
 * Draws a rock as one fixed sprite, whatever its heading or clock. The constructor loads the sheet
 * that texture reads.
 */
#include "characters/missiles/erockmissile.h"

#include "characters/missiles/emissilesprites.h"
#include "textures/egametextures.h"

eRockMissile::eRockMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eMissile(board, sType, points) {
    eGameTextures::loadEffectSheet(&eEffectTextures::loadRock);
}

std::shared_ptr<eTexture> eRockMissile::texture(int size) const {
    const eEffectTextures* const texs = missileEffectTextures(size);
    // Checked because sprite 0 does not exist in an empty set.
    if(!texs || texs->rock.empty()) return nullptr;
    return texs->rock.getTexture(0);
}
