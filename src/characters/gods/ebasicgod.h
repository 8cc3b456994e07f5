#pragma once

#include "characters/gods/egod.h"

// Base of the gods drawn from a god sprite set of walking, appearing and
// fighting animations (Aphrodite, Ares, Demeter, Hades, Hephaestus, Hera,
// Koralith).
class eBasicGod : public eGod {
public:
    eBasicGod(eGameBoard* board, eGodType god);

    // The god's set in the per-size god sprite container.
    eGodType spriteSet() const { return mSpriteSet; }

private:
    const eGodType mSpriteSet;
};
