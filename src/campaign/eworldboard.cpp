#include "campaign/eworldboard.h"

#include "campaign/eworldcity.h"

std::shared_ptr<eWorldCity> eWorldBoard::city(eCityId cityId) const {
    if(cityId < 0 || cityId >= static_cast<int>(mCities.size())) return nullptr;
    return mCities[cityId];
}

void eWorldBoard::numberCities() const {
    for(size_t i = 0; i < mCities.size(); i++) {
        if(mCities[i]) mCities[i]->setIoId(static_cast<int>(i));
    }
}

std::string eWorldBoard::cityName(eCityId cityId) const {
    const auto c = city(cityId);
    if(!c) return "Invalid";
    return c->name();
}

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
    if(const auto c = city(cityId)) c->setPlayerId(playerId);
    mCityToPlayer[cityId] = playerId;
}

std::vector<eCityId> eWorldBoard::playerCities(int playerId) const {
    if(playerId == -1 || playerId == -2) return {playerId};
    std::vector<eCityId> result;
    for(const auto& [cityId, owner] : mCityToPlayer) {
        if(owner != playerId) continue;
        const auto c = city(cityId);
        if(!c || !c->visible() || !c->active()) continue;
        result.push_back(cityId);
    }
    return result;
}

void eWorldBoard::updateTrade() {
    for(const auto& c : mCities) {
        if(c) c->nextYear();
    }
}
