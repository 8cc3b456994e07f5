/*
 * Makes a due invasion warning name its attacker, planning the invasion first if need be, and
 * sends nothing while no attacking city is known.
 */
#include "events/einvasionwarning.h"

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "events/eeventactions.h"
#include "events/einvasionevent.h"

void eInvasionWarning::fire() {
    auto* const e = dynamic_cast<eInvasionEvent*>(event());
    if(!e) return;
    if(!e->planned() && e->board()) e->plan();
    if(!e->city()) return;
    eEventData ed(1, cityId());
    ed.worldCity = e->city();
    ed.tile = e->invasionPointTile();
    if(mKind == 0) ed.time = months();
    // Kinds count up from invasionAnnounced, so these codes must stay consecutive.
    sendEventMessage(board(), static_cast<eEvent>(static_cast<int>(eEvent::invasionAnnounced) + mKind), ed);
}
