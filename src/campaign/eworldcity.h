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

class eReadStream;
class eWriteStream;
class eWorldBoard;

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

// Where a distant city lies, seen from the player's city.
enum class eWorldDirection {
    none = 0,
    north = 1,
    northEast = 2,
    east = 3,
    southEast = 4,
    south = 5,
    southWest = 6,
    west = 7,
    northWest = 8
};

// One good a world city buys or sells: the units traded with each player
// since the last yearly reset, and the yearly limit.
struct eResourceTrade {
    eResourceType type = eResourceType::none;
    std::map<int, int> used;
    int max = 0;
};

// A city on the world map. Always owned through a shared pointer; its id is
// its index in the world board's list.
class eWorldCity : public eStdSelfRef {
public:
    eWorldCity() = default;
    explicit eWorldCity(eCityId cityId) : mCityId(cityId) {}
    // For the import of older maps: every other field keeps its default.
    eWorldCity(eWorldCityType type, eCityId cityId, const std::string& name, double x,
               double y);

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
    void setCityId(eCityId id) { mCityId = id; }
    const std::string& name() const { return mName; }
    // The name, a blank and the id in square brackets: "Name [3]".
    std::string nameWithId() const;
    void setName(const std::string& n) { mName = n; }
    const std::string& leader() const { return mLeader; }
    void setLeader(const std::string& l) { mLeader = l; }
    // Stores the leader and, when it is one of the 84 leader names of the
    // game texts, its index there as the leader text id (-1 otherwise).
    void setLeaderName(const std::string& name);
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
    // 0-18, a row of the attitude texts: the attitude (truncated) falls in
    // one of five bands of 20, read on the scale of allies (6 down to 2),
    // of vassals and colonies (11 to 7) or of every other city (18 to 14).
    int attitudeLevel(int playerId) const;

    bool armyAway() const { return mArmyAway; }
    void setArmyAway(bool a) { mArmyAway = a; }
    int militaryLevel() const { return mMilitaryLevel; }
    void setMilitaryLevel(int l) { mMilitaryLevel = l; }
    int armyStrength() const { return mArmyStrength; }
    void setArmyStrength(int s) { mArmyStrength = s; }
    // The army strength in steps of 20, 1-5, as the world map draws it.
    int strengthLevel() const;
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
    void nextYear();

    // The saved form; every field in a fixed order. The conqueror is saved
    // as its io id and found in the world board's list by the reference
    // fix-ups, after the whole input is read. Values that play adds to,
    // multiplies or looks up in a table are checked: one outside its range
    // fails the stream, naming the field.
    void write(eWriteStream& dst) const;
    void read(eReadStream& src, eWorldBoard* board);
    static void writeGoods(eWriteStream& dst, const eResourceTrade& goods);
    static void readGoods(eReadStream& src, eResourceTrade& goods);
    // Appends the records of a saved list.
    static void readGoodsList(eReadStream& src, std::vector<eResourceTrade>& list);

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
    eCityId mCityId = -1;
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

// A new foreign ally with every default; the caller sets the id.
std::shared_ptr<eWorldCity> createWorldCity();

// Display texts. A value outside its table gives the empty text, except
// the direction ("none") and the adjective of a nationality outside 0-9,
// which reads the text of row 21 of the nationality group.
std::string worldCityTypeName(eWorldCityType type);
std::string nationalityName(int nationality);
std::string nationalityAdjective(const eWorldCity& city);
std::string relationshipName(eWorldCityRelationship relationship);
std::string worldDirectionName(int direction);
// The text of an attitude level of eWorldCity::attitudeLevel.
std::string attitudeText(int level);

// The strength up to which a world city's army grows by one a month: its
// military level x the difficulty's factor x the square root of its
// economic level + 1, rounded half away from zero.
int worldArmyGrowthLimit(int militaryLevel, int economicLevel, double factor);
// The largest strength an army reaches in play: the growth limit at the top
// military and economic levels and the hardest difficulty's factor.
int worldArmyStrengthMax();

// An army of total soldiers of the city's nation split into infantry,
// cavalry and ranged: each gets total x the nation's share of it, rounded
// up (so the three may sum to more than the total). A share of 0 gives 0;
// a nationality outside 0-9 (or no city) gives 0 for all three.
void splitArmyByNationality(const eWorldCity* city, int total, int& infantry, int& cavalry,
                            int& ranged);
