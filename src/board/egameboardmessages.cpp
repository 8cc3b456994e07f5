// The board's dealings between the player's cities and the world: tribute,
// gifts both ways, requests for goods and aid, forces sent abroad and
// called back, heroes' halls and slain monsters.

#include <algorithm>
#include <map>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/etexthelpers.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/efightingaction.h"
#include "characters/echaracter.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/eeventtrigger.h"
#include "events/egifttoevent.h"
#include "events/emonsterinvasioneventbase.h"
#include "events/epaytributeevent.h"
#include "events/erequestaidevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "text/eeventmessages.h"

namespace {
// Makes an event of the city dated `days` after today, with its warnings,
// period 0 and one repeat, and appends it to the city's root events.
template <typename T>
std::shared_ptr<T> messagesScheduleEvent(eGameBoard& board, eBoardCity& city, int days) {
    auto e = makeSelfRef<T>(city.id(), 0, &board);
    // A copy of the date, so adding days does not move the board's own calendar.
    eDate date = board.date();
    date.addDays(days);
    e->setDate(date);
    e->scheduleWarnings();
    e->setPeriod(0, 0);
    e->setRepeats(1);
    // The event joins the list before the caller has filled it in. The caller's later setters
    // still reach it, since list and caller share one object.
    city.rootEvents().push_back(e);
    return e;
}

// Sends the code to the event handler when one is installed.
void messagesSend(const eGameBoard& board, eEvent code, eEventData& ed) {
    // Without a handler the message is dropped, and with it the choices held in the record.
    if(const auto& handler = board.eventHandler()) handler(code, ed);
}

// The record of a message to the player about a world city's goods.
eEventData messagesPlayerRecord(int playerId, const std::shared_ptr<eWorldCity>& worldCity,
                                eResourceType resource, int amount) {
    eEventData ed(2, -1, playerId);
    ed.worldCity = worldCity;
    ed.resourceType = resource;
    ed.amount = amount;
    return ed;
}
}

// The first home city in the world's order, or -1 without a world or a home city. Callers pass the
// result straight to boardCity and stop when that gives null.
eCityId eGameBoard::homeCityId() const {
    if(!mWorldBoard) return -1;
    for(const auto& wc : mWorldBoard->cities()) {
        if(wc && wc->isHome()) return wc->cityId();
    }
    return -1;
}

// The gift is always dated 180 days ahead and goes to the home city; nothing is scheduled when
// that city is not on the board.
void eGameBoard::scheduleGiftFrom(const std::shared_ptr<eWorldCity>& worldCity,
                                  eResourceType resource, int amount) {
    eBoardCity* const home = boardCity(homeCityId());
    if(!home) return;
    const auto e = messagesScheduleEvent<eGiftFromEvent>(*this, *home, 180);
    e->setCity(worldCity);
    e->setOffer(resource, amount);
}

// Asking costs goodwill at once, while the request itself is an event 90 days away. An unknown
// city returns before any attitude changes.
void eGameBoard::makeRequest(const std::shared_ptr<eWorldCity>& worldCity,
                             eResourceType resource, eCityId cityId) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    const int player = playerOfCity(this, cityId);
    if(mWorldBoard) {
        for(const auto& wc : mWorldBoard->cities()) {
            if(wc && !wc->isHome()) wc->changeAttitude(-10, player);
        }
    }
    // This comes on top of the loop above: a foreign city in the world's list that is asked loses
    // 20 in all, the others 10 each.
    if(worldCity) worldCity->changeAttitude(-10, player);
    const auto e = messagesScheduleEvent<eMakeRequestEvent>(*this, *city, 90);
    e->setCity(worldCity);
    // The request is for two units of the good, so a unit size of 100 asks for 200.
    e->setOffer(resource, 2 * resourceUnitSize(resource));
}

void eGameBoard::requestAid(const std::shared_ptr<eWorldCity>& worldCity, eCityId cityId) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    const auto e = messagesScheduleEvent<eRequestAidEvent>(*this, *city, 30);
    e->setAidingCity(worldCity);
}

// False means that nothing was taken and nothing scheduled. On success the goods leave the stores
// now, and the gift event follows in 90 days.
bool eGameBoard::giftTo(const std::shared_ptr<eWorldCity>& worldCity, eResourceType resource,
                        int amount, eCityId cityId) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return false;
    // A gift of exactly the whole stock passes; the check must precede the taking, or a refused
    // gift would still cost goods.
    if(city->resourceCount(resource) < amount) return false;
    city->takeResource(resource, amount);
    const auto e = messagesScheduleEvent<eGiftToEvent>(*this, *city, 90);
    e->initialize(worldCity, resource, amount);
    return true;
}

