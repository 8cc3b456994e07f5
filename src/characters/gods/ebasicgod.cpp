#include "characters/gods/ebasicgod.h"

eBasicGod::eBasicGod(eGameBoard* board, eGodType god) : eGod(board, god), mSpriteSet(god) {}
