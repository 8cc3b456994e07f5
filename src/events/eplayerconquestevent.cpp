/*
 * Carries a player's army to a world city and settles the fight there. For a target that is also a
 * city of this board, setForcesAndCity plants an invasion event in that city, and trigger leaves
 * the battle and the way home to it. For other targets, trigger compares the strengths, applies
 * losses to both sides, changes relations and plans the return. The raid event shares the helpers
 * for fractions, angry allies and arrival.
 */
#include "events/eplayerconquestevent.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingtype.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "events/einvasionevent.h"
#include "text/egametexts.h"

// The zero case matters in battle: against 0 defenders the defending side loses the fraction 1,
// and an attack of 0 against 80 defenders loses the whole army.
double armyFraction(double numerator, double denominator) {
    if(denominator <= 0) return numerator > 0 ? 1. : 0.;
    return std::clamp(numerator / denominator, 0., 1.);
}

// Acts only while the target still counts as an ally, so callers must run it before they change
// the relationship.
void warnAlliesOfAttack(const eGameEvent& e, const std::shared_ptr<eWorldCity>& target) {
    eWorldBoard* const world = e.worldBoard();
    if(!world || !target || target->relationship() != eWorldCityRelationship::ally) return;
    const int p = e.cityPlayer();
    world->lowerAllyAttitudes(p);
    eEventData ed(2, -1, p);
    ed.worldCity = target;
    sendEventMessage(e.board(), eEvent::alliesHateYou, ed);
}

ePlayerConquestEvent::ePlayerConquestEvent(eCityId cityId, int branch, eGameBoard* board)
    : ePlayerConquestEventBase(cityId, sType, branch, board) {}

// The base stores the army first; the rest applies only when the target is a city of this board.
void ePlayerConquestEvent::setForcesAndCity(const eDate& date, const eEnlistedForces& forces,
                                            const std::shared_ptr<eWorldCity>& city) {
    eArmyEventBase::setForcesAndCity(date, forces, city);
    eGameBoard* const b = board();
    if(!b || !city) return;
    eBoardCity* const target = b->boardCity(city->cityId());
    if(!target) return;
    // A city of this board is fought for on the board: an invasion there
    // brings the army.
    const auto e = std::dynamic_pointer_cast<eInvasionEvent>(
            createGameEvent(city->cityId(), eInvasionEvent::sType, 0, b));
    if(!e) return;
    e->setWarningMonths(warningMonths());
    e->setDateAndRepeats(date, 0, 1);
    const std::shared_ptr<eWorldCity> attacker =
            worldBoard() ? worldBoard()->city(cityId()) : nullptr;
    e->setCity(attacker);
    e->forces().assign(forces);
    // The invasion gets a copy of the date and the forces, plus a link back to this event for the
    // army it stands for.
    e->setArmyEvent(this);
    // The target city's root events hold the shared pointer; this event keeps only a reference
    // beside it, for finished() and for saving.
    target->rootEvents().push_back(e);
    mInvasion = e.get();
}

// Leaving the lists comes first, so it happens even when there is no board or target. A null
// result tells the caller to stop, and a non-null one guarantees that there is a board.
std::shared_ptr<eWorldCity> arriveAbroad(ePlayerConquestEventBase& e) {
    e.unregister();
    if(!e.board()) return nullptr;
    if(!e.worldCity()) e.planReturn(eNumbers::army_travel_time_i);
    return e.worldCity();
}

void ePlayerConquestEvent::trigger() {
    const std::shared_ptr<eWorldCity> target = arriveAbroad(*this);
    if(!target) return;
    eGameBoard* const b = board();
    // The invasion on the board fights, and sends the army home.
    if(b->boardCity(target->cityId())) return;

    // Both strengths are taken before any losses, so each side suffers from the other's full
    // force. With defence 80 and attack 100, the army loses 40 / 100 = 0.4, and the city keeps (1
    // - 50 / 80) * 80 = 30. The cast drops any fraction.
    const int defence = target->armyStrength();
    const int attack = forcesStrength(forces());
    forces().applyCasualties(armyFraction(defence * 0.5, attack));
    target->setArmyStrength(
            static_cast<int>((1. - armyFraction(attack * 0.5, defence)) * defence));
    // A tie is a defeat, and a city of military level 6 is not taken however strong the attack;
    // its losses above still count.
    const bool success = attack > defence && target->militaryLevel() != 6;

    const int p = cityPlayer();
    // Must precede the change to vassal below, or a conquered ally would no longer be recognised
    // as one.
    warnAlliesOfAttack(*this, target);
    if(success) target->setConqueror(nullptr);
    eEventData ed(2, -1, p);
    ed.worldCity = target;
    // Freeing a colony gains 50 attitude and failing costs nothing, while an attack on any other
    // city costs 50 whether it wins or not.
    if(target->isColony()) {
        if(success) {
            sendEventMessage(b, eEvent::colonyRestored, ed);
            target->changeAttitude(50, p);
        } else {
            sendEventMessage(b, eEvent::playerConquestFails, ed);
        }
    } else {
        if(success) {
            sendEventMessage(b, eEvent::cityConqueredByPlayer, ed);
            b->allowBuilding(cityId(), eBuildingType::commemorative, 4);
            target->setRelationship(eWorldCityRelationship::vassal);
            if(eWorldBoard* const world = worldBoard()) {
                world->setPlayerTeam(world->cityPlayer(target->cityId()), 0);
            }
        } else {
            sendEventMessage(b, eEvent::playerConquestFails, ed);
        }
        target->changeAttitude(-50, p);
    }
    planReturn(eNumbers::army_travel_time_i);
}

// The invasion is asked only once this event's own repeats are used up.
bool ePlayerConquestEvent::finished() const {
    if(!eGameEvent::finished()) return false;
    const eGameEvent* const e = mInvasion.get();
    return !e || e->finished();
}

void ePlayerConquestEvent::write(eWriteStream& dst) const {
    eArmyEventBase::write(dst);
    const eGameEvent* const e = mInvasion.get();
    dst.writeInt(e ? e->ioId() : -1);
}

void ePlayerConquestEvent::read(eReadStream& src) {
    eArmyEventBase::read(src);
    // Only an invasion: finished() asks it, and a reference back to this
    // event or another conquest would ask without end.
    src.readGameEventRef(board(), checkedRef<eInvasionEvent, eGameEvent>(
                                          src, weakRef(), mInvasion, "player conquest invasion"));
}

std::string ePlayerConquestEvent::longName() const {
    return languageText("player_conquest_event_long_name");
}
