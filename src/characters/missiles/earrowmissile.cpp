/*
 * Builds the arrow by naming the arrow set for eArrowSpearBase to draw, then loads its sheet.
 */
#include "characters/missiles/earrowmissile.h"

#include "textures/egametextures.h"

eArrowMissile::eArrowMissile(eGameBoard* board, const std::vector<ePoint>& points)
    : eArrowSpearBase(board, sType, &eEffectTextures::arrow, points) {
    eGameTextures::loadEffectSheet(&eEffectTextures::loadArrow);
}
