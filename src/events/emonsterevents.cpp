/*
 * Brings a monster into a city and tells its owner, in three variants that differ in message code,
 * god and reason phrase. Each trigger has the base release the monster and stops if none could be
 * placed; otherwise the shared announcement sends the message and allows the hall of the matching
 * hero. The invasion variant also creates warnings and keeps the first one, whose lead time can be
 * changed later.
 */
#include "events/emonsterevents.h"

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/eeventactions.h"
#include "events/emonsterinvasionwarning.h"
#include "text/eeventmessages.h"
#include "text/egametexts.h"

namespace {
// Tells the owner of the city about the monster and opens the hall of the
// hero who slays it, with the reason phrase.
void announceMonster(eMonsterInvasionEventBase& e, eCharacter* m, eEvent code, int god,
                     const std::string& reason) {
    // Must be called with a monster that releaseMonster() returned: it then stands on a tile, and
    // the event has a board, so neither is checked here.
    eEventData ed(1, e.cityId());
    ed.character = m;
    ed.tile = m->tile();
    ed.monster = static_cast<eMonsterType>(e.monster());
    ed.god = static_cast<eGodType>(god);
    sendEventMessage(e.board(), code, ed);
    e.board()->allowHerosHall(e.cityId(), monsterSlayer(ed.monster), reason);
}

// The monster's own reason phrase; empty without its message record.
std::string monsterReason(int monster, bool inCity) {
    const eMonsterMessages* const m =
        eEventMessages::monsterMessages(static_cast<eMonsterType>(monster));
    if(!m) return {};
    return inCity ? m->inCityReason : m->invadesReason;
}
}

// Type 8 has no case of its own and gets 4 from the default, as does a number outside the listed
// types. A new monster type therefore needs its own case unless 4 suits it.
int unleashingGod(int monster) {
    switch(monster) {
    case 0: return 3;
    case 1: return 8;
    case 2: return 5;
    case 3: return 13;
    case 4: return 2;
    case 5:
    case 6: return -1;
    case 7: return 0;
    case 9: return 12;
    case 10:
    case 16: return 7;
    case 11: return 6;
    case 12: return 11;
    case 13: return 1;
    case 14: return 10;
    case 15: return 9;
    default: return 4;
    }
}

eMonsterUnleashedEvent::eMonsterUnleashedEvent(eCityId cityId, int branch, eGameBoard* board)
    : eMonsterInvasionEventBase(cityId, sType, branch, board) {}

void eMonsterUnleashedEvent::trigger() {
    eCharacter* const m = releaseMonster();
    if(!m) return;
    // The monster is read only after the release, since the release may choose it. Type 3, for
    // example, gives god 13. Where the result is -1 the monster stays released, but no message is
    // sent and no hall is allowed.
    const int god = unleashingGod(monster());
    if(god < 0) return;
    const eGodMessages* const messages = eEventMessages::godMessages(static_cast<eGodType>(god));
    // A god without a message record still gets the announcement, with an empty reason.
    const std::string reason = messages ? messages->unleashesMonsterReason : std::string();
    announceMonster(*this, m, eEvent::godMonsterUnleashed, god, reason);
}

std::string eMonsterUnleashedEvent::longName() const { return gameText(182, 1); }

eMonsterInvasionEvent::eMonsterInvasionEvent(eCityId cityId, int branch, eGameBoard* board)
    : eMonsterInvasionEventBase(cityId, sType, branch, board) {}

void eMonsterInvasionEvent::postCreate() {
    eMonsterInvasionEventBase::postCreate();
    mFirstWarning = addInvasionWarnings<eMonsterInvasionWarning>(*this);
}

void eMonsterInvasionEvent::trigger() {
    eCharacter* const m = releaseMonster();
    if(!m) return;
    announceMonster(*this, m, eEvent::monsterInvasionAttack, 0, monsterReason(monster(), false));
}

std::string eMonsterInvasionEvent::longName() const { return gameText(182, 2); }

void eMonsterInvasionEvent::setWarningMonths(int months) {
    eMonsterInvasionEventBase::setWarningMonths(months);
    // The pointer is null until postCreate() has run; before that, only the base takes the months.
    if(mFirstWarning) mFirstWarning->setMonths(months);
}

eMonsterInCityEvent::eMonsterInCityEvent(eCityId cityId, int branch, eGameBoard* board)
    : eMonsterInvasionEventBase(cityId, sType, branch, board) {}

void eMonsterInCityEvent::trigger() {
    eCharacter* const m = releaseMonster();
    if(!m) return;
    announceMonster(*this, m, eEvent::monsterInCity, 0, monsterReason(monster(), true));
}

std::string eMonsterInCityEvent::longName() const { return gameText(182, 0); }
