/*
 * Draws a god through godTexture in the extended style, with a second fighting group.
 */
#include "characters/gods/eextendedgod.h"

eExtendedGod::eExtendedGod(eGameBoard* board, eGodType god) : eGod(board, god), mSpriteSet(god) {}

std::shared_ptr<eTexture> eExtendedGod::texture(int size) const {
    return godTexture(size, mSpriteSet, eSpriteStyle::extended);
}
