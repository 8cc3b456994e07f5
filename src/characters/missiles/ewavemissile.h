#pragma once

#include "characters/emissile.h"
#include "characters/missiles/emissiletype.h"

// The moving picture of a tidal wave (missile type 4). Whoever makes one
// sets its speed (0.1) and loads the "wave" sheet.
class eWaveMissile : public eMissile {
public:
    static constexpr eMissileType sType = eMissileType::wave;

    explicit eWaveMissile(eGameBoard* board, const std::vector<ePoint>& points = {});

    // Frame (time / 20) modulo the sprites of the "wave" set.
    std::shared_ptr<eTexture> texture(int size) const override;
};
