/*
 * Draws a god through godTexture in the basic style, from its own set.
 */
#include "characters/gods/ebasicgod.h"

eBasicGod::eBasicGod(eGameBoard* board, eGodType god) : eGod(board, god), mSpriteSet(god) {}

std::shared_ptr<eTexture> eBasicGod::texture(int size) const {
    return godTexture(size, mSpriteSet, eSpriteStyle::basic);
}
