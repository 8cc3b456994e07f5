/*
 * Takes an invasion of a city from its plan to its outcome. plan, or trigger when there was no
 * plan, chooses the invasion point and the attacking city and, for a point on water, looks for a
 * place to land. trigger then splits the army into troop kinds and either lets the active player
 * choose between surrender, bribe and battle or goes straight to fight, which creates a handler
 * for the soldiers. invasionSucceeded and invasionRepelled settle messages, rewards and the army's
 * return, and the first also who holds the city.
 */
#include "events/einvasionevent.h"

#include <algorithm>
#include <cmath>

#include "board/egameboard.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "campaign/eworldcity.h"
#include "events/earmyeventbase.h"
#include "events/einvasionwarning.h"
#include "text/egametexts.h"

#include <limits>

#include "app/enumbers.h"
#include "audio/emusic.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eeventdata.h"
#include "board/eintmath.h"
#include "board/epathfinder.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/ebuildingtype.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldboard.h"
#include "events/eeventactions.h"

eInvasionEvent::eInvasionEvent(eCityId cityId, int branch, eGameBoard* board)
    : eGameEvent(cityId, sType, branch, board), ePointEventValue(2, cityId, board),
      eCityEventValue(board), eCountEventValue(8, 16, 16) {
    // The attacker is on another team: two teams that differ, one of them
    // the -2 side or neither the -1 side.
    setCityPredicate([board, cityId](eWorldCity& c) {
        // Without a board there are no teams to compare, so no city qualifies as attacker.
        if(!board) return false;
        const int t1 = board->teamOfCity(cityId);
        const int t2 = board->teamOfCity(c.cityId());
        // Teams 1 and 2 may fight, as may -2 and -1; 1 and 1 may not, nor may -1 and 1.
        return t1 != t2 && (t1 == -2 || t2 == -2 || (t1 != -1 && t2 != -1));
    });
}

// The board's list holds plain pointers, so the event has to leave it before it is gone.
eInvasionEvent::~eInvasionEvent() { removeFromBoardList(); }

void eInvasionEvent::postCreate() {
    eGameEvent::postCreate();
    // Kept so that setWarningMonths can pass a later change on to this warning.
    mFirstWarning = addInvasionWarnings<eInvasionWarning>(*this);
}

void eInvasionEvent::trigger() {
    eGameBoard* const b = board();
    if(!b) return;
    // A planned invasion keeps the point, city and landing tiles found by plan; choosing again
    // here could move it away from what was planned. The order matters, as the landing search
    // starts from the chosen point.
    if(!mPlanned) {
        ePointEventValue::choose();
        eCityEventValue::choose();
        planLanding();
    }
    // Unlike the point and the city, the count is chosen at the trigger even when the invasion was
    // planned.
    eCountEventValue::choose();
    removeFromBoardList();
    eTile* const pointTile = invasionPointTile();
    // With no attacker or no point there is no battle, and an army sent for it is ordered home.
    if(!city() || !pointTile) {
        if(eArmyEventBase* const a = armyEvent()) a->planReturn(eNumbers::army_travel_time_i);
        return;
    }
    mPlanned = false;
    // Must precede fight, which hands these three numbers to the handler when the attacker has no
    // city on the board.
    splitArmyByNationality(city().get(), foreignArmySize(), mInfantry, mCavalry, mRanged);

    const int cost = bribeCost();
    const int defender = playerOfCity(b, cityId());
    const int treasury = b->playerDrachmas(defender);
    const eWorldBoard* const world = worldBoard();
    if(world && defender == world->activePlayerId()) {
        eEventData ed(1, cityId());
        ed.boxKind = 1;
        ed.worldCity = city();
        ed.bribeAmount = cost;
        ed.reason = name();
        ed.tile = pointTile;
        ed.firstChoice = weakEventAction(this, [](eInvasionEvent& e) { e.surrender(); });
        // The second choice is left unset when the treasury falls short: with a cost of 900 it is
        // offered at 900 drachmas but not at 899.
        if(treasury >= cost) {
            ed.secondChoice = weakEventAction(this, [](eInvasionEvent& e) { e.payBribe(); });
        }
        ed.thirdChoice = weakEventAction(this, [](eInvasionEvent& e) { e.fight(); });
        sendEventMessage(b, eEvent::invasionAttack, ed);
        if(eMusic::sInstance) eMusic::sInstance->playBattleMusic();
    } else {
        // A defender other than the active player is not asked and gets the battle at once.
        fight();
    }
}

