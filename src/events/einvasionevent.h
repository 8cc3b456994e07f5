#pragma once

#include "events/egameevent.h"

// An invasion of a city of the board. Its warning adds it to the board's
// invasion list; it leaves the list when it fires or is destroyed.
class eInvasionEvent : public eGameEvent {
public:
    eInvasionEvent(eCityId cityId, int branch, eGameBoard* board);
    ~eInvasionEvent() override;

    // Puts the event in the board's list of imminent invasions (once).
    void addToBoardList();
    void removeFromBoardList();
};
