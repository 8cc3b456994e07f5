#pragma once

#include "characters/monsters/emonster.h"
#include "textures/echaracterspriteset.h"

// Base of the land monsters: drawn from one monster sprite set of the
// character container (walking, dying, fighting and a second attack, each in
// eight directions); attack 0.5.
class eBasicMonster : public eMonster {
public:
    eBasicMonster(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Walking, fighting, its second attack and dying in its direction.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }

private:
    const eCharacterSpriteSet mSpriteSet;
};
