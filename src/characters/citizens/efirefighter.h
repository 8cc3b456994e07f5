#pragma once

#include "characters/echaracter.h"
#include "textures/echaracterspriteset.h"

// The fire fighter of a maintenance office (character type 40): it keeps
// the buildings it passes in repair and puts out fires.
class eFireFighter : public eCharacter {
public:
    explicit eFireFighter(eGameBoard* board);

    // Walking, carrying water, fighting a fire (back and forth) and dying.
    std::shared_ptr<eTexture> texture(int size) const override;
    // The walker's city loses 5 people.
    void onDeath() override;

    eCharacterSpriteSet spriteSet() const { return mSpriteSet; }

private:
    const eCharacterSpriteSet mSpriteSet = eCharacterSpriteSet::fireFighter;
};
