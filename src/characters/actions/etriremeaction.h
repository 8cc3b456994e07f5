#pragma once

#include "board/estdpointer.h"
#include "characters/actions/efightingaction.h"

class eTriremeWharf;

// The behaviour of a war boat (action type id 49): it fights from its
// berth at its home wharf and may be sent abroad.
class eTriremeAction : public eFightingAction {
public:
    eTriremeAction(eTriremeWharf* home, eCharacter* trireme);

    // The boat's orders come from its wharf and the player: nothing to
    // decide.
    bool decide() override;
    void goHome() override;
    void goAbroad() override;

    eTriremeWharf* homeWharf() const { return mHome.get(); }

private:
    eStdPointer<eTriremeWharf> mHome;
};
