// The board's tick: each step of eGameBoard::incTime in its own function,
// called in a fixed order.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/eplannedaction.h"
#include "board/eprefetch.h"
#include "buildings/ebuilding.h"
#include "buildings/markers/espawner.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/ecomplexaction.h"
#include "characters/echaracter.h"
#include "characters/emissile.h"
#include "events/egameevent.h"
#include "events/ereceiverequestevent.h"
#include "text/eeventmessages.h"

namespace {
// Adds by to a timer; true when it passed its period, which is then
// subtracted.
bool passTimer(int& time, int by, int period) {
    // Stops at the int's limit (a timer from a damaged save) instead of
    // wrapping round to a wait of weeks.
    time = clampedAdd(time, by);
    if(time <= period) return false;
    time -= period;
    return true;
}

// The games of a year: 0-3 by the year's remainder, which takes the sign
// of the year.
int gamesKind(int year) {
    return std::abs(year % 4);
}

// How much a world city's army may grow at the active player's difficulty.
double armyGrowthFactor(int difficulty) {
    switch(difficulty) {
    case 0: return 3.;
    case 1: return 4.;
    case 2: return 4.5;
    case 3: return 5.;
    default: return 6.;
    }
}
}

void eGameBoard::incTime(int by) {
    if(mEpisodeLost) return;
    const int dayLength = std::max(1, eNumbers::day_length_i);
    tickNewYearLookAhead(by, dayLength);  // 1
    tickPlannedActions(by);               // 2
    tickEarthquakes(by);                  // 3
    tickTidalWaves(by);                   // 4
    tickLavaFlows(by);                    // 5
    tickLandslides(by);                   // 6
    tickCityUpdates(by);                  // 7
    tickActiveCities(by);                 // 8
    tickPlayers(by);                      // 9
    bool monthChanged = false;
    bool yearChanged = false;
    tickCalendar(by, dayLength, monthChanged, yearChanged);  // 10
    if(yearChanged) tickNewYear();        // 11
    if(monthChanged) tickNewMonth();      // 12
    tickEmploymentCheck(by);              // 13
    if(monthChanged) tickWorldArmies();   // 14
    if(yearChanged) tickYearlyTribute();  // 15
    tickCharacters(by);                   // 16
    tickSoldiers(by);                     // 17
    tickBuildings(by, monthChanged);      // 18
    tickSpawners(by);                     // 19
    tickMissiles(by);                     // 20
    tickGoals(by);                        // 21
    tickWorkforce(by);                    // 22
}

void eGameBoard::tickNewYearLookAhead(int by, int dayLength) {
    // The autosave holds the board as it was at the end of the old year.
    const int days = (mDayTime + by) / dayLength;
    if(days <= 0) return;
    eDate next = mDate;
    bool monthChanged = false;
    bool yearChanged = false;
    next.addDays(days, monthChanged, yearChanged);
    if(yearChanged && next.year > mHighestYear) {
        mHighestYear = next.year;
        if(mNewYearReached) mNewYearReached();
    }
}

void eGameBoard::tickPlannedActions(int by) {
    // From the last to the first; finished ones are removed and deleted.
    auto& actions = mPlannedActions;
    for(int i = static_cast<int>(actions.size()) - 1; i >= 0; i--) {
        if(i >= static_cast<int>(actions.size())) continue;
        ePlannedAction* const a = actions[i].get();
        if(!a->finished()) {
            a->setElapsed(clampedAdd(a->elapsed(), by));
            while(a->elapsed() > a->period()) {
                // A period of 0 or less runs once per tick instead of
                // without end.
                a->setElapsed(a->period() > 0 ? a->elapsed() - a->period() : 0);
                a->run(*this);
                if(!a->repeat()) {
                    a->setFinished(true);
                    break;
                }
                if(a->period() <= 0) break;
            }
        }
        if(a->finished()) actions.erase(actions.begin() + i);
    }
}

void eGameBoard::tickEarthquakes(int by) {
    if(passTimer(mEarthquakeTime, by, eNumbers::earthquake_progress_period_i)) {
        progressEarthquakes();
    }
}

void eGameBoard::tickTidalWaves(int by) {
    if(passTimer(mTidalWaveTime, by, 250)) progressTidalWaves();
}

void eGameBoard::tickLavaFlows(int by) {
    if(passTimer(mLavaTime, by, 250)) progressLavaFlows();
}

void eGameBoard::tickLandslides(int by) {
    if(passTimer(mLandslideTime, by, 250)) progressLandSlides();
}

