#pragma once

#include "characters/monsters/emonster.h"
#include "textures/echaracterspriteset.h"

// Base of the sea monsters (Kraken, Scylla): drawn from a water monster
// sprite set of the character container; attack 0.5.
class eWaterMonster : public eMonster {
public:
    eWaterMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }

private:
    const eCharacterSpriteSet mSpriteSet;
};
