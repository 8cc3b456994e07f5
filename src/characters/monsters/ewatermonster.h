#pragma once

#include "characters/monsters/emonster.h"
#include "textures/echaracterspriteset.h"

// Base of the sea monsters (Kraken, Scylla): drawn from a water monster
// sprite set of the character container; attack 0.5.
class eWaterMonster : public eMonster {
public:
    eWaterMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Walking, fighting, its second attack (looping) and its one dying
    // animation.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }

private:
    const eCharacterSpriteSet mSpriteSet;
};
