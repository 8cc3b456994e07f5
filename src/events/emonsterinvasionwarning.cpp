/*
 * Passes one warning to the board's event handler, and stays silent without an invasion event, a
 * monster, a board or a handler.
 */
#include "events/emonsterinvasionwarning.h"

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "characters/monsters/emonstertype.h"
#include "events/emonsterinvasioneventbase.h"

void eMonsterInvasionWarning::fire() {
    eEventData ed(1, cityId());
    auto* const e = dynamic_cast<eMonsterInvasionEventBase*>(event());
    if(!e) return;
    // Must run before the found flag is read, which reports on the latest choice.
    e->chooseMonster();
    if(!e->monsterFound()) return;
    ed.monster = static_cast<eMonsterType>(e->monster());
    if(mKind == 0) ed.time = months();
    const eGameBoard* const b = board();
    if(!b) return;
    if(const auto& handler = b->eventHandler()) handler(static_cast<eEvent>(25 + mKind), ed);
}
