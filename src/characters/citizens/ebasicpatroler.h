#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// Base of the walkers of the streets (service, culture and trade walkers,
// carters and their followers, settlers): a character drawn from one sprite
// set of the character container.
class eBasicPatroler : public eCharacter {
public:
    eBasicPatroler(eGameBoard* board, eCharacterSpriteSet spriteSet, int type);

    // Standing, walking and dying from its set.
    std::shared_ptr<eTexture> texture(int size) const override;
    // The walker's city loses 5 people.
    void onDeath() override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }
    void setSpriteSet(eCharacterSpriteSet s) { mSpriteSet = s; }

private:
    eCharacterSpriteSet mSpriteSet;
};

// The death of a walker of the streets or a fire fighter: the board city of
// its city id, when there is one, loses 5 people.
void patrolWalkerDeath(const eCharacter& c);
