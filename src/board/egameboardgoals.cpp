// What the campaign, the events and the houses ask of a running board:
// starting an episode, checking its goals, the players' difficulty, the
// houses' taxes, the forces to send abroad and successful invasions.

#include <algorithm>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ecolonymonumentaction.h"
#include "buildings/markers/eanimalspawner.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "events/egameevent.h"

// Sets up a board for an episode, then measures its goals, books income and gathers the forces a
// player can send. The start runs in a fixed order: old events are ended, date, treasuries and
// prices are set, the cities start, and only then are the goals copied, since their deadlines
// count from the new date. Those copies live in mGoals, which checkGoals measures again on each
// call. The start also empties mYearlyRequesters, so addYearlyRequester, which can mark the
// episode as lost, counts repeats afresh from there.
void eGameBoard::startEpisode(const eEpisode& episode,
                              const std::shared_ptr<eWorldCity>& colony) {
    // 1. A fresh map gets its wild animals at once.
    if(mTickedBuildings.size() == 0) {
        // Iterating over a copy keeps the loop valid if populating changes mSpawners.
        const auto spawners = mSpawners;
        for(eSpawner* const s : spawners) {
            const int kind = s->type();
            if(kind != 0 && kind != 1 && kind != 7) continue;
            if(const auto animals = dynamic_cast<eAnimalSpawner*>(s)) animals->populate();
        }
    }

    // 2.
    mYearlyRequesters.clear();

    // 3. Events bound to the last episode end; finished ones go. God quests
    // stay as they are.
    for(const auto& city : mCities) {
        auto& events = city->rootEvents();
        // The index moves on only when the event stays. After erasing index 2, the former index 3
        // sits at 2 and must be looked at next.
        for(size_t i = 0; i < events.size();) {
            const auto e = events[i];
            if(!e || e->type() == 12) {
                i++;
                continue;
            }
            e->stopIfEpisodeBound();
            // Tested after the stop, so an event that the stop finishes goes in this same pass. An
            // unfinished sub-event keeps its parent on the list.
            if(e->finished() && !e->hasUnfinishedSubEvent()) {
                events.erase(events.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                i++;
            }
        }
    }

    // 4.
    mGoals.clear();

    // 5.
    mDate = episode.date;
    // Restarts with the date, even if the new episode begins in an earlier year than the last one
    // reached.
    mHighestYear = episode.date.year;
    for(const auto& [playerId, drachmas] : episode.drachmas) {
        if(eBoardPlayer* const p = boardPlayer(playerId)) p->setTreasury(drachmas);
    }
    mWageMultiplier = episode.wageMultiplier;
    mPrices = episode.prices;

    // 6.
    const auto cities = mCities;
    // Runs after step 5, so a city that reads the date, wages or prices from the board gets the
    // new episode's values.
    for(const auto& city : cities) city->startEpisode(episode);

    // 7. Deadlines become dates: days, months and years from today.
    for(const auto& goal : episode.goals) {
        if(!goal) continue;
        const auto copy = goal->startedCopy(mDate);
        // Measured once right away, so the goal has a current state before the first checkGoals.
        copy->update(*this);
        mGoals.push_back(copy);
    }

    // 8.
    if(colony) mPlannedActions.push_back(std::make_unique<eColonyMonumentAction>(colony));

    // 9.
    loadEventResources();
}

bool eGameBoard::checkGoals() {
    // Without this test an empty list would pass the loop below and count as met.
    if(mGoals.empty()) return false;
    // Every goal is measured, met or not.
    bool met = true;
    const auto goals = mGoals;
    for(const auto& g : goals) {
        g->update(*this);
        if(!g->met()) met = false;
    }
    return met;
}

void eGameBoard::loadEventResources() {
    for(const auto& city : mCities) {
        const auto events = city->rootEvents();
        for(const auto& e : events) {
            if(e) e->loadResources();
        }
    }
}

// Opponents get the difficulty mirrored around the middle: 1 gives the active player and the team
// 1 and the others 3, while 2 gives everyone 2. Outside 0 to 4 the active player still gets the
// value as passed, but all others get 0.
void eGameBoard::setDifficulty(int difficulty) {
    const int active = activePlayerId();
    const int team = teamOfPlayer(active);
    const bool inRange = difficulty >= 0 && difficulty <= 4;
    for(const auto& p : mPlayers) {
        const int id = p->playerId();
        if(id == active) p->setDifficulty(difficulty);
        else if(!inRange) p->setDifficulty(0);
        else if(teamOfPlayer(id) == team) p->setDifficulty(difficulty);
        else p->setDifficulty(4 - difficulty);
    }
}

eDifficulty eGameBoard::playerDifficulty(int playerId) const {
    const eBoardPlayer* const p = boardPlayer(playerId);
    return static_cast<eDifficulty>(p ? p->difficulty() : 0);
}

void eGameBoard::addCityIncome(eCityId cityId, int amount, int residents) {
    eBoardCity* const city = boardCity(cityId);
    if(!city) return;
    city->addTaxes(amount, residents);
    // The city has recorded the taxes by now, so they count there even when its owner is not on
    // this board.
    if(eBoardPlayer* const owner = boardPlayer(playerOfCity(this, cityId))) {
        owner->addDrachmas(amount, 0);
    }
}

int eGameBoard::playerPopulation(int playerId) const {
    int sum = 0;
    for(const eCityId id : cityIdsOfPlayer(playerId)) {
        if(const eBoardCity* const c = boardCity(id)) sum += c->population();
    }
    return sum;
}

int eGameBoard::yearlyMaximum(eResourceType resource) const {
    const auto it = mYearlyStatistics.find(resource);
    // A resource without statistics reads as 0, and the lookup adds no entry for it.
    return it == mYearlyStatistics.end() ? 0 : it->second.maximum;
}

// Enlists nothing itself: it trims the available forces to what may be chosen and hands them to
// mEnlistForces together with the action for the choice. Without that handler the request is
// dropped and onChosen is not called here.
void eGameBoard::requestEnlistForces(
        const eEnlistAction& onChosen, const std::vector<eResourceType>& extra,
        const std::vector<std::shared_ptr<eWorldCity>>& excludedCities, bool bannersOnly) {
    if(!mEnlistForces) return;
    const int player = activePlayerId();
    const auto excluded = [&excludedCities](eCityId id) {
        return std::any_of(excludedCities.begin(), excludedCities.end(),
                           [id](const auto& wc) { return wc && wc->cityId() == id; });
    };

    std::vector<eCityId> cities;
    std::vector<std::string> names;
    for(const eCityId id : cityIdsOfPlayer(player)) {
        if(excluded(id)) continue;
        cities.push_back(id);
        // Names and cities run in parallel, so names[i] belongs to cities[i]. An empty name keeps
        // them aligned when there is no world board.
        names.push_back(mWorldBoard ? mWorldBoard->cityName(id) : std::string());
    }

    eEnlistedForces forces = availableForces(player);
    // Cleared before the search for absent heroes, which then finds none to list.
    if(bannersOnly) {
        forces.heroes.clear();
        forces.allies.clear();
        forces.aresGoes = false;
    }
    std::erase_if(forces.banners, [&excluded](const auto& b) {
        return b && excluded(b->cityId());
    });

    std::vector<eHeroType> absent;
    for(const auto& [cityId, heroType] : forces.heroes) {
        const auto hall = dynamic_cast<eHerosHall*>(herosHallOf(cityId, heroType));
        // Such a hero stays in forces.heroes and is named in absent as well. A hall that is
        // missing or of another type counts the same as one whose hero is away.
        if(!boardCity(cityId) || !hall || hall->away()) absent.push_back(heroType);
    }

    // Allies are matched by pointer, whereas own cities and banners are matched by city id.
    std::erase_if(forces.allies, [&excludedCities](const auto& a) {
        return std::find(excludedCities.begin(), excludedCities.end(), a) !=
               excludedCities.end();
    });

    eEnlistAction chosen = onChosen;
    std::vector<eResourceType> passed = extra;
    mEnlistForces(forces, cities, names, absent, chosen, passed);
}

// The first request of a world city to a city is only noted. A second one from the same world
// city, before the list is cleared, loses the episode if it concerns the home city and changes
// nothing elsewhere.
void eGameBoard::addYearlyRequester(eCityId cityId, const std::shared_ptr<eWorldCity>& worldCity) {
    auto& list = mYearlyRequesters[cityId];
    if(std::find(list.begin(), list.end(), worldCity) == list.end()) {
        list.push_back(worldCity);
        return;
    }
    if(cityId == homeCityId()) mEpisodeLost = true;
}
