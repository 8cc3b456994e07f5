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

    // The fighting action's record, then the home wharf (resolved after
    // loading).
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eTriremeWharf* homeWharf() const { return mHome.get(); }
    void setHomeWharf(eTriremeWharf* home);

private:
    eStdPointer<eTriremeWharf> mHome;
};
