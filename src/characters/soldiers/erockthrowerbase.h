#pragma once

#include "characters/soldiers/erangesoldier.h"

// Base of the rock throwers: ranged soldiers with the rabble's hit points,
// attack and range (read from the tuning numbers when the soldier is made).
// The soldier part holds the player's hoplite set; the rock thrower draws
// from a set of its own.
class eRockThrowerBase : public eRangeSoldier {
public:
    eRockThrowerBase(eGameBoard* board, eCharacterSpriteSet ownSpriteSet, int type);

    // From its own set: walking, fighting hand to hand, throwing and dying.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet ownSpriteSet() const { return mOwnSpriteSet; }

private:
    const eCharacterSpriteSet mOwnSpriteSet;
};
