#pragma once

#include <cstdint>

// The kind of a missile, saved as an int32 in front of its body.
enum class eMissileType : int32_t {
    arrow = 0,
    god = 1,
    rock = 2,
    spear = 3,
    wave = 4,
    lava = 5,
    dust = 6,
    racingHorse = 7
};