// Without an attacking city the event is neither listed nor marked as planned, so trigger will
// make the choices itself.
void eInvasionEvent::plan() {
    eGameBoard* const b = board();
    if(!b) return;
    ePointEventValue::choose();
    eCityEventValue::choose();
    if(!city()) return;
    planLanding();
    addToBoardList();
    mPlannedOn = b->date();
    mPlanned = true;
}

// Looks for two tiles: mLandingTile, the marked water tile the boats can reach from the invasion
// point, and mDisembarkTile, walkable ground near it. Both are cleared first, so a point on land
// or a failed search leaves null and not the tiles of an earlier plan.
void eInvasionEvent::planLanding() {
    mLandingTile = nullptr;
    mDisembarkTile = nullptr;
    eGameBoard* const b = board();
    eTile* const start = invasionPointTile();
    if(!b || !start || start->terrain() != eTerrain::water) return;
    const eBoardCity* const c = b->boardCity(cityId());
    // The search stays within the invaded city's bounds, or covers the whole board when there is
    // no such board city.
    const SDL_Rect bounds = c ? c->bounds() : SDL_Rect{0, 0, b->width(), b->height()};
    // The disembark markers, by tile: the search asks about many tiles.
    std::vector<const eTileBase*> markers;
    for(const eBanner* const m : b->banners()) {
        if(m && m->type() == 9 && m->tile()) markers.push_back(m->tile());
    }
    if(markers.empty()) return;
    // The binary search below needs a sorted list; the order of the pointers has no other meaning.
    std::sort(markers.begin(), markers.end());
    ePathFinder finder([](eTileBase* t) { return t->terrain() == eTerrain::water; },
                       [&markers](eTileBase* t) {
                           return std::binary_search(markers.begin(), markers.end(), t);
                       });
    if(!finder.findPath(bounds, start, 1000, true, b->width(), b->height())) return;
    mLandingTile = tileAtXY(b, finder.endX(), finder.endY());
    if(!mLandingTile) return;
    const int lx = mLandingTile->x();
    const int ly = mLandingTile->y();
    // The rings grow outwards from the landing tile itself at 0, so a tile in a nearer ring wins.
    // If none of the rings up to 8 has walkable ground off a bridge, mDisembarkTile stays null.
    for(int r = 0; r <= 8 && !mDisembarkTile; r++) {
        iterateSquareRing(r, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(b, lx + dx, ly + dy);
            if(!t || t->isBridge() || !t->isWalkable()) return false;
            mDisembarkTile = t;
            return true;
        });
    }
}

// A set count is used as it stands. Otherwise the army is two thirds of the city's strength, but
// at least 12: strength 30 gives 20, strength 15 would give 10 and becomes 12, and so does a
// missing city. The doubling is done in 64 bits so that a large strength does not overflow.
int eInvasionEvent::foreignArmySize() const {
    if(mUseCount) return count();
    const int strength = city() ? city()->armyStrength() : 0;
    return std::max(12, static_cast<int>((2 * static_cast<int64_t>(strength)) / 3));
}

