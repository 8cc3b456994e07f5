#pragma once

#include "characters/heroes/ehero.h"
#include "textures/echaracterspriteset.h"

// Base of the eight heroes: drawn from one hero sprite set of the character
// container (walking, dying and fighting in eight directions); attack 0.5.
class eBasicHero : public eHero {
public:
    eBasicHero(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Walking, fighting and dying in its direction from its set.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }

private:
    const eCharacterSpriteSet mSpriteSet;
};
