/*
 * Keeps the owning player's list of conquest events in step with the life of the event. The list
 * holds plain pointers, so the destructor must take the event out.
 */
#include "events/eplayerconquesteventbase.h"

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/evectorhelpers.h"

namespace {
eBoardPlayer* conquestOwner(eGameBoard* board, eCityId cityId) {
    return board ? board->boardPlayer(playerOfCity(board, cityId)) : nullptr;
}
}

ePlayerConquestEventBase::ePlayerConquestEventBase(eCityId cityId, int type, int branch,
                                                   eGameBoard* board)
    : eArmyEventBase(cityId, type, branch, board) {
    // Without a board or an owning player, the event is simply not listed.
    if(eBoardPlayer* const p = conquestOwner(board, cityId)) {
        p->conquestEvents().push_back(this);
    }
}

ePlayerConquestEventBase::~ePlayerConquestEventBase() {
    unregister();
}

// Runs on arrival and again on destruction; the second pass finds no entry to erase in the
// players' lists.
void ePlayerConquestEventBase::unregister() {
    eArmyEventBase::unregister();
    eGameBoard* const b = board();
    if(!b) return;
    // Every player is searched: the city may have changed hands.
    for(const auto& p : b->players()) eraseFirst(p->conquestEvents(), this);
}
