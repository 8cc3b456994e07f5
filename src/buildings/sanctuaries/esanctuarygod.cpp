// The sanctuary's god: its call, its help and its attacks on other cities.

#include <algorithm>
#include <cstdint>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/egodhelpactions.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/gods/egod.h"
#include "events/earmyeventbase.h"
#include "events/egameevent.h"
#include "events/egodevents.h"

// The table is indexed by the god's value, so its entries must stay in eGodType order. The range
// test comes before the lookup: 2 gives the Ares action, while 14 or -1 gives Aphrodite's.
eActionTypeId godHelpActionType(eGodType god) {
    using T = eActionTypeId;
    static const T actions[14] = {
        T::aphroditeHelpAction, T::apolloHelpAction,  T::aresHelpAction,
        T::artemisHelpAction,   T::athenaHelpAction,  T::atlasHelpAction,
        T::demeterHelpAction,   T::dionysusHelpAction, T::hadesHelpAction,
        T::hephaestusHelpAction, T::heraHelpAction,   T::hermesHelpAction,
        T::koralithHelpAction,  T::teskHelpAction};
    const int g = static_cast<int>(god);
    return g >= 0 && g < 14 ? actions[g] : T::aphroditeHelpAction;
}

namespace {
// The searches for a road tile run at most this often for a god that found
// none.
constexpr int sSpawnSearchPeriod = 1000;
}

// Both timers compare against thresholds with the carried-over state of earlier calls, so steps of
// different length give the same pace over time.
void eSanctuary::timeChanged(int ms) {
    mTimeSinceHelp = clampedAdd(mTimeSinceHelp, ms);
    eMonument::timeChanged(ms);
    // The countdown stands still while a god is held or away. The 5,000 ms set by summonGod
    // therefore start to run only once mGod is empty again.
    if(!mGod.get() && !mGodAway && mCompleted) {
        mArrivalCountdown = clampedAdd(mArrivalCountdown, -ms);
        mSpawnSearchWait -= ms;
        if(mArrivalCountdown <= 0 && mSpawnSearchWait <= 0) {
            summonGod();
            // A failed summonGod leaves the countdown at or below zero. Without this wait the tile
            // search would run again on every call.
            if(!mGod.get()) mSpawnSearchWait = sSpawnSearchPeriod;
        }
    }
    if(mHelpPending) {
        mRetryTime = clampedAdd(mRetryTime, ms);
        // The surplus is carried over: 990 + 50 gives 1040, one retry, and 40 left. One call makes
        // at most one retry, however large ms is.
        if(mRetryTime > 1000) {
            mRetryTime -= 1000;
            // askForHelp does not test this flag itself. While the god is away the request stays
            // pending and is tried again after its return.
            if(!mGodAway) {
                int reason = 0;
                askForHelp(reason);
            }
        }
    }
}

// The new god gets its city and role but no action; summonGod and askForHelp each set their own
// afterwards. The tests that can fail come before mGod is assigned, so a failed call leaves the
// held god as it was.
eCharacter* eSanctuary::spawnGod() {
    eGameBoard* const board = getBoard();
    const eTile* const centre = centreTile();
    if(!board || !centre) return nullptr;
    // A city without a walkable tile gives the search nothing: skip its ring
    // walk over the whole board, which a god that finds no tile would
    // otherwise repeat every second.
    if(!cityHasWalkableTile(board, centre->cityId())) return nullptr;
    eTile* const tile = findRoadTileNear(centre->x(), centre->y(), board, 1);
    if(!tile) return nullptr;
    const auto character = createGod(godType(), board);
    eGod* const god = dynamic_cast<eGod*>(character.get());
    if(!god) return nullptr;
    god->setCityId(cityId());
    god->setBoardCityId(cityId());
    god->setRole(eGod::worshipped);
    mGod = god;
    god->changeTile(tile);
    return god;
}

void eSanctuary::summonGod() {
    eCharacter* const god = spawnGod();
    // On failure the countdown is not restarted, which lets timeChanged look again after its short
    // search wait instead of after 5,000 ms.
    if(!god) return;
    god->setAction(makeSelfRef<eGodWorshippedAction>(god));
    mArrivalCountdown = 5000;
}

