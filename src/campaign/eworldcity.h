#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/ecityid.h"
#include "board/eresourcetype.h"
#include "board/estdselfref.h"

// Kinds of world city.
enum class eWorldCityType {
    parentCity = 0,
    colony = 1,
    foreignCity = 2,
    distantCity = 3,
    enchantedPlace = 4,
    destroyedCity = 5
};

// The nation of a world city; it decides how its armies are made up.
enum class eNationality {
    greek = 0,
    trojan = 1,
    persian = 2,
    centaur = 3,
    amazon = 4,
    egyptian = 5,
    mayan = 6,
    phoenician = 7,
    oceanid = 8,
    atlantean = 9
};

// How a foreign city stands towards the player.
enum class eWorldCityRelationship {
    vassal = 0,
    ally = 1,
    rival = 2
};

// One good a world city buys or sells: the units traded with each player
// since the last yearly reset, and the yearly limit.
struct eResourceTrade {
    eResourceType type = eResourceType::none;
    std::map<int, int> used;
    int max = 0;
};

// A city on the world map.
class eWorldCity : public eStdSelfRef {
public:
    explicit eWorldCity(eCityId cityId) : mCityId(cityId) {}

    int ioId() const { return mIoId; }
    void setIoId(int id) { mIoId = id; }
    const std::shared_ptr<eWorldCity>& conqueror() const { return mConqueror; }
    void setConqueror(const std::shared_ptr<eWorldCity>& c) { mConqueror = c; }
    int playerId() const { return mPlayerId; }
    void setPlayerId(int id) { mPlayerId = id; }
    int capitalOf() const { return mCapitalOf; }
    void setCapitalOf(int id) { mCapitalOf = id; }
    bool isHome() const { return mHome; }
    void setHome(bool h) { mHome = h; }
    bool isOnBoard() const { return mOnBoard; }
    void setIsOnBoard(bool b) { mOnBoard = b; }
    eWorldCityType type() const { return mType; }
    void setType(eWorldCityType t) { mType = t; }
    int nationality() const { return mNationality; }
    void setNationality(int n) { mNationality = n; }
    int direction() const { return mDirection; }
    void setDirection(int d) { mDirection = d; }
    bool active() const { return mInactive == 0; }
    int inactive() const { return mInactive; }
    void setInactive(int i) { mInactive = i; }
    eCityId cityId() const { return mCityId; }
    const std::string& name() const { return mName; }
    void setName(const std::string& n) { mName = n; }
    const std::string& leader() const { return mLeader; }
    void setLeader(const std::string& l) { mLeader = l; }
    int namePlace() const { return mNamePlace; }
    void setNamePlace(int p) { mNamePlace = p; }
    int nameTextId() const { return mNameTextId; }
    void setNameTextId(int id) { mNameTextId = id; }
    int leaderTextId() const { return mLeaderTextId; }
    void setLeaderTextId(int id) { mLeaderTextId = id; }
    double x() const { return mX; }
    double y() const { return mY; }
    void setPosition(double x, double y) {
        mX = x;
        mY = y;
    }
    const std::set<int>& waterTrade() const { return mWaterTrade; }
    void setTrade(bool trade, int cityId) {
        if(trade) mWaterTrade.insert(cityId);
        else mWaterTrade.erase(cityId);
    }
    bool tradeShutDown() const { return mTradeShutDown; }
    void setTradeShutDown(bool s) { mTradeShutDown = s; }
    bool rebellion() const { return mRebellion; }
    void setRebellion(bool r) { mRebellion = r; }
    eWorldCityRelationship relationship() const { return mRelationship; }
    void setRelationship(eWorldCityRelationship r) { mRelationship = r; }

    bool isParentCity() const { return mType == eWorldCityType::parentCity; }
    bool isColony() const { return mType == eWorldCityType::colony; }
    bool isRival() const {
        return mType == eWorldCityType::foreignCity &&
               mRelationship == eWorldCityRelationship::rival;
    }

    // The attitude towards a player, 0-100; 60 without an entry.
    double attitude(int playerId) const {
        const auto it = mAttitudes.find(playerId);
        return it == mAttitudes.end() ? 60. : it->second;
    }
    void setAttitude(double value, int playerId) {
        mAttitudes[playerId] = std::clamp(value, 0., 100.);
    }
    void changeAttitude(double delta, int playerId) {
        setAttitude(attitude(playerId) + delta, playerId);
    }
    const std::map<int, double>& attitudes() const { return mAttitudes; }

