#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplannedaction.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuildingreader.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "characters/actions/egodattackaction.h"
#include "characters/echaracterfactory.h"
#include "characters/gods/egod.h"
#include "characters/emissile.h"
#include "events/eeventlists.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"

namespace {
// The fewest bytes a tile record takes: its ground (12), altitude, scrub,
// flags and marker count.
constexpr int64_t sMinTileBytes = 19;
// Without a known input size a grid may hold no more tiles than this.
// The price table: the goods 0x1 .. 0x80000, one bit each.
constexpr int sPriceCount = 20;
constexpr int64_t sMaxTilesUnsized = int64_t(1) << 26;

// A tick counter play only counts up from 0.
void readTicks(eReadStream& src, int& value, const char* field) {
    src.readIntInRange(value, 0, INT32_MAX, field);
}

// A board city id must name a city of the world the board lies in.
bool cityIdKnown(const eWorldBoard* world, eCityId id) {
    if(!world) return id >= 0;
    return id >= 0 && world->city(id) != nullptr;
}
}

void eGameBoard::write(eWriteStream& dst) {
    dst.writeInt(mWidth);
    dst.writeInt(mHeight);
    dst.writeBool(mFogOfWar);
    dst.writeBool(mEpisodeLost);
    dst.writeDouble(mWageMultiplier);
    // Exactly the twenty goods in ascending order: the reader has no count.
    for(int i = 0; i < sPriceCount; i++) {
        const eResourceType type(1 << i);
        const auto it = mPrices.find(type);
        dst.writeInt(it == mPrices.end() ? eResourceType::defaultPrice(type) : it->second);
    }
    mDate.write(dst);
    dst.writeInt(mFrameCounter);
    dst.writeInt(mDayTime);
    dst.writeInt(mTotalTime);
    dst.writeInt(mCityUpdateTime);

    assignIoIds();
    // References to world cities are their list indexes, as the world's
    // own record numbers them.
    if(mWorldBoard) mWorldBoard->numberCities();

    dst.writeInt(static_cast<int32_t>(mCities.size()));
    for(const auto& city : mCities) {
        dst.writeInt(city->id());
        city->write(dst);
    }
    dst.writeInt(static_cast<int32_t>(mPlayers.size()));
    for(const auto& player : mPlayers) {
        dst.writeInt(player->playerId());
        player->write(dst);
    }
    for(const auto& column : mTiles) {
        for(const eTile* const t : column) t->write(dst);
    }
    const auto& buildings = mBuildings.list();
    dst.writeInt(static_cast<int32_t>(buildings.size()));
    for(const eBuilding* const b : buildings) {
        dst.writeInt(b->type());
        b->writeRecord(dst);
    }
    dst.writeInt(static_cast<int32_t>(mCharacters.size()));
    for(const eCharacter* const c : mCharacters) {
        dst.writeInt(c->type());
        c->write(dst);
    }
    dst.writeInt(static_cast<int32_t>(mMissiles.size()));
    for(const eMissile* const m : mMissiles) writeMissile(dst, *m);
    dst.writeInt(static_cast<int32_t>(mGoals.size()));
    for(const auto& g : mGoals) g->write(dst);
    dst.writeBool(mGoalsMet);
    writeDisasters(dst);
    dst.writeInt(static_cast<int32_t>(mYearlyRequesters.size()));
    for(const auto& [cityId, list] : mYearlyRequesters) {
        dst.writeInt(cityId);
        dst.writeInt(static_cast<int32_t>(list.size()));
        for(const auto& c : list) dst.writeWorldCityRef(c.get());
    }
    writePlannedActions(dst, mPlannedActions);
    dst.writeInt(static_cast<int32_t>(mYearlyStatistics.size()));
    for(const auto& [type, record] : mYearlyStatistics) {
        dst.writeInt(type);
        dst.writeInt(record.maximum);
        dst.writeInt(record.lastYear);
        dst.writeInt(record.thisYear);
    }
    dst.writeInt(mHighestYear);
}

