#pragma once

#include "characters/emissile.h"

// The moving picture of a tidal wave (missile type 4); whoever makes one
// sets its speed (0.1 for the disasters).
class eWaveMissile : public eMissile {
public:
    static constexpr int sType = 4;

    eWaveMissile(eGameBoard* board, const std::vector<ePoint>& points);
};
