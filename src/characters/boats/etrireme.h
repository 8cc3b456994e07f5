#pragma once

#include "characters/echaracter.h"

// A war boat of the player's wharf (character type 121).
class eTrireme : public eCharacter {
public:
    explicit eTrireme(eGameBoard* board);

    // The player may give the boat orders: it is driven by its wharf's
    // action and the wharf is free.
    bool isCommandable() const;
};
