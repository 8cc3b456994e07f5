/*
 * Builds the spear by naming the spear set for eArrowSpearBase to draw, then loads its sheet.
 */
#include "characters/missiles/espearmissile.h"

#include "textures/egametextures.h"

eSpearMissile::eSpearMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eArrowSpearBase(board, sType, &eEffectTextures::spear, points) {
    eGameTextures::loadEffectSheet(&eEffectTextures::loadSpear);
}
