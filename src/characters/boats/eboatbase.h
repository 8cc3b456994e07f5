#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// Base of the boats that sail the water (the invaders' boat, the trade boat):
// drawn from one boat sprite set of the character container.
class eBoatBase : public eCharacter {
public:
    eBoatBase(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Standing (one frame per direction), sailing and sinking.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }

private:
    const eCharacterSpriteSet mSpriteSet;
};
