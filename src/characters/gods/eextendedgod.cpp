#include "characters/gods/eextendedgod.h"

eExtendedGod::eExtendedGod(eGameBoard* board, eGodType god) : eGod(board, god), mSpriteSet(god) {}
