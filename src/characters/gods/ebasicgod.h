#pragma once

#include "characters/gods/egod.h"

// Base of the gods drawn from a god sprite set of walking, appearing and
// fighting animations (Aphrodite, Ares, Demeter, Hades, Hephaestus, Hera,
// Koralith).
class eBasicGod : public eGod {
public:
    eBasicGod(eGameBoard* board, eGodType god);

    // Walking, fighting and appearing from its set in the god container.
    std::shared_ptr<eTexture> texture(int size) const override;

    // The god's set in the per-size god sprite container.
    eGodType spriteSet() const { return mSpriteSet; }

private:
    const eGodType mSpriteSet;
};
