#pragma once

#include "characters/echaracter.h"

// Base of the monsters (character types 95-111). A monster that a city keeps
// in its list of monsters leaves that list when it is destroyed.
class eMonster : public eCharacter {
public:
    eMonster(eGameBoard* board, int type);
    // Leaves the monster list of the board city whose id is its board city
    // id.
    ~eMonster() override;
};
