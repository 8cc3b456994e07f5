#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/eavailablebuildings.h"
#include "board/ecityid.h"
#include "board/edate.h"
#include "board/eresourcetype.h"

class eGameBoard;
class eWorldBoard;
class eGameEvent;
class eEpisodeGoal;
class eWorldCity;

// One scenario of a campaign: what is put onto a board when it starts
// (treasuries, date, wage multiplier, prices), each city's root events,
// friendly gods, allowed buildings and sanctuary limit, and the goals.
class eEpisode {
public:
    eGameBoard* board = nullptr;
    eWorldBoard* worldBoard = nullptr;
    // Starting treasury per player id.
    std::map<int, int> drachmas;
    eDate date{1, 0, -1500};
    double wageMultiplier = 1.;
    std::map<eResourceType, int> prices;
    uint16_t introMessageId = 0;
    uint16_t completionMessageId = 0;
    std::string title;
    std::string introduction;
    std::string completion;
    // Gods (eGodType numbers) whose sanctuaries a city may build and who
    // visit it.
    std::map<eCityId, std::vector<int>> friendlyGods;
    // Root events (branch 0) of each city.
    std::map<eCityId, std::vector<std::shared_ptr<eGameEvent>>> events;
    std::vector<std::shared_ptr<eEpisodeGoal>> goals;
    std::map<eCityId, eAvailableBuildings> availableBuildings;
    std::map<eCityId, int> maxSanctuaries;

    // Empties the friendly gods, the events and the goals.
    void clear() {
        friendlyGods.clear();
        events.clear();
        goals.clear();
    }
};

// An episode of the parent city; a colony episode may follow it.
class eParentCityEpisode : public eEpisode {
public:
    // 1: after this episode the player chooses a colony episode.
    int32_t colonyFollows = 0;
};

// An episode played in a colony: the text shown when the player chooses
// the next colony and the colony's city on the world map.
class eColonyEpisode : public eEpisode {
public:
    std::string selection;
    std::shared_ptr<eWorldCity> worldCity;
};
