#pragma once

#include <vector>

#include "characters/emissile.h"

// A god's or monster's missile (missile type 1): it keeps the shooter's
// character type and the action type of the cast, which choose its sprite.
// Only what the casts of gods and monsters use is here; its sprite, its
// saved fields and the missile factory are not yet available: wire in here.
class eGodMissile : public eMissile {
public:
    explicit eGodMissile(eGameBoard* board, const std::vector<ePoint>& points = {})
        : eMissile(board, 1, points) {}

    int characterType() const { return mCharacterType; }
    void setCharacterType(int type) { mCharacterType = type; }
    int actionType() const { return mActionType; }
    void setActionType(int type) { mActionType = type; }

private:
    int mCharacterType = 0;
    int mActionType = 0;
};
