#pragma once

#include "characters/missiles/earrowspearbase.h"

// A spear (missile type 3): seen only; the thrower deals the damage.
class eSpearMissile : public eArrowSpearBase {
public:
    static constexpr eMissileType sType = eMissileType::spear;

    // Loads the "spear" sheet in every enabled size.
    explicit eSpearMissile(eGameBoard* board, const std::vector<ePoint>& points = {});
};
