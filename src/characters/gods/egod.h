#pragma once

#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"

// Base of the fourteen gods (character type 81 + god type). The role says
// why the god is on the board; whoever brings the god sets it right after
// making it.
class eGod : public eCharacter {
public:
    enum eRole { visiting = 0, attacking = 1, worshipped = 2 };

    // Character type 81 + god; visiting, attack 0.5.
    eGod(eGameBoard* board, eGodType god);

    eGodType godType() const { return mGodType; }
    // 0 visiting, 1 attacking, 2 worshipped.
    int role() const { return mRole; }
    void setRole(int r) { mRole = r; }

private:
    const eGodType mGodType;
    int mRole = visiting;
};