bool eGameBoard::read(eReadStream& src) {
    // 1. The grid; every tile record takes at least a few bytes, so a size
    // the input cannot hold fails before anything is made.
    int32_t columns = 0;
    int32_t rows = 0;
    src.readInt(columns);
    src.readInt(rows);
    if(src.failed()) return false;
    if(columns <= 0 || rows <= 0) {
        src.fail("board size " + std::to_string(columns) + " x " + std::to_string(rows) +
                 " is not above 0");
        return false;
    }
    const int64_t tiles = int64_t(columns) * rows;
    const int64_t left = src.remaining();
    if((left >= 0 && tiles > left / sMinTileBytes) || (left < 0 && tiles > sMaxTilesUnsized)) {
        src.fail("board size " + std::to_string(columns) + " x " + std::to_string(rows) +
                 " is larger than the input holds");
        return false;
    }
    // The territory pass waits for the tiles' cities (the derived state
    // at the end of the load).
    resizeGrid(columns, rows);

    // 2. Flags, prices, date and counters.
    src.readBool(mFogOfWar);
    src.readBool(mEpisodeLost);
    double multiplier = 1.;
    src.readDouble(multiplier);
    if(!src.failed() && !(multiplier >= 0. && multiplier <= sMaxWageMultiplier)) {
        src.fail("board wage multiplier is negative, not a number or above " +
                 std::to_string(static_cast<int>(sMaxWageMultiplier)));
        return false;
    }
    mWageMultiplier = multiplier;
    for(int i = 0; i < sPriceCount; i++) {
        const eResourceType type(1 << i);
        int32_t price = 0;
        src.readIntInRange(price, 0, INT32_MAX, "board price");
        if(src.failed()) return false;
        mPrices[type] = price;
    }
    mDate.read(src);
    readTicks(src, mFrameCounter, "board frame counter");
    // The time into the day stays below the longest day the tuning allows.
    src.readIntInRange(mDayTime, 0, eNumbers::largest(eNumbers::day_length_i) - 1,
                       "board day time");
    readTicks(src, mTotalTime, "board total time");
    readTicks(src, mCityUpdateTime, "board city update time");
    if(src.failed()) return false;

    // 3. Cities.
    const int32_t cities = src.readCount(8);
    for(int32_t i = 0; i < cities && !src.failed(); i++) {
        int32_t id = -1;
        src.readInt(id);
        if(src.failed()) return false;
        if(!cityIdKnown(mWorldBoard, id)) {
            src.fail("board city id " + std::to_string(id) + " names no city");
            return false;
        }
        if(boardCity(id)) {
            src.fail("board city id " + std::to_string(id) + " saved twice");
            return false;
        }
        // The workers' copies of the city wait for its first task: a load
        // need not fill several board-sized copies that task rewrites.
        eBoardCity* const city = addBoardCity(id, false);
        city->read(src);
        if(src.failed()) return false;
        markHeatMapsDirty(id);
    }

    // 4. Players.
    const int32_t players = src.readCount(8);
    for(int32_t i = 0; i < players && !src.failed(); i++) {
        int32_t id = -1;
        src.readInt(id);
        if(src.failed()) return false;
        if(boardPlayer(id)) {
            src.fail("board player id " + std::to_string(id) + " saved twice");
            return false;
        }
        const auto player = std::make_shared<eBoardPlayer>(id, this);
        player->read(src);
        if(src.failed()) return false;
        if(player->playerId() != id) {
            src.fail("board player record of player " + std::to_string(player->playerId()) +
                     " saved for player " + std::to_string(id));
            return false;
        }
        mPlayers.push_back(player);
    }
    if(src.failed()) return false;

    // 5. Tiles, in storage order.
    for(const auto& column : mTiles) {
        for(eTile* const t : column) {
            t->read(src);
            if(src.failed()) return false;
        }
    }
    // Markers are made in tile order; each was saved with its place in the
    // board's list as io id. Putting the lists back in that order keeps the
    // numbering, and the next save's bytes, as they were.
    const auto byIoId = [](const eBanner* a, const eBanner* b) { return a->ioId() < b->ioId(); };
    std::stable_sort(mBanners.begin(), mBanners.end(), byIoId);
    for(const auto& city : mCities) {
        std::stable_sort(city->markers().begin(), city->markers().end(), byIoId);
    }

    // 6. Buildings. Each employer joining its city would share the
    // workforce out again and overwrite the employees saved with it: that
    // is left until the references are resolved (step 16).
    for(const auto& city : mCities) city->setStaffingDeferred(true);
    const int32_t buildings = src.readCount(8);
    for(int32_t i = 0; i < buildings && !src.failed(); i++) {
        int32_t type = 0;
        src.readInt(type);
        if(src.failed()) break;
        readBuilding(this, static_cast<eBuildingType>(type), src);
    }
    if(src.failed()) return false;

    // 7. Characters.
    const int32_t characters = src.readCount(8);
    for(int32_t i = 0; i < characters && !src.failed(); i++) {
        int32_t type = 0;
        src.readInt(type);
        if(src.failed()) return false;
        const auto c = createCharacter(static_cast<eCharacterType>(type), this);
        if(!c) {
            src.fail("unknown character type " + std::to_string(type));
            return false;
        }
        c->read(src);
    }
    if(src.failed()) return false;

    // 8. Missiles.
    const int32_t missiles = src.readCount(8);
    for(int32_t i = 0; i < missiles && !src.failed(); i++) readMissile(src, this);
    if(src.failed()) return false;

    // 9. Goals.
    const int32_t goals = src.readCount(20);
    for(int32_t i = 0; i < goals && !src.failed(); i++) {
        const auto g = std::make_shared<eEpisodeGoal>();
        g->read(src);
        if(!src.failed()) mGoals.push_back(g);
    }

    // 10. The goals' flag and the disasters.
    src.readBool(mGoalsMet);
    if(src.failed() || !readDisasters(src) || src.failed()) return false;
    for(const auto& [time, field] : {std::pair{mEarthquakeTime, "earthquake timer"},
                                     std::pair{mTidalWaveTime, "tidal wave timer"},
                                     std::pair{mLavaTime, "lava timer"},
                                     std::pair{mLandslideTime, "landslide timer"}}) {
        if(!src.checkRange(time, 0, INT32_MAX, field)) return false;
    }

    // 11. The world cities each city has requests from.
    const int32_t requesters = src.readCount(8);
    for(int32_t i = 0; i < requesters && !src.failed(); i++) {
        int32_t cityId = -1;
        src.readInt(cityId);
        if(src.failed()) return false;
        if(mYearlyRequesters.count(cityId)) {
            src.fail("requesters of city " + std::to_string(cityId) + " saved twice");
            return false;
        }
        mYearlyRequesters[cityId];
        const int32_t n = src.readCount(4);
        for(int32_t j = 0; j < n && !src.failed(); j++) {
            src.readWorldCityRef(mWorldBoard, [this, cityId](const std::shared_ptr<eWorldCity>& c) {
                mYearlyRequesters[cityId].push_back(c);
            });
        }
    }
    if(src.failed()) return false;

    // 12. Planned actions.
    if(!readPlannedActions(src, *this) || src.failed()) return false;

    // 13. Yearly statistics.
    const int32_t statistics = src.readCount(16);
    for(int32_t i = 0; i < statistics && !src.failed(); i++) {
        int32_t type = 0;
        src.readInt(type);
        if(src.failed()) return false;
        // One good or drachmas; the year's amounts of a good are what was
        // produced, the highest of them is never below 0.
        const uint32_t u = static_cast<uint32_t>(type);
        if(u == 0 || u > static_cast<uint32_t>(eResourceType::drachmas) || (u & (u - 1)) != 0) {
            src.fail("yearly statistics of " + std::to_string(type) + ", which is no single good");
            return false;
        }
        eYearlyRecord& record = mYearlyStatistics[eResourceType(type)];
        const int64_t lowest = type == eResourceType::drachmas ? INT32_MIN : 0;
        src.readIntInRange(record.maximum, 0, INT32_MAX, "yearly statistics highest amount");
        src.readIntInRange(record.lastYear, lowest, INT32_MAX, "yearly statistics last year");
        src.readIntInRange(record.thisYear, lowest, INT32_MAX, "yearly statistics this year");
    }

    // 14. The highest year reached.
    src.readInt(mHighestYear);
    if(src.failed()) return false;

    // 15. What is derived from the tiles and the stores.
    rebuildFirstMineRegions();
    rebuildSecondMineRegions();
    updateCityTiles();
    for(const auto& city : mCities) city->recountResources();

    // 16. The cities take up staffing once every fix-up of the load has
    // run, those the fix-ups queue among them (agoras take their vendors'
    // jobs back there): this one queues the end of the deferral behind
    // everything queued by the time it runs. The employers keep the
    // employees they were saved with.
    eReadStream* const stream = &src;
    src.addFixup([this, stream]() {
        stream->addFixup([this]() {
            for(const auto& city : mCities) city->endLoadStaffingDeferral();
        });
    });
    return true;
}

void eGameBoard::afterLoad() {
    for(const auto& city : mCities) city->releaseReadAidBanners();
    registerOpenRequests(*this);
    registerOpenTroopsRequests(*this);
    restoreEventListsAfterLoad(*this);
    restoreAttackingGods();
}

// A city's attacking gods are not saved: they are the gods that god-attack
// events sent there and that still attack it, in the board's order.
void eGameBoard::restoreAttackingGods() {
    for(const auto& city : mCities) city->attackingGods().clear();
    for(eCharacter* const c : mCharacters) {
        const auto* const god = dynamic_cast<const eGod*>(c);
        if(!god || god->role() != eGod::attacking) continue;
        if(!dynamic_cast<const eGodAttackAction*>(c->action().get())) continue;
        if(eBoardCity* const city = boardCity(c->boardCityId())) {
            city->attackingGods().push_back(c);
        }
    }
}
