#pragma once

#include "characters/actions/egodaction.h"

// The behaviour of a god summoned by its sanctuary (action type id 13).
class eGodWorshippedAction : public eGodAction {
public:
    explicit eGodWorshippedAction(eCharacter* character);

    bool decide() override;

    // Starts a new round of looking for a monster to hunt.
    void huntMonsters();
};
