/*
 * Changes the standing, levels, visibility or trade of world cities and tells the players. Each
 * trigger() first lets its values choose, then reads the chosen city, changes it and sends a
 * message with that city in the record; without a city nothing happens. A city that becomes
 * something else is the widest case: its type decides both which cities are accepted and what is
 * changed, so accepts() and trigger() have to stay in step. The smaller kinds share helpers for
 * their change and their saved form.
 */
#include "events/eworldchangeevents.h"

#include <algorithm>
#include <cstdint>

#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingtype.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "text/egametexts.h"

namespace {
using eRel = eWorldCityRelationship;

bool worldIsForeign(const eWorldCity& c, eRel r) {
    return c.type() == eWorldCityType::foreignCity && c.relationship() == r;
}

// The owner of the world city as the world board knows it; -1 without one.
int worldOwnerOf(const eGameEvent& e, const eWorldCity& c) {
    const eWorldBoard* const world = e.worldBoard();
    return world ? world->cityPlayer(c.cityId()) : -1;
}

// Stores the team for the city's owner; a city without an owner has no
// team to change.
void worldSetCityTeam(const eGameEvent& e, const eWorldCity& c, int team) {
    eWorldBoard* const world = e.worldBoard();
    const int player = worldOwnerOf(e, c);
    if(!world || player < 0) return;
    world->setPlayerTeam(player, team);
}

// The saved form of the kinds that hold one city value.
void writeWorldCityEvent(const eGameEvent& e, const eCityEventValue& v, eWriteStream& dst) {
    // The base's version is named outright: a virtual call would come back to the event's own
    // write() and from there here again, without end.
    e.eGameEvent::write(dst);
    v.write(dst);
}

void readWorldCityEvent(eGameEvent& e, eCityEventValue& v, eReadStream& src) {
    // Named outright for the same reason as in writing. The city value is read only if the base's
    // part succeeded.
    e.eGameEvent::read(src);
    if(!src.failed()) v.read(src, e.board());
}
}

eCityBecomesEvent::eCityBecomesEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {
    // The type is looked up when the predicate is asked, so it has to be set before a city is
    // chosen.
    setCityPredicate([this](eWorldCity& c) { return accepts(c); });
}

bool eCityBecomesEvent::accepts(const eWorldCity& c) const {
    // Types 0-7 accept only a city the change would alter, such as a hidden one for type 5. Types
    // 0-2 test foreign cities of the given relationship, so colonies and parent cities pass them.
    switch(mBecomesType) {
    case 0: return !worldIsForeign(c, eRel::ally);
    case 1: return !worldIsForeign(c, eRel::rival);
    case 2: return !worldIsForeign(c, eRel::vassal);
    case 3: return c.inactive() != 0;
    case 4: return c.inactive() == 0;
    case 5: return !c.visible();
    case 6: return c.visible();
    case 7: return c.rebellion();
    case 8: break;
    default: return false;
    }
    // Type 8 is a conquest, so the attacker decides who can fall: the player's own city takes
    // anything but a vassal, an ally or vassal takes rivals, and a rival takes allies, vassals,
    // colonies and parent cities.
    const auto& a = attackingCity();
    if(!a) return false;
    if(worldOwnerOf(*this, *a) == cityPlayer()) return !worldIsForeign(c, eRel::vassal);
    if(worldIsForeign(*a, eRel::ally) || worldIsForeign(*a, eRel::vassal)) {
        return worldIsForeign(c, eRel::rival);
    }
    if(worldIsForeign(*a, eRel::rival)) {
        return worldIsForeign(c, eRel::ally) || worldIsForeign(c, eRel::vassal) || c.isColony() ||
               c.isParentCity();
    }
    return false;
}

void eCityBecomesEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    eCityEventValue::choose();
    const auto c = city();
    if(!c) return;
    // Types 0-2 place the city's owner relative to this team: the same team for an ally or vassal,
    // another one for a rival.
    const int t = b->teamOfCity(cityId());
    eEventData ed(1, cityId());
    ed.worldCity = c;
    const auto monument = [&](int kind) {
        b->allowBuilding(cityId(), eBuildingType::commemorative, kind);
    };
    int code = -1;
    switch(mBecomesType) {
    case 0:
        c->setRelationship(eRel::ally);
        worldSetCityTeam(*this, *c, t);
        monument(7);
        code = 303;
        break;
    case 1:
        c->setRelationship(eRel::rival);
        // The next team; the last team the world holds steps back instead,
        // so that the rival still has a team of its own.
        worldSetCityTeam(*this, *c, t < eWorldBoard::sMaxTeam ? t + 1 : t - 1);
        code = 304;
        break;
    case 2:
        c->setRelationship(eRel::vassal);
        worldSetCityTeam(*this, *c, t);
        code = 305;
        break;
    case 3: c->setInactive(0); code = 306; break;
    case 4: c->setInactive(1); code = 307; break;
    case 5: c->setVisible(true); code = 308; break;
    case 6: c->setVisible(false); code = 309; break;
    case 7: c->setRebellion(false); code = 314; break;
    case 8: {
        const auto a = attackingCity();
        // Without an attacker the event ends before anything is changed or sent.
        if(!a) return;
        ed.rivalCity = a;
        const int p = cityPlayer();
        const int u = b->teamOfPlayer(p);
        // Any team other than the player's will do for a city lost to a rival: team 0 gives 1, and
        // every other team gives 0.
        const int v = u == 0 ? 1 : 0;
        // Ownership is tested before the relationships, in the same order as in accepts(), so a
        // city of the player's own is never judged by its relationship.
        if(worldOwnerOf(*this, *a) == p) {
            if(c->isColony()) {
                // A colony won back only loses its conqueror; its type and relationship stay as
                // they are.
                c->setConqueror(nullptr);
                code = 321;
            } else {
                code = 223;
                monument(4);
                c->setRelationship(eRel::vassal);
                worldSetCityTeam(*this, *c, u);
            }
        } else if(worldIsForeign(*a, eRel::ally)) {
            code = 315;
            c->setRelationship(eRel::ally);
            worldSetCityTeam(*this, *c, u);
        } else if(worldIsForeign(*a, eRel::vassal)) {
            code = 316;
            c->setRelationship(eRel::vassal);
            worldSetCityTeam(*this, *c, u);
        } else if(worldIsForeign(*a, eRel::rival)) {
            if(worldIsForeign(*c, eRel::ally) || worldIsForeign(*c, eRel::vassal)) {
                // The code has to be picked before the relationship changes: afterwards the city
                // is a rival, and a lost ally would be reported with 318, the code for a vassal.
                code = worldIsForeign(*c, eRel::ally) ? 317 : 318;
                c->setRelationship(eRel::rival);
                worldSetCityTeam(*this, *c, v);
            } else if(c->isColony()) {
                code = 319;
                // A colony is not turned into a rival; it records who holds it, which the first
                // branch above clears again.
                c->setConqueror(a);
            } else if(c->isParentCity()) {
                code = 320;
                b->setEpisodeLost(true);
            } else {
                // A city that is none of these can't be lost by the player, so there is no message
                // and no change of attitude.
                return;
            }
            // Shared by all the losses to a rival, the parent city's included.
            c->changeAttitude(-50, p);
        } else {
            return;
        }
        break;
    }
    default: return;
    }
    // Every path that gets here has set a code; the starting -1 is never sent.
    sendEventMessage(b, static_cast<eEvent>(code), ed);
}

std::string eCityBecomesEvent::longName() const {
    // The texts lie in two runs: type 2 gives 36 + 2 = 38, while type 3 starts the second run at
    // 42 + 3 = 45 and type 8 ends it at 50. Other types have no name.
    if(mBecomesType >= 0 && mBecomesType <= 2) return gameText(290, 36 + mBecomesType);
    if(mBecomesType >= 3 && mBecomesType <= 8) return gameText(290, 42 + mBecomesType);
    return {};
}

void eCityBecomesEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    eCityEventValue::write(dst);
    eAttackingCityEventValue::write(dst);
    dst.writeInt(mBecomesType);
}

void eCityBecomesEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eCityEventValue::read(src, board());
    eAttackingCityEventValue::read(src, board());
    // The limits match the types that accepts() and trigger() handle; a new type has to raise the
    // upper one too.
    readEventInt(src, mBecomesType, 0, 8, "city change type");
}

eEconomicMilitaryChangeEventBase::eEconomicMilitaryChangeEventBase(eCityId cityId, int type,
                                                                   int branch,
                                                                   eGameBoard* board)
    : eGameEvent(cityId, type, branch, board), eCountEventValue(8, 16, 16),
      eCityEventValue(board) {}

