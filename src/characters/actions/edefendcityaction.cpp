/*
 * Leads a defender to an invasion and back, while the base class does the fighting between
 * decisions. Stage 1 notes the start tile and sets out; stages 2 and 3 alternate between following
 * the nearest invader and waiting for the army to land; the remaining stages go to decideCommon.
 * The invasion event is looked up again at each decision, and once it is gone the character heads
 * home.
 */
#include "characters/actions/edefendcityaction.h"

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/echaracter.h"
#include "events/einvasionevent.h"

namespace {
// A free function, since the limit is needed as an argument for the base constructor, before the
// action itself exists.
int defendCityBoutLimit(const eCharacter* c) {
    // The bronze giant (character type 110) fights longer.
    if(c && c->type() == 110) return eNumbers::defend_city_talos_max_killed_i;
    return eNumbers::defend_city_max_killed_i;
}
}

eDefendCityAction::eDefendCityAction(eCharacter* character)
    : eDefendAttackCityAction(character, eActionTypeId::defendCityAction,
                              defendCityBoutLimit(character)) {}

void eDefendCityAction::findInvasion() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    eInvasionEvent* const e = b->imminentInvasion(c->cityId());
    if(!e) {
        // No walk is started here: the character has not left its start tile yet, so the next
        // decision can let it vanish on the spot.
        setStage(5);
        return;
    }
    mEvent = e;
    eTile* target = e->landingTile();
    if(!target) target = e->invasionPointTile();
    if(!target) {
        setStage(5);
        return;
    }
    eGodMonsterAction::goToTarget(target, std::make_shared<eGoToTargetTeleport>(b, this),
                                  nullptr, {}, landWalkable());
}

bool eDefendCityAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    switch(stage()) {
    case 1:
        // Set before findInvasion, which may replace it with 5; the other way round that result
        // would be lost.
        setStage(2);
        setStartTile(c->tile());
        findInvasion();
        break;
    case 2:
    case 3: {
        eInvasionEvent* const e = mEvent.get();
        if(!e || bouts() >= boutLimit()) {
            setStage(5);
            goBack();
            break;
        }
        if(e->handlers().empty()) {
            // The army has not landed yet.
            setStage(3);
            moveAround(nullptr, 5000, landWalkable());
            break;
        }
        eTile* const t = c->tile();
        int x = 0;
        int y = 0;
        // Stage 4 follows in two cases: no invader was found, or the nearest is already within
        // range and no walk was needed. The character then roams before going back, and the fight
        // step still runs during that time.
        if(t && e->nearestInvader(t->x(), t->y(), x, y) &&
           !goToTarget(x, y, rangeOf(c->type()))) {
            setStage(2);
            break;
        }
        setStage(4);
        moveAround(nullptr, 15000, landWalkable());
        break;
    }
    default: decideCommon(); break;
    }
    return false;
}

void eDefendCityAction::write(eWriteStream& dst) const {
    eDefendAttackCityAction::write(dst);
    dst.writeGameEventRef(mEvent.get());
}

void eDefendCityAction::read(eReadStream& src) {
    eDefendAttackCityAction::read(src);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readGameEventRef(board(), [this, self](eGameEvent* e) {
        if(self.expired()) return;
        // An event of another kind becomes null here, which decide treats like an invasion that is
        // gone.
        mEvent = dynamic_cast<eInvasionEvent*>(e);
    });
}