void eGameBoard::tickCityUpdates(int by) {
    // Every city, active or not.
    if(!passTimer(mCityUpdateTime, by, 1000)) return;
    for(size_t i = 0; i < mCities.size(); i++) {
        eBoardCity* const c = mCities[i].get();
        c->recomputeArmyCapacity();
        c->adjustBanners();
        c->consolidateBanners();
    }
}

void eGameBoard::tickActiveCities(int by) {
    for(size_t i = 0; i < mActiveCities.size(); i++) mActiveCities[i]->incTime(by);
}

void eGameBoard::tickPlayers(int by) {
    // On the board's very first tick also their monthly update.
    for(size_t i = 0; i < mPlayers.size(); i++) {
        eBoardPlayer* const p = mPlayers[i].get();
        p->incTime(by);
        if(mTotalTime == 0) p->monthlyUpdate(true);
    }
}

void eGameBoard::tickCalendar(int by, int dayLength, bool& monthChanged, bool& yearChanged) {
    mDayTime += by;
    mTotalTime = clampedAdd(mTotalTime, by);
    const int days = mDayTime / dayLength;
    if(days <= 0) return;
    mDate.addDays(days, monthChanged, yearChanged);
    mDayTime -= days * dayLength;
}

void eGameBoard::tickNewYear() {
    for(auto& [type, record] : mYearlyStatistics) {
        record.lastYear = record.thisYear;
        record.thisYear = 0;
        record.maximum = std::max(record.maximum, record.lastYear);
    }
    for(eBoardCity* const c : mActiveCities) c->rollTaxYear();
    // The rival cities' yearly requests to the active player's cities.
    for(const eCityId id : cityIdsOfPlayer(activePlayerId())) {
        eBoardCity* const city = boardCity(id);
        const auto requesters = mYearlyRequesters[id];
        if(!city) continue;
        for(const auto& wc : requesters) {
            if(!wc || !wc->isRival()) continue;
            const auto e = makeSelfRef<eReceiveRequestEvent>(id, 0, this);
            e->setRequest(wc->demandType(), wc->demandCount(), wc);
            e->setRequestKind(0);
            e->setDate(mDate);
            e->scheduleWarnings();
            e->setPeriod(0, 0);
            e->setRepeats(1);
            city->rootEvents().push_back(e);
        }
    }
}

void eGameBoard::tickNewMonth() {
    for(size_t i = 0; i < mActiveCities.size(); i++) mActiveCities[i]->nextMonth();
    for(size_t i = 0; i < mPlayers.size(); i++) mPlayers[i]->monthlyUpdate();
    if(mDate.month == 5) openGames(gamesKind(mDate.year));
    else if(mDate.month == 7) closeGames(gamesKind(mDate.year));
}

void eGameBoard::tickEmploymentCheck(int by) {
    // The active player's cities.
    if(!passTimer(mEmploymentTime, by, 5000)) return;
    for(const eCityId id : cityIdsOfPlayer(activePlayerId())) {
        eBoardCity* const city = boardCity(id);
        if(!city) continue;
        const int workers = city->workforce().workers();
        const int jobs = city->workforce().jobs();
        int state = 0;
        if(0.75 * jobs > workers) state = 1;
        else if(workers > 1.25 * jobs) state = -1;
        const auto it = mEmploymentStates.find(id);
        const int previous = it == mEmploymentStates.end() ? 0 : it->second;
        if(state == previous) continue;
        if(state != 0) {
            eEventData ed(1, id);
            if(state == -1) mMessageHandler(ed, eventMessages.unemployment);
            else mMessageHandler(ed, eventMessages.employeesNeeded);
        }
        mEmploymentStates[id] = state;
    }
}

void eGameBoard::tickWorldArmies() {
    // The world's armies grow once a month.
    if(!mWorldBoard) return;
    const eBoardPlayer* const active = boardPlayer(activePlayerId());
    const double f = armyGrowthFactor(active ? active->difficulty() : 0);
    for(const auto& wc : mWorldBoard->cities()) {
        if(!wc) continue;
        const int limit = worldArmyGrowthLimit(wc->militaryLevel(), wc->economicLevel(), f);
        if(wc->armyStrength() < limit) wc->setArmyStrength(wc->armyStrength() + 1);
    }
}

void eGameBoard::tickYearlyTribute() {
    // The yearly trade reset and the tribute of colonies and vassals.
    if(!mWorldBoard) return;
    mWorldBoard->updateTrade();
    std::vector<std::shared_ptr<eWorldCity>> payers;
    for(const auto& wc : mWorldBoard->cities()) {
        if(!wc || wc->isHome() || wc->isOnBoard() || !wc->active()) continue;
        if(!wc->visible()) continue;
        const bool vassal = wc->type() == eWorldCityType::foreignCity &&
                            wc->relationship() == eWorldCityRelationship::vassal;
        if(!wc->isColony() && !vassal) continue;
        payers.push_back(wc);
    }
    const int player = activePlayerId();
    for(const auto& wc : payers) {
        if(wc->conqueror()) continue;
        receiveTribute(player, wc, true);
    }
}

