/*
 * Holds the world's cities with two maps beside them, one from city to owning player and one from
 * player to team, and answers questions by joining the three. Ownership is looked up in the map,
 * not in the city's own player id, so owner changes go through setCityPlayer, which updates both.
 * A city's list index serves as its id, so cities have to be added in id order. Saving numbers the
 * cities first and then writes them in the same order in which reading takes them back.
 */
#include "campaign/eworldboard.h"

#include <climits>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "campaign/eworldreadchecks.h"

eWorldBoard::~eWorldBoard() {
    for(const auto& c : mCities) {
        if(c) c->setConqueror(nullptr);
    }
}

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
    // The neutral ids are answered before the map is searched. A city without an entry also gives
    // -1, so a caller cannot tell it from one held by neutral side -1.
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
        // The owner map can name a city that the list does not hold, so the look-up may come back
        // empty.
        if(!c || !c->visible() || !c->active()) continue;
        result.push_back(cityId);
    }
    return result;
}

void eWorldBoard::addLabel(const std::string& name, int textId, double x, double y) {
    mLabels.push_back({name, textId, x, y});
}

eCityId eWorldBoard::playerCapital(int playerId) const {
    if(playerId == -1 || playerId == -2) return playerId;
    for(const auto& [cityId, owner] : mCityToPlayer) {
        if(owner != playerId) continue;
        const auto c = city(cityId);
        // Both conditions must hold: a city that names the player as its capital but has another
        // owner in the map is passed over. Unlike playerCities, this does not ask whether the city
        // is visible or active.
        if(c && c->capitalOf() == playerId) return cityId;
    }
    return -1;
}

void eWorldBoard::setHomeColony(int n) {
    for(const auto& c : mCities) {
        if(c) c->setHome(false);
    }
    int colony = 0;
    for(const auto& c : mCities) {
        if(!c || !c->isColony()) continue;
        // Counts colonies only, comparing before the increment: with n = 1 the first colony
        // compares 0 and is skipped, the second compares 1 and is taken.
        if(colony++ != n) continue;
        c->setHome(true);
        mActivePlayerId = cityPlayer(c->cityId());
        return;
    }
}

void eWorldBoard::lowerAllyAttitudes(int playerId) {
    for(const auto& c : mCities) {
        if(!c || c->type() != eWorldCityType::foreignCity) continue;
        if(c->relationship() != eWorldCityRelationship::ally) continue;
        // The change is clamped at 0, so an ally at 60 drops to 35 and one at 10 drops to 0.
        c->changeAttitude(-25., playerId);
    }
}

void eWorldBoard::updateTrade() {
    for(const auto& c : mCities) {
        if(c) c->nextYear();
    }
}

void eWorldBoard::write(eWriteStream& dst) const {
    // Every number must be set before the first city is written, because a city may refer to a
    // conqueror further down the list.
    for(size_t i = 0; i < mCities.size(); i++) {
        if(mCities[i]) mCities[i]->setIoId(static_cast<int>(i));
    }
    dst.writeInt(mMapImageId);
    dst.writeInt(static_cast<int32_t>(mLabels.size()));
    for(const auto& l : mLabels) {
        dst.writeString(l.name);
        dst.writeInt(l.textId);
        dst.writeDouble(l.x);
        dst.writeDouble(l.y);
    }
    dst.writeInt(static_cast<int32_t>(mCities.size()));
    for(const auto& c : mCities) c->write(dst);
    writeWorldIntMap(dst, mCityToPlayer);
    dst.writeInt(mActivePlayerId);
    writeWorldIntMap(dst, mPlayerToTeam);
}

void eWorldBoard::read(eReadStream& src) {
    const std::string who = "world";
    readWorldInt(src, mMapImageId, 0, 11, who, "map image id");
    // A label is at least a name length, a text id and two doubles.
    const int32_t labels = src.readCount(24);
    for(int32_t i = 0; i < labels && !src.failed(); i++) {
        eWorldMapLabel l;
        src.readString(l.name);
        src.readInt(l.textId);
        src.readDouble(l.x);
        src.readDouble(l.y);
        checkWorldFinite(src, l.x, "world label", "x");
        checkWorldFinite(src, l.y, "world label", "y");
        // Checked before the append, so that a label cut short or with a bad position does not
        // enter the list.
        if(src.failed()) return;
        mLabels.push_back(std::move(l));
    }
    // A city takes far more than 100 bytes; the count alone cannot make
    // the reader allocate more than the input could hold.
    const int32_t cities = src.readCount(100);
    for(int32_t i = 0; i < cities && !src.failed(); i++) {
        const auto c = createWorldCity();
        c->read(src, this);
        if(src.failed()) return;
        // Taken from the list and not from i, since reading appends: with three cities already
        // present, the first one read must have the id 3.
        const int index = static_cast<int>(mCities.size());
        if(c->cityId() != index) {
            src.fail("world city " + std::to_string(index) + " has the id " +
                     std::to_string(c->cityId()));
            return;
        }
        mCities.push_back(c);
    }
    readWorldIntMap(src, mCityToPlayer, INT_MIN, INT_MAX, who, "owner");
    src.readInt(mActivePlayerId);
    readWorldIntMap(src, mPlayerToTeam, sMinTeam, sMaxTeam, who, "team");
}