// Judges a gift on arrival: refuses it if the city already has plenty of that good, otherwise
// sends the fitting message, raises the attitude towards the player and adds the amount to what
// the city has received.
void eGameBoard::giftReceivedBy(const std::shared_ptr<eWorldCity>& worldCity,
                                eResourceType resource, int amount, int playerId) {
    if(!worldCity) return;
    const int u = resourceUnitSize(resource);
    const bool drachmas = resource == eResourceType::drachmas;
    auto& received = worldCity->received();
    eEventData ed = messagesPlayerRecord(playerId, worldCity, resource, amount);
    if(!drachmas) {
        const auto it = received.find(resource);
        // Only earlier gifts count, not the size of this one. With a unit of 100, a city that has
        // received 299 accepts any further amount, and one at 300 refuses. Drachmas skip this
        // test.
        if(it != received.end() && it->second >= 3 * u) {
            messagesSend(*this, eEvent::giftReceivedRefused, ed);
            return;
        }
    }
    // Only whole units earn goodwill: 250 at a unit size of 100 is 2 units, worth 6 when the city
    // buys the good and 3 when it does not. The guard avoids dividing by zero.
    const int units = u > 0 ? amount / u : 0;
    eEvent code;
    double gain;
    if(drachmas) {
        code = eEvent::giftReceivedMoney;
        gain = 3. * units;
    } else if(worldCity->buys(resource)) {
        code = eEvent::giftReceivedNeeds;
        gain = 3. * units;
    } else if(worldCity->sells(resource)) {
        code = eEvent::giftReceivedProduces;
        gain = 1.5 * units;
    } else {
        code = eEvent::giftReceivedDoesntNeed;
        gain = 1.5 * units;
    }
    messagesSend(*this, code, ed);
    worldCity->changeAttitude(gain, playerId);
    // The total that the refusal test reads next time. A good not yet received starts at 0, and
    // the clamped sum keeps large gifts from overflowing.
    received[resource] = clampedAdd(received[resource], amount);
}

// Offers the tribute and changes no stock itself. The record carries callbacks, and whichever one
// the player picks does the work later, so they capture their values by copy.
void eGameBoard::receiveTribute(int playerId, const std::shared_ptr<eWorldCity>& worldCity,
                                bool allowPostpone) {
    if(!worldCity) return;
    const eResourceType r = worldCity->tributeType();
    const int n = worldCity->tributeCount();
    eEventData ed = messagesPlayerRecord(playerId, worldCity, r, n);
    // Shown as goods granted: accept (into the city chosen), postpone,
    // refuse.
    ed.boxKind = 2;
    if(r == eResourceType::drachmas) {
        // Money belongs to the player rather than a city, so there is one accept choice and the
        // per-city maps stay empty.
        ed.firstChoice = [this, playerId, n]() { addPlayerDrachmas(playerId, n, 4); };
    } else {
        for(const eCityId id : cityIdsOfPlayer(playerId)) {
            eBoardCity* const city = boardCity(id);
            if(!city) continue;
            // Each city of the player on the board gets its free space, name and own accept action
            // under the same id, so the three maps must be filled together.
            ed.cityCounts[id] = city->spaceForResource(r);
            ed.cityNames[id] = mWorldBoard ? mWorldBoard->cityName(id) : std::string();
            ed.cityChoices[id] = [this, id, r, n, playerId, worldCity]() {
                // Looked up again because the city may be gone by the time the player chooses.
                eBoardCity* const c = boardCity(id);
                if(!c) return;
                const int stored = c->addResource(r, n);
                // A full delivery ends quietly. If a tribute of 500 finds room for 300, a second
                // message reports the 300 stored.
                if(stored >= n) return;
                eEventData accepted = messagesPlayerRecord(playerId, worldCity, r, stored);
                messagesSend(*this, eEvent::tributePaidAccepted, accepted);
            };
        }
    }
    if(allowPostpone) {
        ed.secondChoice = [this, playerId, worldCity, r, n]() {
            eEventData postponed = messagesPlayerRecord(playerId, worldCity, r, n);
            messagesSend(*this, eEvent::tributePaidPostponed, postponed);
            // The postponed message has already gone out at this point; without a home city on the
            // board no new payment event follows it.
            eBoardCity* const home = boardCity(homeCityId());
            if(!home) return;
            const auto e = messagesScheduleEvent<ePayTributeEvent>(*this, *home, 31);
            e->setWorldCity(worldCity);
        };
    }
    // Refusing only sends a message; no attitude changes here.
    ed.thirdChoice = [this, playerId, worldCity, r, n]() {
        eEventData refused = messagesPlayerRecord(playerId, worldCity, r, n);
        messagesSend(*this, eEvent::tributePaidRefused, refused);
    };
    messagesSend(*this, eEvent::tributePaidGranted, ed);
}