void eEconomicMilitaryChangeEventBase::changeLevel(bool military, int top, int increase,
                                                   int decrease) {
    // Both values choose before they are read, and a count of 0 ends the event without a message.
    eCityEventValue::choose();
    eCountEventValue::choose();
    const auto c = city();
    const int n = count();
    if(!c || n == 0) return;
    const int64_t was = military ? c->militaryLevel() : c->economicLevel();
    // The sum is taken in 64 bits and then held within 1 and top: level 5 with a count of 3 and
    // top 6 gives 6, level 2 with a count of -4 gives 1. The message follows the sign of the
    // count, even when the limit leaves the level unchanged.
    const int level = static_cast<int>(std::clamp<int64_t>(was + n, 1, top));
    if(military) c->setMilitaryLevel(level);
    else c->setEconomicLevel(level);
    // The board is needed only for the message; the level has already changed.
    if(!board()) return;
    eEventData ed(0, -1);
    ed.worldCity = c;
    sendEventMessage(board(), static_cast<eEvent>(n > 0 ? increase : decrease), ed);
}

void eEconomicMilitaryChangeEventBase::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    // The count comes before the city in the saved form, and read() keeps to that order.
    eCountEventValue::write(dst);
    eCityEventValue::write(dst);
}

void eEconomicMilitaryChangeEventBase::read(eReadStream& src) {
    eGameEvent::read(src);
    if(src.failed()) return;
    eCountEventValue::read(src);
    eCityEventValue::read(src, board());
}

eMilitaryChangeEvent::eMilitaryChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eEconomicMilitaryChangeEventBase(cityId, sType, branch, board) {}

// Military levels end at 6 and economic ones at 5; the two codes are for a rise and a fall.
void eMilitaryChangeEvent::trigger() { changeLevel(true, 6, 238, 239); }

std::string eMilitaryChangeEvent::longName() const {
    return languageText("military_change_long_name");
}

eEconomicChangeEvent::eEconomicChangeEvent(eCityId cityId, int branch, eGameBoard* board)
    : eEconomicMilitaryChangeEventBase(cityId, sType, branch, board) {}

void eEconomicChangeEvent::trigger() { changeLevel(false, 5, 240, 241); }

std::string eEconomicChangeEvent::longName() const {
    return languageText("economic_change_long_name");
}

eRivalArmyAwayEvent::eRivalArmyAwayEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {}

void eRivalArmyAwayEvent::trigger() {
    eCityEventValue::choose();
    const auto c = city();
    if(!c || !board()) return;
    // One level is lost, but never the last: level 1 would drop to 0 and is held at 1.
    c->setMilitaryLevel(std::clamp(c->militaryLevel() - 1, 1, 6));
    eEventData ed(0, -1);
    ed.worldCity = c;
    sendEventMessage(board(), eEvent::rivalArmyAway, ed);
}

std::string eRivalArmyAwayEvent::longName() const {
    return languageText("rival_army_away_long_name");
}

// The event is passed twice, once as the event and once as its city value, since the helper writes
// the two parts separately.
void eRivalArmyAwayEvent::write(eWriteStream& dst) const { writeWorldCityEvent(*this, *this, dst); }

void eRivalArmyAwayEvent::read(eReadStream& src) { readWorldCityEvent(*this, *this, src); }

namespace {
// Trade with the chosen city stops or resumes; everybody hears of it.
void setWorldTradeShut(eGameEvent& e, eCityEventValue& v, bool shut, eEvent code) {
    // The choice has to come before city() is read. The trade flag is set even without a board,
    // which only the message needs.
    v.choose();
    const auto c = v.city();
    if(!c) return;
    c->setTradeShutDown(shut);
    if(!e.board()) return;
    eEventData ed(0, -1);
    ed.worldCity = c;
    sendEventMessage(e.board(), code, ed);
}
}

eTradeShutDownEvent::eTradeShutDownEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {}

void eTradeShutDownEvent::trigger() {
    setWorldTradeShut(*this, *this, true, eEvent::tradeShutsDown);
}

std::string eTradeShutDownEvent::longName() const { return gameText(35, 2); }

void eTradeShutDownEvent::write(eWriteStream& dst) const { writeWorldCityEvent(*this, *this, dst); }

void eTradeShutDownEvent::read(eReadStream& src) { readWorldCityEvent(*this, *this, src); }

eTradeOpenUpEvent::eTradeOpenUpEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), eCityEventValue(board) {}

void eTradeOpenUpEvent::trigger() {
    // Differs from the shut-down only in the flag and the code, so trade that is already open is
    // simply set open again and still announced.
    setWorldTradeShut(*this, *this, false, eEvent::tradeOpensUp);
}

std::string eTradeOpenUpEvent::longName() const { return gameText(35, 3); }

void eTradeOpenUpEvent::write(eWriteStream& dst) const { writeWorldCityEvent(*this, *this, dst); }

// The layout is the same as for the shut-down: the base's part, then the city.
void eTradeOpenUpEvent::read(eReadStream& src) { readWorldCityEvent(*this, *this, src); }
