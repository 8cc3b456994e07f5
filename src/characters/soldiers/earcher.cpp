/*
 * Draws a tower's archer from one of two sheets, requesting the sheet on each draw instead of in
 * the constructor.
 */
#include "characters/soldiers/earcher.h"

#include "app/enumbers.h"
#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eArcher::eArcher(eGameBoard* board) : eCharacter(board, 43) {
    setAttack(eNumbers::wall_archer_attack_d);
}

std::shared_ptr<eTexture> eArcher::texture(int size) const {
    // Tested on every draw, so a changed flag shows in the next picture.
    if(atlantean()) {
        eGameTextures::loadKoralithTowerArcher();
        return pickTexture(*this, size, eCharacterSpriteSet::koralithTowerArcher,
                           archerRule(actionType()));
    }
    eGameTextures::loadArcher();
    return pickTexture(*this, size, eCharacterSpriteSet::archer, archerRule(actionType()));
}
