#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"

class eReadStream;
class eWorldCity;
class eWriteStream;

// A name written on the world map. A text id 0-20 makes the map show that
// place-name game text instead of the name. x and y are fractions of the
// map's width and height.
struct eWorldMapLabel {
    std::string name;
    int textId = -1;
    double x = 0.;
    double y = 0.;
};

// The world of the campaign: its map, its cities (a city's index is its
// id), who owns them and the players' teams. The ids -1 and -2 name the two
// neutral sides and pass through the owner and team look-ups.
class eWorldBoard {
public:
    eWorldBoard() = default;
    // Breaks conqueror links between its cities, which would otherwise keep
    // one another alive.
    ~eWorldBoard();
    eWorldBoard(const eWorldBoard&) = delete;
    eWorldBoard& operator=(const eWorldBoard&) = delete;

    // Set while the scenario editor edits the campaign; not saved.
    bool editorMode() const { return mEditorMode; }
    void setEditorMode(bool editor) { mEditorMode = editor; }

    // Which of the twelve world-map pictures (0-11) the world screens draw.
    int mapImageId() const { return mMapImageId; }
    void setMapImageId(int id) { mMapImageId = id; }

    std::vector<std::shared_ptr<eWorldCity>>& cities() { return mCities; }
    const std::vector<std::shared_ptr<eWorldCity>>& cities() const { return mCities; }
    void addCity(const std::shared_ptr<eWorldCity>& city) { mCities.push_back(city); }
    // Gives every city its list index as io id, as writing the world does,
    // so that saved references to the cities resolve.
    void numberCities() const;
    // The city at that index; empty when out of range.
    std::shared_ptr<eWorldCity> city(eCityId cityId) const;
    // The n-th city, for callers that know n is in range.
    const std::shared_ptr<eWorldCity>& cityAt(int n) const { return mCities[n]; }
    // The city's name; "Invalid" for an id out of range.
    std::string cityName(eCityId cityId) const;

    const std::vector<eWorldMapLabel>& labels() const { return mLabels; }
    void addLabel(const std::string& name, int textId, double x, double y);

    // -1 and -2 pass through; -1 for a city without an owner.
    int cityPlayer(eCityId cityId) const;
    // The team ids the world holds: -2 and -1 for the neutral sides, the
    // editor's teams 0 to 11 and the teams rivals are moved on to.
    static constexpr int sMinTeam = -2;
    static constexpr int sMaxTeam = 1000000;
    // -1 and -2 pass through; -1 for a player without a team.
    int playerTeam(int playerId) const;
    // Stores the owner in the city (which must exist) and in the owner map.
    void setCityPlayer(eCityId cityId, int playerId);
    void setPlayerTeam(int playerId, int team) { mPlayerToTeam[playerId] = team; }
    const std::map<eCityId, int>& cityToPlayer() const { return mCityToPlayer; }
    const std::map<int, int>& playerToTeam() const { return mPlayerToTeam; }
    // The human player.
    int activePlayerId() const { return mActivePlayerId; }
    void setActivePlayerId(int id) { mActivePlayerId = id; }
    // The visible, active cities of the player in ascending id; for -1 and
    // -2 the list holding that id.
    std::vector<eCityId> playerCities(int playerId) const;
    // The lowest id of the player's cities that name him as their capital;
    // -1 and -2 pass through; -1 when there is none.
    eCityId playerCapital(int playerId) const;
    // Clears every city's home flag, then marks the n-th colony (from 0, in
    // list order) as home and makes its owner the human player. Without
    // that many colonies only the flags are cleared.
    void setHomeColony(int n);

    // The yearly reset of every city's trade counts and gifts.
    void updateTrade();
    // Every foreign ally likes the player 25 less (an attack on an ally).
    void lowerAllyAttitudes(int playerId);

    // The saved form: map, labels, cities, owners, human player, teams.
    // Writing first numbers every city's io id by its index. Reading
    // appends labels and cities to those present and assigns the map
    // entries; a city whose id is not its index, a map picture outside
    // 0-11 or a label position that is not a number fails the stream. The
    // cities' conquerors are set when the stream's fix-ups run.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src);

private:
    bool mEditorMode = false;
    int mMapImageId = 7;
    std::vector<std::shared_ptr<eWorldCity>> mCities;
    std::vector<eWorldMapLabel> mLabels;
    std::map<eCityId, int> mCityToPlayer;
    int mActivePlayerId = 0;
    std::map<int, int> mPlayerToTeam;
};
