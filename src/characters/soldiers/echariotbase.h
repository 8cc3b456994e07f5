#pragma once

#include "characters/soldiers/esoldier.h"

// Base of the war chariots: fast melee soldiers with the chariot's hit
// points, attack and speed (read from the tuning numbers when the soldier is
// made). The soldier part holds the player's hoplite set; the chariot draws
// from a set of its own.
class eChariotBase : public eSoldier {
public:
    eChariotBase(eGameBoard* board, eCharacterSpriteSet ownSpriteSet, int type);

    // From its own set: walking, fighting and dying in its direction.
    std::shared_ptr<eTexture> texture(int size) const override;

    eCharacterSpriteSet ownSpriteSet() const { return mOwnSpriteSet; }

private:
    const eCharacterSpriteSet mOwnSpriteSet;
};
