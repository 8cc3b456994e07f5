#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// Base of the animals that graze and wander around a place (the wild boar,
// deer and wolf, the sheep and the goat): a character drawn from one sprite
// set of the character container.
class eAnimal : public eCharacter {
public:
    eAnimal(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Standing, idling, walking, fighting and dying from its set.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }
    void setSpriteSet(eCharacterSpriteSet s) { mSpriteSet = s; }

private:
    eCharacterSpriteSet mSpriteSet;
};