void eGameBoard::tickCharacters(int by) {
    // Soldiers (types 44-74) have a step of their own.
    const auto characters = mCharacters;
    const size_t n = characters.size();
    for(size_t i = 0; i < n; i++) {
        // Eight walkers ahead the walker itself, four ahead what its tick
        // reads first: its action and its tile.
        if(i + 8 < n) prefetchOwned(characters[i + 8], 4);
        if(i + 4 < n) {
            const eCharacter* const next = characters[i + 4];
            if(const auto* const a = next->action().get()) prefetchOwned(a, 3);
            if(const eTile* const t = next->tile()) prefetchLines(t, 1);
        }
        // Two ahead the sub-action of a complex action, which its tick
        // reads next (the action's lines arrived two walkers ago).
        if(i + 2 < n) {
            const eCharacterAction* const a = characters[i + 2]->action().get();
            if(a && a->complex()) {
                const auto* const ca = static_cast<const eComplexAction*>(a);
                if(const auto* const sub = ca->currentAction().get()) prefetchOwned(sub, 4);
            }
        }
        eCharacter* const c = characters[i];
        const int type = c->type();
        if(type >= 44 && type <= 74) continue;
        c->incTime(by);
    }
}

void eGameBoard::tickSoldiers(int by) {
    const auto soldiers = mSoldiers;
    for(eCharacter* const s : soldiers) s->incTime(by);
}

void eGameBoard::tickBuildings(int by, bool monthChanged) {
    // With their monthly update.
    const auto buildings = mTickedBuildings.list();
    const size_t n = buildings.size();
    for(size_t i = 0; i < n; i++) {
        if(i + 6 < n) prefetchLines(buildings[i + 6], 8);
        eBuilding* const b = buildings[i];
        b->incTime(by);
        if(monthChanged) b->nextMonth();
    }
}

void eGameBoard::tickSpawners(int by) {
    // Over the live list.
    for(size_t i = 0; i < mSpawners.size(); i++) mSpawners[i]->update(by);
}

void eGameBoard::tickMissiles(int by) {
    // Each is held while it advances (its arrival may free it, and an
    // arrival act may free others); one freed earlier in the pass is
    // skipped. A missile not made by its maker has no self reference: it is
    // advanced while it is still registered.
    struct eHeldMissile {
        eMissile* missile;
        std::weak_ptr<eStdSelfRef> ref;
        bool hasRef;
    };
    std::vector<eHeldMissile> missiles;
    missiles.reserve(mMissiles.size());
    for(eMissile* const m : mMissiles) {
        const bool hasRef = m->selfRefIsSet();
        missiles.push_back({m, hasRef ? m->weakRef() : std::weak_ptr<eStdSelfRef>(), hasRef});
    }
    for(const auto& h : missiles) {
        if(h.hasRef) {
            const auto held = h.ref.lock();
            if(held) static_cast<eMissile*>(held.get())->incTime(by);
        } else if(std::find(mMissiles.begin(), mMissiles.end(), h.missile) != mMissiles.end()) {
            h.missile->incTime(by);
        }
    }
}

void eGameBoard::tickGoals(int by) {
    if(!passTimer(mGoalsTime, by, 5050)) return;
    const bool met = checkGoals();
    if(!met && !mGoalsMet) return;
    mGoalsMet = true;
    bool fired = false;
    for(size_t i = 0; i < mCities.size(); i++) {
        const auto events = mCities[i]->rootEvents();
        for(const auto& e : events) {
            if(!e || !e->episodeBound() || e->repeats() <= 0) continue;
            e->trigger();
            e->setRepeats(0);
            fired = true;
        }
    }
    if(fired) {
        mGoalsTime = 5050;
    } else if(mEpisodeFinished) {
        mGoalsMet = false;
        mEpisodeFinished();
    } else {
        mGoalsTime = 5050;
    }
}

void eGameBoard::tickWorkforce(int by) {
    for(size_t i = 0; i < mActiveCities.size(); i++) {
        eBoardCity* const c = mActiveCities[i];
        c->setStaffingTimer(clampedAdd(c->staffingTimer(), by));
        if(c->staffingTimer() > 5678 && c->populationChanged()) {
            c->setStaffingTimer(0);
            c->distributeWorkforce();
        }
    }
}
