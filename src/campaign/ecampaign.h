#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/edate.h"
#include "board/eresourcetype.h"
#include "campaign/edifficulty.h"
#include "campaign/eworldboard.h"

class eGameBoard;
class eParentCityEpisode;
class eColonyEpisode;
class eWorldCity;

// Which kind of episode is played: the parent city or a colony.
enum class eEpisodeType : int32_t {
    parentCity = 0,
    colony = 1
};

// Goods one episode sets aside for the next; delivered as a gift from city
// when the next episode of the other kind starts.
struct eSetAside {
    int32_t resource = 0;
    int32_t count = 0;
    std::shared_ptr<eWorldCity> city;
};

// The root of everything played or edited: the parent-city board shared by
// every parent-city episode, the colony boards with their episodes, the
// world, the difficulty, the values carried from one episode to the next and
// the campaign's texts. The main window holds the campaign in play.
//
// So far only the record exists; starting, finishing, reading and writing
// episodes come with the campaign.
class eCampaign {
public:
    // Empty strings and lists, date day 1 month 0 year -1500, every
    // tradeable good at its default price, difficulty hero.
    eCampaign();
    ~eCampaign();

    // Header id (1-16) of the older game's adventure this campaign was
    // imported from; 0 for the program's own campaigns.
    int32_t classicCampaignId = 0;
    bool fromClassic = false;
    std::string classicFileName;
    std::string name;
    std::string title;
    std::string introduction;
    std::string completion;
    // Game messages that override the texts; 0 for none.
    uint16_t introMessageId = 0;
    uint16_t completionMessageId = 0;
    int32_t currentParentEpisode = 0;
    int32_t currentColonyEpisode = 0;
    eEpisodeType currentEpisodeType = eEpisodeType::parentCity;
    eEpisodeType previousEpisodeType = eEpisodeType::parentCity;
    // Treasury of each player id, carried between episodes.
    std::map<int32_t, int32_t> drachmas;
    eDate date{1, 0, -1500};
    double wageMultiplier = 1.;
    std::map<eResourceType, int32_t> prices;
    eDifficulty difficulty = eDifficulty::hero;
    eWorldBoard worldBoard;
    std::shared_ptr<eGameBoard> parentBoard;
    std::vector<std::shared_ptr<eGameBoard>> colonyBoards;
    std::vector<std::shared_ptr<eParentCityEpisode>> parentEpisodes;
    std::vector<std::shared_ptr<eColonyEpisode>> colonyEpisodes;
    // Indexes of the colony episodes already started, in starting order.
    std::vector<int32_t> playedColonies;
    std::vector<std::shared_ptr<eSetAside>> parentSetAsides;
    std::vector<std::shared_ptr<eSetAside>> colonySetAsides;
};