int eInvasionEvent::bribeCost() const {
    eGameBoard* const b = board();
    // The clamp keeps the difficulty a valid index into the two price tables of five entries.
    const int difficulty =
        b ? std::clamp(static_cast<int>(b->playerDifficulty(playerOfCity(b, cityId()))), 0, 4)
          : 0;
    // The price of a footman (infantry and ranged) and of a horseman.
    static constexpr int sFoot[5] = {25, 75, 100, 125, 175};
    // A horseman costs twice as much as a footman at each difficulty. At difficulty 2, ten footmen
    // and four horsemen come to 1000 + 800 = 1800.
    static constexpr int sHorse[5] = {50, 150, 200, 250, 350};
    int infantry = 0;
    int cavalry = 0;
    int ranged = 0;
    if(armyEvent()) {
        for(const auto& banner : mForces.banners) {
            if(!banner) continue;
            // Types 0, 3 and 4 count as infantry, 1 as cavalry and 2 as ranged; a banner of
            // another type adds nothing to the price.
            switch(static_cast<int>(banner->type())) {
            case 0:
            case 3:
            case 4: infantry = clampedAdd(infantry, banner->count()); break;
            case 1: cavalry = clampedAdd(cavalry, banner->count()); break;
            case 2: ranged = clampedAdd(ranged, banner->count()); break;
            default: break;
            }
        }
        for(const auto& ally : mForces.allies) {
            if(!ally) continue;
            int i = 0;
            int c = 0;
            int r = 0;
            // An ally follows the same rule as foreignArmySize without a set count: strength 60
            // counts as 40 soldiers, and a weak ally still counts as 12.
            const int n = std::max(12, static_cast<int>((2 * static_cast<int64_t>(
                                                         ally->armyStrength())) / 3));
            splitArmyByNationality(ally.get(), n, i, c, r);
            infantry = clampedAdd(infantry, i);
            cavalry = clampedAdd(cavalry, c);
            ranged = clampedAdd(ranged, r);
        }
    } else {
        splitArmyByNationality(city().get(), count(), infantry, cavalry, ranged);
    }
    const int64_t cost = static_cast<int64_t>(infantry + ranged) * sFoot[difficulty] +
                         static_cast<int64_t>(cavalry) * sHorse[difficulty];
    return static_cast<int>(std::min<int64_t>(cost, std::numeric_limits<int>::max()));
}

// Picks one of four ways to start the handler, by sea or land and by whether the attacker has a
// city on the board. An attacker with a board city brings mForces and its army event; a foreign
// one brings the numbers from the split made in trigger.
void eInvasionEvent::fight() {
    eGameBoard* const b = board();
    if(!b) return;
    eTile* const pointTile = invasionPointTile();
    if(!pointTile) return;
    const auto& attacker = city();
    eBoardCity* const attackingCity = attacker ? b->boardCity(attacker->cityId()) : nullptr;
    eArmyEventBase* const army = armyEvent();
    eInvasionHandler* handler = nullptr;
    if(pointTile->terrain() == eTerrain::water) {
        // An invasion by sea needs both tiles from planLanding; if either is null, no handler is
        // created.
        if(!mLandingTile || !mDisembarkTile) return;
        handler = new eInvasionHandler(b, cityId(), attacker, this);
        // The handler's boats sail to its disembark tile, this event's
        // landing tile on the water, and put the soldiers ashore at its
        // landing tile, this event's disembark tile.
        if(attackingCity) {
            handler->initializeSeaInvasion(pointTile, mLandingTile, mDisembarkTile, mForces, army);
        } else {
            handler->initializeForeignSeaInvasion(pointTile, mLandingTile, mDisembarkTile,
                                                  mInfantry, mCavalry, mRanged);
        }
    } else {
        handler = new eInvasionHandler(b, cityId(), attacker, this);
        if(attackingCity) {
            handler->initializeLandInvasion(pointTile, mForces, army);
        } else {
            handler->initializeForeignLandInvasion(pointTile, mInfantry, mCavalry, mRanged);
        }
    }
    const eWorldBoard* const world = worldBoard();
    if(attacker && world && playerOfCity(b, attacker->cityId()) == world->activePlayerId()) {
        eEventData ed(1, attacker->cityId());
        // Points the attacking player's view at the handler's tile, or at the invasion point while
        // the handler has none.
        ed.tile = handler->tile() ? handler->tile() : pointTile;
        sendEventMessage(b, eEvent::invasionView, ed);
    }
}

// Giving up has the same result as losing the battle, but no handler is created and no soldiers
// appear.
void eInvasionEvent::surrender() {
    if(board()) board()->updateMusicMode();
    invasionSucceeded();
}

// The price is worked out again here, not kept from the message. One sum is added to the
// attacker's player and taken from the defender's, and the army, if there is one, goes home
// without a battle.
void eInvasionEvent::payBribe() {
    eGameBoard* const b = board();
    if(!b) return;
    const int cost = bribeCost();
    const int attackerPlayer = city() ? playerOfCity(b, city()->cityId()) : -1;
    b->addPlayerDrachmas(attackerPlayer, cost, 4);
    b->addPlayerDrachmas(playerOfCity(b, cityId()), -cost, 9);
    eEventData ed(1, cityId());
    ed.worldCity = city();
    sendEventMessage(b, eEvent::invasionBribed, ed);
    b->updateMusicMode();
    if(eArmyEventBase* const a = armyEvent()) a->planReturn(eNumbers::army_travel_time_i);
}

