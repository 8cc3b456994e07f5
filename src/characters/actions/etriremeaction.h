#pragma once

#include "board/estdpointer.h"
#include "characters/actions/efightingaction.h"

class eTriremeWharf;

// The behaviour of a war boat (action type id 49): it fights from its
// berth at its home wharf and may be sent abroad.
class eTriremeAction : public eFightingAction {
public:
    eTriremeAction(eTriremeWharf* home, eCharacter* trireme);

    // The fight step, then, while the boat lives on a tile, its walk.
    void increment(int ms) override;
    // The boat's orders come from its wharf and the player: nothing to
    // decide.
    bool decide() override;
    // Sails over deep water to the home wharf's berth; nothing without a
    // wharf or a berth.
    void goHome() override;
    // Leaves the selection, frees its wharf (which may build the next
    // boat) and forgets it, and sails off the board by the owner city's
    // river exit; it leaves the board when it gets there or finds no way.
    void goAbroad() override;

    // The fighting action's record, then the home wharf (resolved after
    // loading). A home reference to another kind of building fails the
    // load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    eTriremeWharf* homeWharf() const { return mHome.get(); }
    void setHomeWharf(eTriremeWharf* home);

private:
    eStdPointer<eTriremeWharf> mHome;
};
