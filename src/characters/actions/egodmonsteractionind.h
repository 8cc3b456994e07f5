#pragma once

#include <memory>

#include "characters/actions/egodmonsteraction.h"

// Runs one operation of the god and monster behaviour as a self-contained
// action (action type id 28): it finishes the first time its sub-action
// has ended, or at once when it has none.
class eGodMonsterActionInd : public eGodMonsterAction {
public:
    explicit eGodMonsterActionInd(eCharacter* character);

    // Finishes (running the finish callback) unless finished already;
    // always false.
    bool decide() override;

protected:
    // For the actions built on this one, with their own type id.
    eGodMonsterActionInd(eCharacter* character, eActionTypeId type);
};

std::shared_ptr<eGodMonsterActionInd> makeGodMonsterActionInd(eCharacter* character);
