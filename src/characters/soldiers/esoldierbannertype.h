#pragma once

#include <cstdint>

// The kind of soldiers a banner holds, saved as an int32 in front of the
// banner's body. No banner of type 6 is ever made, but its kind name
// exists; saved games may hold other values.
enum class eSoldierBannerType : int32_t {
    hoplite = 0,
    horseman = 1,
    rockThrower = 2,
    amazon = 3,
    aresWarrior = 4,
    invader = 5,
    foreign = 6
};

// The same kinds under the name the army screens and the forces use.
using eBannerType = eSoldierBannerType;

// Hoplites, horsemen and rock throwers: the banners the city's own army
// raises from its houses.
inline bool isOwnArmyBannerType(eSoldierBannerType type) {
    return type == eSoldierBannerType::hoplite || type == eSoldierBannerType::horseman ||
           type == eSoldierBannerType::rockThrower;
}
