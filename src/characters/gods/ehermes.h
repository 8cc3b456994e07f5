#pragma once

#include "characters/gods/egod.h"

// The god Hermes, whose sprite set adds a running animation (character type
// 92).
class eHermes : public eGod {
public:
    explicit eHermes(eGameBoard* board);

    // From his own set: he runs where other gods appear or vanish.
    std::shared_ptr<eTexture> texture(int size) const override;
};