std::string eInvasionEvent::longName() const { return gameText(156, 2); }

void eInvasionEvent::setWarningMonths(int months) {
    eGameEvent::setWarningMonths(months);
    if(mFirstWarning) mFirstWarning->setMonths(months);
}

void eInvasionEvent::write(eWriteStream& dst) const {
    eGameEvent::write(dst);
    ePointEventValue::write(dst);
    eCityEventValue::write(dst);
    eCountEventValue::write(dst);
    dst.writeBool(mUseCount);
    dst.writeInt(mRequestingPlayer);
    const eArmyEventBase* const a = armyEvent();
    // The army event is saved by its id, with -1 for none. The split troop numbers are not saved,
    // since trigger works them out again.
    dst.writeInt(a ? a->ioId() : -1);
    mForces.write(dst);
    dst.writeBool(mPlanned);
    dst.writeInt(mPlannedOn.day);
    dst.writeInt(mPlannedOn.month);
    dst.writeInt(mPlannedOn.year);
}

void eInvasionEvent::read(eReadStream& src) {
    eGameEvent::read(src);
    ePointEventValue::read(src);
    eCityEventValue::read(src, board());
    eCountEventValue::read(src);
    // The fight makes that many soldiers: no more than an invasion brings.
    checkEventCounts(src, *this, "invasion army size", sMaxInvasionArmy);
    src.readBool(mUseCount);
    readEventInt(src, mRequestingPlayer, -1, sMaxEventCount, "invasion requesting player");
    src.readGameEventRef(board(), [this](eGameEvent* e) {
        // The cast leaves the invasion without an army event when the reference leads to an event
        // of another class.
        setArmyEvent(dynamic_cast<eArmyEventBase*>(e));
    });
    mForces.read(board(), src);
    src.readBool(mPlanned);
    int day = 1;
    int month = 0;
    int year = 0;
    readEventInt(src, day, 1, 31, "invasion planned day");
    // Months run from 0 to 11 while days start at 1.
    readEventInt(src, month, 0, 11, "invasion planned month");
    src.readInt(year);
    // The date is gathered in locals, so after a failed read mPlannedOn keeps its old value and
    // the event does not join the board's list.
    if(src.failed()) return;
    mPlannedOn = eDate(day, month, year);
    // The landing tiles are found again once the board is whole
    // (restoreEventListsAfterLoad).
    if(mPlanned) addToBoardList();
}

// The event outlives its last date while a handler is still attached, because the handler reports
// back to it.
bool eInvasionEvent::finished() const {
    return mHandlers.empty() && eGameEvent::finished();
}

