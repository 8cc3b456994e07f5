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
class eWorldCity;
class eGameEvent;
class eEpisodeGoal;
class eReadStream;
class eWriteStream;

// One scenario of a campaign: what is put onto a board when it starts
// (treasuries, date, wage multiplier, prices), each city's root events,
// friendly gods, allowed buildings and sanctuary limit, and the goals.
class eEpisode {
public:
    virtual ~eEpisode() = default;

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

    // The saved episode: treasuries, date, friendly gods, events, goals,
    // available buildings, sanctuary limits and the two message ids. The
    // wage multiplier, the prices and the texts are not saved; reading
    // takes the texts from the game messages when both ids are set.
    // Reading adds list entries to what the episode holds (clear first for
    // an exact copy) and fails the stream, naming the field, on a value
    // later play could not use.
    virtual void read(eReadStream& src);
    virtual void write(eWriteStream& dst) const;

    // Empties the per-city maps (friendly gods, events, available
    // buildings, sanctuary limits) and the goals.
    void clear() {
        friendlyGods.clear();
        events.clear();
        goals.clear();
        availableBuildings.clear();
        maxSanctuaries.clear();
    }

protected:
    // The game message of the introduction, once both ids are set.
    virtual void introMessageRead(const std::string& subtitle) { (void)subtitle; }
};

// An episode of the parent city; whether a colony episode follows it.
class eParentCityEpisode : public eEpisode {
public:
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // 0 or 1: after this episode the player chooses a colony episode.
    int colonyFollows = 0;
};

// An episode played in a colony, and the colony's city on the world map.
class eColonyEpisode : public eEpisode {
public:
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // The text shown for this colony when the player chooses the next one.
    std::string selection;
    std::shared_ptr<eWorldCity> worldCity;

protected:
    void introMessageRead(const std::string& subtitle) override { selection = subtitle; }
};