// Each god has its own test. For a stored good it is the room left in the city, with a strict
// limit: room for 18 meat is no need, 19 is. The player may be null here, so the cases that use it
// test it first.
bool eSanctuary::helpNeeded() const {
    eGameBoard* const board = getBoard();
    if(!board) return false;
    const eCityId id = cityId();
    eBoardCity* const city = board->boardCity(id);
    if(!city) return false;
    eBoardPlayer* const player = board->boardPlayer(playerOfCity(board, id));
    const auto space = [city](eResourceType t) { return city->spaceForResource(t); };
    switch(godType()) {
    case eGodType::aphrodite: return aphroditeHelpNeeded(id, board);
    case eGodType::apollo: return !city->plagues().empty();
    case eGodType::ares: return player && !player->conquestEvents().empty();
    case eGodType::artemis: return space(eResourceType::meat) > 18;
    case eGodType::athena: return space(eResourceType::oliveOil) > 8;
    case eGodType::atlas: {
        eBuilding* storage = nullptr;
        // roomiestStorage also hands back a building through its second argument; only the
        // returned room matters here.
        return board->roomiestStorage(id, storage) > 0;
    }
    case eGodType::demeter: return space(eResourceType::wheat) > 18;
    case eGodType::dionysus: return space(eResourceType::wine) > 8;
    case eGodType::hades: return city->palace() != nullptr;
    case eGodType::hephaestus: return board->imminentInvasion(id) != nullptr;
    case eGodType::hera:
        for(eBuilding* const b : board->agorasOf(id)) {
            const auto* const agora = dynamic_cast<const eAgoraBase*>(b);
            if(!agora) continue;
            // The four goods are added up within one agora and the sum starts again for the next.
            // Two agoras with room for 3 and 4 do not count as 7, so Hera is not needed then.
            int64_t room = 0;
            for(const eResourceType t : {eResourceType::food, eResourceType::fleece,
                                         eResourceType::oliveOil, eResourceType::wine}) {
                room += agora->spaceLeft(t);
            }
            if(room > 4) return true;
        }
        return false;
    case eGodType::hermes: return player && !player->receivedRequests().empty();
    case eGodType::koralith: return space(eResourceType::fish) > 18;
    case eGodType::tesk: return !city->invasionHandlers().empty();
    }
    return false;
}

// The tests run in the order time, need, god, action, and the timer is reset only after the last
// one, so a refusal costs no waiting time. Only reason 1 sets the pending flag; reasons 0 and 2
// leave it as it was, so a request already pending goes on being retried.
bool eSanctuary::askForHelp(int& reason) {
    if(mTimeSinceHelp < eNumbers::god_help_period_i) {
        reason = 0;
        return false;
    }
    if(!helpNeeded()) {
        mHelpPending = true;
        reason = 1;
        return false;
    }
    eCharacter* god = mGod.get();
    // A held god that stands on no tile cannot act on the board, so a new one is spawned in its
    // place.
    if(!god || !god->tile()) god = spawnGod();
    if(!god) {
        reason = 2;
        return false;
    }
    const auto action = makeGodHelpAction(god, godHelpActionType(godType()));
    if(!action) {
        reason = 2;
        return false;
    }
    // helpAttack reads the same timer, so giving help also puts off the sanctuary's next attack.
    mTimeSinceHelp = 0;
    mHelpPending = false;
    god->setAction(action);
    eGameBoard* const board = getBoard();
    if(const auto& handler = board->eventHandler()) {
        eEventData ed(1, cityId());
        ed.god = godType();
        ed.character = god;
        ed.tile = god->tile();
        handler(eEvent::godHelp, ed);
    }
    if(godType() == eGodType::ares) {
        eBoardPlayer* const player = board->boardPlayer(playerOfCity(board, cityId()));
        // Ares marches with the player's first army abroad and comes back
        // with it.
        auto* const army = player && !player->conquestEvents().empty()
                               ? dynamic_cast<eArmyEventBase*>(player->conquestEvents().front())
                               : nullptr;
        // Without an army event at the front of the list Ares still helps, but is not marked as
        // away.
        if(army) {
            army->forces().aresGoes = true;
            army->forces().aresCity = cityId();
            mGodAway = true;
        }
    }
    return true;
}

