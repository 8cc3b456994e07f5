#pragma once

#include "characters/emissile.h"
#include "characters/missiles/emissiletype.h"

// A thrown rock (missile type 2): seen only; the thrower deals the damage.
class eRockMissile : public eMissile {
public:
    static constexpr eMissileType sType = eMissileType::rock;

    // Loads the "rock" sheet in every enabled size.
    explicit eRockMissile(eGameBoard* board, const std::vector<ePoint>& points = {});

    // Always the first sprite of the "rock" set.
    std::shared_ptr<eTexture> texture(int size) const override;
};
