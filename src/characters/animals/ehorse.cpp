/*
 * Builds horses and draws them by their action type from the sheet that the constructor loads;
 * makeHorse() also sets the self reference.
 */
#include "characters/animals/ehorse.h"

#include "characters/echaractersprites.h"
#include "textures/egametextures.h"

eHorse::eHorse(eGameBoard* board) : eCharacter(board, 14) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::horse);
}

std::shared_ptr<eHorse> makeHorse(eGameBoard* board) { return makeSelfRef<eHorse>(board); }

std::shared_ptr<eTexture> eHorse::texture(int size) const {
    return pickTexture(*this, size, eCharacterSpriteSet::horse, horseRule(actionType()));
}
