#include "campaign/eworldboard.h"

#include "campaign/eworldcity.h"

int eWorldBoard::cityPlayer(eCityId cityId) const {
    if(cityId == -1 || cityId == -2) return cityId;
    const auto it = mCityToPlayer.find(cityId);
    if(it == mCityToPlayer.end()) return -1;
    return it->second;
}

int eWorldBoard::playerTeam(int playerId) const {
    if(playerId == -1 || playerId == -2) return playerId;
    const auto it = mPlayerToTeam.find(playerId);
    if(it == mPlayerToTeam.end()) return -1;
    return it->second;
}

void eWorldBoard::setCityPlayer(eCityId cityId, int playerId) {
    if(cityId >= 0 && cityId < static_cast<int>(mCities.size())) {
        if(const auto& c = mCities[cityId]) c->setPlayerId(playerId);
    }
    mCityToPlayer[cityId] = playerId;
}
