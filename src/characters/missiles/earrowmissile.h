#pragma once

#include "characters/missiles/earrowspearbase.h"

// An arrow (missile type 0): seen only; the shooter deals the damage.
class eArrowMissile : public eArrowSpearBase {
public:
    static constexpr eMissileType sType = eMissileType::arrow;

    // Loads the "arrow" sheet in every enabled size.
    explicit eArrowMissile(eGameBoard* board, const std::vector<ePoint>& points = {});
};
