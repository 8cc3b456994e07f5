#pragma once

#include <map>
#include <memory>
#include <vector>

#include "board/ecityid.h"

class eWorldCity;

// The world of the campaign: its cities (a city's index is its id), who
// owns them and the players' teams.
class eWorldBoard {
public:
    std::vector<std::shared_ptr<eWorldCity>>& cities() { return mCities; }
    const std::vector<std::shared_ptr<eWorldCity>>& cities() const { return mCities; }

    // -1 and -2 pass through; -1 for a city without an owner.
    int cityPlayer(eCityId cityId) const;
    // -1 and -2 pass through; -1 for a player without a team.
    int playerTeam(int playerId) const;
    void setCityPlayer(eCityId cityId, int playerId);
    void setPlayerTeam(int playerId, int team) { mPlayerToTeam[playerId] = team; }
    int activePlayerId() const { return mActivePlayerId; }
    void setActivePlayerId(int id) { mActivePlayerId = id; }

private:
    std::vector<std::shared_ptr<eWorldCity>> mCities;
    std::map<eCityId, int> mCityToPlayer;
    std::map<int, int> mPlayerToTeam;
    int mActivePlayerId = 0;
};
