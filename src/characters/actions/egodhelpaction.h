#pragma once

#include <functional>
#include <memory>

#include "characters/actions/egodaction.h"

class eBuilding;
class eTile;

// The help a god gives the city that worships it, one action per god
// (action type ids 14-27). The god appears, goes where help is needed,
// casts a divine act at each place, vanishes and leaves the board. Each
// decide is one step of the god's state machine; its answer is always
// true. The saved form is the god-monster action's, the int32 state and
// each god's own fields; a state outside the god's states fails the read.
class eGodHelpAction : public eGodAction {
public:
    eGodHelpAction(eCharacter* character, eActionTypeId type, int lastState);

    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int state() const { return mState; }
    void setState(int s) { mState = s; }

protected:
    // The common steps: appear, walk to a building (its centre tile
    // itself with onCentre, else a road tile near it; no path teleports
    // the god onto the aim), cast a blessing with the act at a tile, vanish,
    // and leave the board.
    void appearStep();
    void goToBuilding(eBuilding* building, bool onCentre);
    void castAt(eTile* tile, const std::shared_ptr<eGodAct>& act);
    void leave();
    void removeFromBoard();
    // The decision of a god that helps where it appears: appear, then act
    // once (state 1; nothing without a character or board), vanish, leave.
    bool actWhereAppeared(const std::function<void(eCharacter&, eGameBoard&)>& act);
    // The centre tile of the owner city's palace, else the middle of the
    // board.
    eTile* palaceOrMiddle() const;

    int mState = 0;

private:
    const int mLastState;
};

