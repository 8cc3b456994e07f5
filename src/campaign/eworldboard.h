#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/ecityid.h"

class eWorldCity;

// The world of the campaign: its cities (a city's index is its id), who
// owns them and the players' teams.
class eWorldBoard {
public:
    std::vector<std::shared_ptr<eWorldCity>>& cities() { return mCities; }
    const std::vector<std::shared_ptr<eWorldCity>>& cities() const { return mCities; }
    void addCity(const std::shared_ptr<eWorldCity>& city) { mCities.push_back(city); }
    // Gives every city its list index as io id, as writing the world does,
    // so that saved references to the cities resolve.
    void numberCities() const;
    // The city at that index; empty when out of range.
    std::shared_ptr<eWorldCity> city(eCityId cityId) const;
    // The city's name; "Invalid" for an id out of range.
    std::string cityName(eCityId cityId) const;

    // -1 and -2 pass through; -1 for a city without an owner.
    int cityPlayer(eCityId cityId) const;
    // -1 and -2 pass through; -1 for a player without a team.
    int playerTeam(int playerId) const;
    void setCityPlayer(eCityId cityId, int playerId);
    void setPlayerTeam(int playerId, int team) { mPlayerToTeam[playerId] = team; }
    int activePlayerId() const { return mActivePlayerId; }
    void setActivePlayerId(int id) { mActivePlayerId = id; }
    // The visible, active cities of the player in ascending id; for -1 and
    // -2 the list holding that id.
    std::vector<eCityId> playerCities(int playerId) const;

    // The yearly reset of every city's trade counts and gifts.
    void updateTrade();

private:
    std::vector<std::shared_ptr<eWorldCity>> mCities;
    std::map<eCityId, int> mCityToPlayer;
    std::map<int, int> mPlayerToTeam;
    int mActivePlayerId = 0;
};
