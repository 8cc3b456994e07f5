/*
 * Builds a fighting patroller and loads its sheet; its walking speed comes from the factory.
 */
#include "characters/citizens/esick.h"

#include "textures/egametextures.h"

eSick::eSick(eGameBoard* board) : eFightingPatroler(board, eCharacterSpriteSet::sick, 42) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::sick);
}

std::shared_ptr<eSick> makeSick(eGameBoard* board) {
    const auto c = makeSelfRef<eSick>(board);
    // Set here only, so one made directly keeps the base class's speed.
    c->setSpeed(0.35);
    return c;
}
