#pragma once

#include <cstdint>

// A character's animation state, set through eCharacter::setActionType and
// saved as an int32. Each class's texture getter decides which values it
// draws; a value it does not list draws nothing. Saved games may hold any
// int32, so code must not assume a named value.
enum class eCharacterActionType : int32_t {
    none = 0,        // after construction; draws nothing
    stand = 1,       // still: the first image of walking
    pose = 2,        // a resting pose (animals, archers)
    walk = 3,
    fight = 4,       // melee attack
    fight2 = 5,      // ranged attack, a missile cast
    die = 6,         // dying (gods: vanishing with sound)
    work = 7,        // working at a resource, firing
    work8 = 8,       // class-specific work animations
    work9 = 9,
    work10 = 10,
    work11 = 11,
    work12 = 12,
    work13 = 13,
    carry = 14,      // walking with a load
    appear = 15,     // a god appearing; Hermes running in
    disappear = 16,  // vanishing without sound; heroes and monsters dying
    bless = 17,      // a blessing cast
    curse = 18,      // a curse cast
    work19 = 19,
    build = 20,      // an artisan building
    work21 = 21,
    work22 = 22
};
