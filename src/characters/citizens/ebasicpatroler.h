#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// Base of the walkers of the streets (service, culture and trade walkers,
// carters and their followers, settlers): a character drawn from one sprite
// set of the character container.
class eBasicPatroler : public eCharacter {
public:
    eBasicPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }
    void setSpriteSet(eCharacterSpriteSet s) { mSpriteSet = s; }

private:
    eCharacterSpriteSet mSpriteSet;
};
