#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// Base of the walkers that gather a raw good and carry it home (miners,
// lumberjack, hunter, herders, urchin gatherer, fishing boat): a character
// with a sprite set of its own and the number of units it carries.
class eResourceCollector : public eCharacter {
public:
    eResourceCollector(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Walking, working, carrying (walking while its set has no carrying
    // animation) and dying.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }
    void setSpriteSet(eCharacterSpriteSet s) { mSpriteSet = s; }
    int carried() const { return mCarried; }
    void setCarried(int c) { mCarried = c; }

private:
    eCharacterSpriteSet mSpriteSet;
    int mCarried = 0;
};
