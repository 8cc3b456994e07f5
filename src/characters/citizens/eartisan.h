#pragma once

#include "characters/echaracter.h"

// The artisan of an artisans' guild, who works on the monuments (character
// type 26).
class eArtisan : public eCharacter {
public:
    explicit eArtisan(eGameBoard* board);

    // From the "artisan" set: walking, two working animations and dying.
    std::shared_ptr<eTexture> texture(int size) const override;
};
