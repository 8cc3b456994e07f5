#pragma once

#include <vector>

#include "characters/actions/ecomplexaction.h"
#include "characters/echaracter.h"

// Base of the actions that drive gods and monsters: a complex action with
// a stack of sub-actions put aside during special acts.
class eGodMonsterAction : public eComplexAction {
public:
    using eComplexAction::eComplexAction;

    // Adds the saved stack: int32 count, then per entry, oldest first, the
    // character action type, the action (present byte, type id, body) and
    // the orientation.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    const std::vector<eCharacter::eSavedAction>& savedActions() const { return mSavedActions; }
    std::vector<eCharacter::eSavedAction>& savedActions() { return mSavedActions; }

private:
    std::vector<eCharacter::eSavedAction> mSavedActions;
};