    bool armyAway() const { return mArmyAway; }
    void setArmyAway(bool a) { mArmyAway = a; }
    int militaryLevel() const { return mMilitaryLevel; }
    void setMilitaryLevel(int l) { mMilitaryLevel = l; }
    int armyStrength() const { return mArmyStrength; }
    void setArmyStrength(int s) { mArmyStrength = s; }
    int years() const { return mYears; }
    void setYears(int y) { mYears = y; }
    int economicLevel() const { return mEconomicLevel; }
    void setEconomicLevel(int l) { mEconomicLevel = l; }
    bool visible() const { return mVisible; }
    void setVisible(bool v) { mVisible = v; }

    std::vector<eResourceTrade>& buys() { return mBuys; }
    const std::vector<eResourceTrade>& buys() const { return mBuys; }
    std::vector<eResourceTrade>& sells() { return mSells; }
    const std::vector<eResourceTrade>& sells() const { return mSells; }
    // True when the type shares a bit with a good of the list.
    static bool listHas(const std::vector<eResourceTrade>& list, eResourceType type) {
        return std::any_of(list.begin(), list.end(), [type](const eResourceTrade& t) {
            return (t.type & type) != 0;
        });
    }
    bool buys(eResourceType type) const { return listHas(mBuys, type); }
    bool sells(eResourceType type) const { return listHas(mSells, type); }

    // Gifts received since the last yearly reset.
    std::map<eResourceType, int>& received() { return mReceived; }

    eResourceType tributeType() const { return mTributeType; }
    int tributeCount() const { return mTributeCount; }
    void setTribute(eResourceType type, int count) {
        mTributeType = type;
        mTributeCount = count;
    }
    // What the city demands of the player each year while it is a rival.
    eResourceType demandType() const { return mDemandType; }
    int demandCount() const { return mDemandCount; }
    void setDemand(eResourceType type, int count) {
        mDemandType = type;
        mDemandCount = count;
    }

    // The yearly reset: trade counts to 0, gifts emptied, one more year.
    void nextYear() {
        for(auto* list : {&mBuys, &mSells}) {
            for(auto& t : *list) {
                for(auto& u : t.used) u.second = 0;
            }
        }
        mReceived.clear();
        mYears++;
    }

private:
    int mIoId = -1;
    std::shared_ptr<eWorldCity> mConqueror;
    int mPlayerId = -1;
    int mCapitalOf = -1;
    bool mHome = false;
    bool mOnBoard = false;
    eWorldCityType mType = eWorldCityType::foreignCity;
    int mNationality = 0;
    int mDirection = 0;
    int mInactive = 0;
    const eCityId mCityId;
    int mNamePlace = 3;
    std::string mName;
    int mNameTextId = -1;
    std::string mLeader;
    int mLeaderTextId = -1;
    double mX = 0.5;
    double mY = 0.5;
    bool mTradeShutDown = false;
    bool mRebellion = false;
    eWorldCityRelationship mRelationship = eWorldCityRelationship::ally;
    std::map<int, double> mAttitudes;
    bool mArmyAway = false;
    int mMilitaryLevel = 1;
    int mArmyStrength = 0;
    int mYears = 0;
    int mEconomicLevel = 1;
    std::set<int> mWaterTrade;
    bool mVisible = true;
    std::vector<eResourceTrade> mBuys;
    std::vector<eResourceTrade> mSells;
    std::map<eResourceType, int> mReceived;
    eResourceType mTributeType = eResourceType::drachmas;
    int mTributeCount = 500;
    eResourceType mDemandType = eResourceType::drachmas;
    int mDemandCount = 100;
};

// An army of total soldiers of the city's nation split into infantry,
// cavalry and ranged: each gets total x the nation's share of it, rounded
// up (so the three may sum to more than the total). A share of 0 gives 0;
// a nationality outside 0-9 (or no city) gives 0 for all three.
void splitArmyByNationality(const eWorldCity* city, int total, int& infantry, int& cavalry,
                            int& ranged);
