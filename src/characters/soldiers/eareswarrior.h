#pragma once

#include "characters/soldiers/esoldier.h"

// A warrior of the war god's sanctuary (character type 51): it fights with
// the hoplite's values and is drawn from a sprite set of its own, which its
// texture choice names directly.
class eAresWarrior : public eSoldier {
public:
    explicit eAresWarrior(eGameBoard* board);

    // The chariot rule on the "aresWarrior" set.
    std::shared_ptr<eTexture> texture(int size) const override;
};