// Uses the two timers that helpAttack tests. With the player's timer at half its period and the
// sanctuary's at twice its own, the result is 0.5.
double eSanctuary::helpAttackReadiness() const {
    eGameBoard* const board = getBoard();
    const eBoardPlayer* const player =
        board ? board->boardPlayer(playerOfCity(board, cityId())) : nullptr;
    if(!player) return 0.;
    const double p = static_cast<double>(player->ticksSinceGodHelpAttack()) /
                     eNumbers::god_help_attack_player_period_i;
    const double s = static_cast<double>(mTimeSinceHelp) / eNumbers::god_help_attack_period_i;
    return std::min(p, s);
}

// Every refusal returns before anything is changed. reason is 0 on success too, so callers must go
// by the returned value.
bool eSanctuary::helpAttack(eCityId target, int& reason) {
    reason = 0;
    eGameBoard* const board = getBoard();
    eBoardPlayer* const player =
        board ? board->boardPlayer(playerOfCity(board, cityId())) : nullptr;
    if(!player || mGodAway) return false;
    if(mTimeSinceHelp < eNumbers::god_help_attack_period_i) return false;
    if(player->ticksSinceGodHelpAttack() < eNumbers::god_help_attack_player_period_i) {
        return false;
    }
    eBoardCity* const targetCity = board->boardCity(target);
    const auto event = createGameEvent(target, eGodAttackEvent::sType, 0, board);
    eGodAttackEvent* const attack = dynamic_cast<eGodAttackEvent*>(event.get());
    if(!targetCity || !attack) return false;
    mTimeSinceHelp = 0;
    // This timer belongs to the player, so one sanctuary's attack also holds back the player's
    // other sanctuaries.
    player->setTicksSinceGodHelpAttack(0);
    attack->sanctuary = this;
    attack->setGods({static_cast<int>(godType())});
    attack->setRepeats(0);
    // The sanctuary, god and repeat count are set first so that they are in place when the event
    // is triggered.
    attack->trigger();
    targetCity->rootEvents().push_back(event);
    // From here timeChanged calls no new god and a second helpAttack is refused until the flag is
    // cleared through setGodAway.
    mGodAway = true;
    if(eCharacter* const god = mGod.get(); god && god->tile()) {
        // A god in the middle of a god action leaves through disappear, with a callback passed for
        // the end; one with any other action, or none, is just taken off its tile.
        if(auto* const a = dynamic_cast<eGodMonsterAction*>(god->action().get())) {
            a->disappear(false, std::make_shared<eKillCharacterFinishFail>(*board, god));
        } else {
            god->changeTile(nullptr);
        }
    }
    if(playerOfCity(board, cityId()) == board->activePlayerId()) {
        eSounds::playGodSound(static_cast<int>(godType()), 3);
    }
    return true;
}

void eSanctuary::nextMonth() {
    eGameBoard* const board = getBoard();
    if(!board || !mCompleted) return;
    if(playerOfCity(board, cityId()) == board->activePlayerId()) return;
    if(randomInt() % 5 == 0) {
        bool helped = false;
        if(!mGodAway) {
            int reason = 0;
            helped = askForHelp(reason);
        }
        // askForHelp sets the flag when there is no need. Clearing it keeps a computer-run city
        // from retrying every second; it asks again only on a later monthly draw, one chance in
        // five.
        mHelpPending = false;
        if(helped) return;
    }
    std::vector<eCityId> ids = board->cityIds();
    // The order is shuffled so that the first enemy city found, and with it the target, differs
    // from month to month.
    randomShuffle(ids.begin(), ids.end());
    const int ownTeam = teamId();
    for(const eCityId id : ids) {
        const int team = board->teamOfCity(id);
        if(team == -1 || team == -2 || team == ownTeam) continue;
        const eBoardCity* const city = board->boardCity(id);
        if(city && !city->godAttacking()) {
            int reason = 0;
            helpAttack(id, reason);
        }
        // Only the first city of another team is considered. If a god already attacks it, or
        // helpAttack refuses, the month ends without trying the next one.
        return;
    }
}