// plan and read both call this, so the search prevents a double entry. removeFromBoardList takes
// out one entry, and a second would be left pointing at a destroyed event.
void eInvasionEvent::addToBoardList() {
    if(!board()) return;
    auto& list = board()->invasionEvents();
    if(std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
}

void eInvasionEvent::removeFromBoardList() {
    if(!board()) return;
    eraseFirst(board()->invasionEvents(), this);
}

eTile* eInvasionEvent::invasionPointTile() const {
    if(!board()) return nullptr;
    return board()->invasionPointTile(cityId(), pointId());
}

// A handler is listed once, so that a single removeHandler call clears it; a leftover entry would
// keep finished() false.
void eInvasionEvent::addHandler(eInvasionHandler* handler) {
    if(!handler) return;
    if(std::find(mHandlers.begin(), mHandlers.end(), handler) != mHandlers.end()) return;
    mHandlers.push_back(handler);
}

void eInvasionEvent::removeHandler(eInvasionHandler* handler) {
    eraseFirst(mHandlers, handler);
}

void eInvasionEvent::setArmyEvent(eArmyEventBase* event) { mArmyEvent = event; }

bool eInvasionEvent::nearestInvader(int x, int y, int& outX, int& outY) const {
    // The nearest soldier of each banner, of each handler, then over the
    // handlers: with ties going to the later one at every level, this is
    // the last of the nearest soldiers in list order.
    int best = 99999;
    const eTile* bestTile = nullptr;
    for(const eInvasionHandler* const h : mHandlers) {
        for(const auto& banner : h->banners()) {
            if(!banner) continue;
            for(const auto& s : banner->soldiers()) {
                const eSoldier* const soldier = s.get();
                const eTile* const t = soldier ? soldier->tile() : nullptr;
                if(!t) continue;
                const double dx = t->x() - x;
                const double dy = t->y() - y;
                // The distance is cut to a whole number, so ties are common: a soldier one tile
                // off diagonally (1.41) is as near as one straight beside (1).
                const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
                if(d > best) continue;
                best = d;
                bestTile = t;
            }
        }
    }
    // With no soldier standing on a tile, outX and outY are left untouched.
    if(!bestTile) return false;
    outX = bestTile->x();
    outY = bestTile->y();
    return true;
}

// The city can go to one of two winners: the player who asked for the strike, or the attacker's
// player if the attacker has a city on the board. A foreign attacker acting for itself becomes a
// yearly requester and takes nothing else here.
void eInvasionEvent::invasionSucceeded() {
    eGameBoard* const b = board();
    if(!b) return;
    const auto& attacker = city();
    const std::shared_ptr<eWorldCity> invaded = worldBoard() ? worldBoard()->city(cityId()) : nullptr;
    b->addYearlyRequester(cityId(), attacker);
    eEventData ed(1, cityId());
    ed.worldCity = attacker;
    sendEventMessage(b, eEvent::invasionDefeat, ed);
    const eWorldBoard* const world = worldBoard();
    // Without a world board this is -1 and invaded is null, so no city is made a vassal below.
    const int human = world ? world->activePlayerId() : -1;
    const bool home = b->homeCityId() == cityId();
    // A requested strike is settled here in full: the requester gets the message and the city, and
    // the return skips the attacker's own reward.
    if(mRequestingPlayer != -1) {
        eEventData sd(2, -1, mRequestingPlayer);
        sd.worldCity = attacker;
        sd.rivalCity = invaded;
        sendEventMessage(b, eEvent::strikeSuccessful, sd);
        if(mRequestingPlayer == human && invaded) {
            invaded->setRelationship(eWorldCityRelationship::vassal);
        }
        if(!home) b->setCityPlayer(cityId(), mRequestingPlayer);
        return;
    }
    if(!attacker || !b->boardCity(attacker->cityId())) return;
    const int q = playerOfCity(b, attacker->cityId());
    eEventData qd(2, -1, q);
    qd.worldCity = invaded;
    sendEventMessage(b, eEvent::cityConqueredByPlayer, qd);
    b->allowBuilding(attacker->cityId(), eBuildingType::commemorative, 4);
    if(q == human && invaded) invaded->setRelationship(eWorldCityRelationship::vassal);
    // The home city does not change hands, even when it falls.
    if(!home) b->setCityPlayer(cityId(), q);
    if(eArmyEventBase* const a = armyEvent()) a->planReturn(eNumbers::army_travel_time_i);
}

void eInvasionEvent::invasionRepelled() {
    eGameBoard* const b = board();
    if(!b) return;
    const auto& attacker = city();
    const std::shared_ptr<eWorldCity> invaded = worldBoard() ? worldBoard()->city(cityId()) : nullptr;
    eEventData ed(1, cityId());
    ed.worldCity = attacker;
    // An odd random number also allows a commemorative building and sends the message that goes
    // with it; an even one sends the plain message.
    if(randomInt() % 2 == 1) {
        b->allowBuilding(cityId(), eBuildingType::commemorative, 1);
        sendEventMessage(b, eEvent::invasionRepelledMonument, ed);
    } else {
        sendEventMessage(b, eEvent::invasionRepelled, ed);
    }
    // For a requested strike the requester hears of the failure, and the attacker's message and
    // the army's losses below are skipped.
    if(mRequestingPlayer != -1) {
        eEventData sd(2, -1, mRequestingPlayer);
        sd.worldCity = attacker;
        sd.rivalCity = invaded;
        sendEventMessage(b, eEvent::strikeUnsuccessful, sd);
        return;
    }
    if(!attacker || !b->boardCity(attacker->cityId())) return;
    eEventData ad(1, attacker->cityId());
    ad.worldCity = invaded;
    sendEventMessage(b, eEvent::playerConquestFails, ad);
    if(eArmyEventBase* const a = armyEvent()) {
        // The losses come before planReturn, so the army that is sent home has already taken them.
        a->forces().applyCasualties(1.);
        a->planReturn(eNumbers::army_travel_time_i);
    }
}
