#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// Base of the walkers that fight (the watchman, the disgruntled, the sick,
// the elite citizen) and of every soldier: a character drawn from one sprite
// set of the character container, or none until its class chooses one.
class eFightingPatroler : public eCharacter {
public:
    eFightingPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Standing, walking, fighting and dying from its set.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }
    void setSpriteSet(eCharacterSpriteSet s) { mSpriteSet = s; }

private:
    eCharacterSpriteSet mSpriteSet;
};
