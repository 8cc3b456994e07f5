#pragma once

#include "characters/actions/egodmonsteraction.h"
#include "characters/gods/egodtype.h"

// Base of every action that drives a god: the attacking, visiting and
// worshipped gods and the help actions. It knows which god it drives.
class eGodAction : public eGodMonsterAction {
public:
    // The god type comes from the character type: 82 to 94 give 1 to 13,
    // every other type gives 0.
    eGodAction(eCharacter* character, eActionTypeId type);

    eGodType godType() const { return mGodType; }

private:
    eGodType mGodType;
};
