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
class eEpisode;
class eParentCityEpisode;
class eColonyEpisode;
class eWorldCity;
class eReadStream;
class eWriteStream;

// Which kind of episode is played: the parent city or a colony.
enum class eEpisodeType : int32_t {
    parentCity = 0,
    colony = 1
};

// What an episode lacks to be played: a home city in the world for it, a
// city of the home city's player on the episode's board, or land (tiles)
// of the board for that city.
enum class eMissingPlayerCity {
    none,
    homeCity,
    cityOnBoard,
    cityLand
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
class eCampaign {
public:
    // Empty strings and lists, date day 1 month 0 year -1500, every
    // tradeable good at its default price, difficulty hero.
    eCampaign();
    ~eCampaign();

    // A new campaign of the editor: a 100 x 100 parent board with one
    // parent-city episode, four 1 x 1 colony boards with their episodes.
    void create(const std::string& campaignName);
    // A new parent-city episode on the parent board, appended.
    std::shared_ptr<eParentCityEpisode> addParentEpisode();
    // Removes the parent-city episode at index, keeping the others' order.
    void removeParentEpisode(int index);
    // The colony episode at currentColonyEpisode when a colony is played,
    // else the parent-city episode at currentParentEpisode; null when the
    // index names none.
    eEpisode* currentEpisode() const;
    // The difficulty of the campaign and of every board.
    void setDifficulty(eDifficulty d);

    // Before an episode is played: the home city, the carried values, the
    // on-board flags, the colony monument after a colony, the episode put
    // onto its board, and the set-aside goods as gifts 180 days on.
    void startEpisode();
    // After an episode is won: the carried values taken from its board, the
    // goods its set-aside goals name, and the next episode chosen.
    void finishEpisode();
    // The colony episodes not played yet that have a world city, in list
    // order.
    std::vector<eColonyEpisode*> selectableColonies() const;
    // The player chose the colony of the world city: the colony episode of
    // that city becomes current. False, changing nothing, when no episode
    // has that city, so the choice is offered again.
    bool chooseColony(const std::shared_ptr<eWorldCity>& city);

    // The world city that becomes the player's home when the episode of
    // the kind and index starts: the parent city (the last of the world's
    // list, whose player startEpisode leaves active) or the index-th colony
    // city. Null when the world has none.
    std::shared_ptr<eWorldCity> homeCityOf(eEpisodeType type, int index) const;
    // What keeps the episode of the kind and index from having a city of
    // its player (its home city's, else the one active) on its board, with
    // land of its own: the game would show a board of nothing, dark under
    // the fog, with nothing to build. None when it can be played or when
    // there is no such episode.
    eMissingPlayerCity missingPlayerCity(eEpisodeType type, int index) const;
    // The same as a text that names the episode ("Episode 2", or named when
    // given) and what it lacks; empty for none.
    std::string missingPlayerCityText(eEpisodeType type, int index,
                                      const std::string& named = "") const;
    // The same for the current episode, checked before it starts.
    eMissingPlayerCity currentEpisodeMissingPlayerCity() const;
    std::string currentEpisodeMissingPlayerCityText() const;
    // One line per episode a player could start that lacks its player's
    // city: the parent-city episodes together (they share one board) and
    // each colony episode that has a world city.
    std::vector<std::string> episodesMissingPlayerCity() const;

    // Copies the source episode's saved content into the target, which is
    // cleared first; references to world cities carry over. False, with
    // the target cleared, when the copy could not be read back.
    bool copyEpisode(const eEpisode& source, eEpisode& target);

    // The campaign body: the campaign's fields, the world board, the parent
    // board, the colony boards not played yet (or played now), the
    // episodes, the set-aside goods and the two message ids.
    void write(eWriteStream& dst) const;
    // Reads a body into a campaign fresh from the constructor. A value that
    // later play would index, add or follow with outside its range fails
    // the stream naming the field; the campaign is then to be dropped.
    // World-city references resolve when the caller runs the stream's
    // fix-ups; afterLoad then finishes the boards. Under the saved-game tag
    // the current board loads its events' resources.
    void read(eReadStream& src);
    // Finishes every board that read a body, once the fix-ups have run.
    void afterLoad();
    // Loads the pack "<name>/<name>.epak" under the adventures folder, then
    // the texts and the tuning numbers. False, silently, when the name is
    // not a plain folder name or the file cannot be opened; false with a
    // message for a file of another kind or a damaged one, and the
    // campaign is then emptied of what was read.
    bool readPack(const std::string& packName);
    // Saves the campaign as a pack in its folder under the adventures
    // folder, writing the text file only when there is none. The pack is
    // written beside the old one and renamed over it, so a failed write
    // keeps the old pack; false with a message when anything fails.
    bool writePack();

    // The campaign's folder: under the older game's "Adventures/" for an
    // imported campaign, else under the program's "../Adventures/".
    std::string folder() const;
    // Reads the text file "<name>.txt" of the folder into the campaign's
    // and the episodes' texts (absent keys give empty texts). False, with
    // the texts unchanged, when the file is missing or the name is not a
    // plain folder name.
    bool loadTexts();
    // Writes the text file: the campaign's three texts (the name for an
    // empty title), ten parent-city and four colony blocks.
    bool writeTexts(const std::string& path) const;
    // The campaign's own "numbers.txt" when it has one, else the global
    // tuning numbers again.
    void loadNumbers() const;
    // 1-7 for the older game's adventures (intro message 493-499), else 0.
    int classicAdventureNumber() const;
    // The prefix of the campaign's voice files, empty when none is found.
    std::string voiceFolder() const;
    // The voice of the current episode's introduction or victory.
    std::string episodeVoiceFile(bool introduction) const;
    std::string campaignEndVoiceFile() const;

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

private:
    // The episode of the kind and index, null when there is none.
    eEpisode* episodeOf(eEpisodeType type, int index) const;
    // The index of the current episode in its list.
    int currentEpisodeIndex() const;
    // The player startEpisode makes active for that episode: the home
    // city's, or the one already active when the world has no home city
    // for it.
    int playerOf(eEpisodeType type, int index) const;
    // Whether the body leaves colony board index out: a colony once played,
    // unless it is the colony played now.
    bool colonyBoardSkipped(int index) const;
    // Drops what a failed read left: boards, episodes, records and cities.
    void clearLoaded();
    // A board on the campaign's world, of that size.
    std::shared_ptr<eGameBoard> makeBoard(int columns, int rows);
};
