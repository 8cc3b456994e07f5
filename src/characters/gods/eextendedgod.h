#pragma once

#include "characters/gods/egod.h"

// Base of the gods whose god sprite set adds a second fighting animation
// to walking, appearing and fighting (Apollo, Artemis, Athena, Atlas,
// Tesk).
class eExtendedGod : public eGod {
public:
    eExtendedGod(eGameBoard* board, eGodType god);

    // As a basic god, with its act as the second fighting animation.
    std::shared_ptr<eTexture> texture(int size) const override;

    // The god's set in the per-size god sprite container.
    eGodType spriteSet() const { return mSpriteSet; }

private:
    const eGodType mSpriteSet;
};