void eGameBoard::sendForcesAbroad(const eEnlistedForces& forces) {
    // Copies: a banner that goes abroad may leave its city's lists.
    const auto banners = forces.banners;
    for(const auto& b : banners) {
        if(b) b->goAbroad();
    }
    for(const auto& [cityId, heroType] : forces.heroes) {
        eBoardCity* const city = boardCity(cityId);
        if(!city) continue;
        for(eBuilding* const h : city->herosHalls()) {
            auto* const hall = dynamic_cast<eHerosHall*>(h);
            // Halls of other heroes are passed over, and the break below sends one hero for each
            // enlisted entry.
            if(!hall || hall->heroType() != heroType) continue;
            hall->sendHeroOnQuest();
            break;
        }
    }
    for(const auto& ally : forces.allies) {
        if(ally) ally->setArmyAway(true);
    }
}

void eGameBoard::recallSelectedForces() {
    // A copy, so the loop stays valid if going home changes the selection.
    const auto characters = mSelectedCharacters;
    for(eCharacter* const c : characters) {
        // A character without an action, or with one that is no fighting action, is left alone.
        auto* const fighting = dynamic_cast<eFightingAction*>(c->action().get());
        if(fighting) fighting->goHome();
    }
    const auto selected = mSelectedBanners;
    std::map<eCityId, std::vector<std::shared_ptr<eSoldierBanner>>> groups;
    for(eSoldierBanner* const b : selected) {
        // Held while it goes home: it may leave its city's lists.
        std::shared_ptr<eSoldierBanner> held;
        if(eBoardCity* const city = boardCity(b->cityId())) {
            for(const auto& sb : city->banners()) {
                if(sb.get() == b) held = sb;
            }
        }
        // Read before going home: a banner reinforcing another city leaves
        // the selection as it goes, and would otherwise never come back.
        const bool returning = b->isAbroad() && b->isSelected();
        b->goHome();
        // If the banner was not found in its city's list, held is empty here; such entries are
        // filtered out below.
        if(returning) groups[b->cityId()].push_back(held);
    }
    const int days = eNumbers::reinforcements_travel_time_i;
    for(const auto& [cityId, banners] : groups) {
        eBoardCity* const city = boardCity(cityId);
        if(!city) continue;
        eEnlistedForces forces;
        for(const auto& b : banners) {
            if(b) forces.banners.push_back(b);
        }
        // A group can consist of empty entries alone, and the first banner is read just below.
        if(forces.banners.empty()) continue;
        std::shared_ptr<eWorldCity> from;
        if(mWorldBoard) from = mWorldBoard->city(forces.banners.front()->abroadIndex());
        const auto e = messagesScheduleEvent<eArmyReturnEvent>(*this, *city, days);
        // Replaces the zero period the helper set with the travel time. Each city gets one return
        // event for its whole group, dated that same number of days ahead.
        e->setPeriod(days, days);
        e->setForcesAndCity(e->date(), forces, from);
    }
}

void eGameBoard::allowHerosHall(eCityId cityId, eHeroType heroType, const eGameEvent* reason) {
    allowHerosHall(cityId, heroType, reason ? reason->name() : std::string());
}

void eGameBoard::allowHerosHall(eCityId cityId, eHeroType heroType, const std::string& reason) {
    // The hall is allowed before the messages are looked up, so a hero without messages still gets
    // the building.
    allowBuilding(cityId, hallTypeFromHeroType(heroType), -1);
    eHeroMessages* const messages = eEventMessages::heroMessages(heroType);
    if(!messages) return;
    // A copy, because the placeholder is replaced in its text and the shared message must keep it
    // for next time.
    eMessageType message = messages->hallAvailable;
    const std::string text = !reason.empty() ? reason : messages->hallAvailableNoReason;
    replaceAll(message.text, "[reason_phrase]", text);
    eEventData ed(1, cityId);
    mMessageHandler(ed, message);
}

// Settles the invasion event waiting under this monster type, if there is one, and then records
// the kill for the city's owner in either case.
void eGameBoard::monsterSlain(eCityId cityId, eMonsterType monsterType) {
    const int type = static_cast<int>(monsterType);
    if(eBoardCity* const city = boardCity(cityId)) {
        auto& keyed = city->keyedEvents();
        const auto it = keyed.find(type);
        if(it != keyed.end()) {
            // The pointer is taken out before erasing, which invalidates the iterator. The entry
            // is gone before the trigger fires, so one slaying cannot settle the same entry twice.
            eGameEvent* const event = it->second;
            keyed.erase(it);
            if(auto* const m = dynamic_cast<eMonsterInvasionEventBase*>(event)) {
                m->addKilledMonster(type);
                const eMonsterMessages* const messages =
                    eEventMessages::monsterMessages(monsterType);
                const std::string name = messages ? messages->slainReason : std::string();
                if(m->killedTrigger()) m->killedTrigger()->fire(m, mDate, name);
            }
        }
    }
    if(eBoardPlayer* const owner = boardPlayer(playerOfCity(this, cityId))) {
        // Added for every slaying, so a type killed twice is listed twice.
        owner->slainMonsters().push_back(type);
    }
}
