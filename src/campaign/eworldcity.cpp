/*
 * Works out what the game derives from a world city's stored values, such as attitude and strength
 * levels, display texts and the make-up of its army, and saves and loads the city. The stored form
 * has no field names, so write and read must go through the fields in exactly the same order.
 * Reading checks ranges on the way in because the setters mostly store what they are given, and
 * several of these values later index tables. The conqueror is the one field not complete when
 * read returns, as it is filled in by a later fix-up.
 */
#include "campaign/eworldcity.h"

#include <climits>
#include <cmath>
#include <functional>

#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/etexthelpers.h"
#include "board/ewritestream.h"
#include "campaign/eworldreadchecks.h"
#include "text/egametexts.h"

namespace {
// The game texts of the city names and of the leaders' names.
constexpr int sCityNameGroup = 21;
constexpr int sCityNameCount = 82;
constexpr int sLeaderGroup = 139;
constexpr int sLeaderCount = 84;

// readGoods is static and has no city to name, so errors about goods carry this fixed label.
const std::string sGoodsWho = "world city goods";

// The first count texts of a group.
std::vector<std::string> gameTextRange(int group, int count) {
    std::vector<std::string> texts;
    texts.reserve(count);
    for(int i = 0; i < count; i++) texts.push_back(gameText(group, i));
    return texts;
}

// Shares of infantry, cavalry and ranged soldiers by nationality 0-9.
const double sNationalityShares[10][3] = {
    {0.6, 0.2, 0.2},   // Greek
    {0.5, 0.3, 0.2},   // Trojan
    {0.3, 0.3, 0.4},   // Persian
    {0., 0.5, 0.5},    // Centaur
    {0.75, 0., 0.25},  // Amazon
    {0.5, 0.2, 0.3},   // Egyptian
    {0.25, 0., 0.75},  // Mayan
    {0., 0.3, 0.7},    // Phoenician
    {0.5, 0., 0.5},    // Oceanid
    {0.4, 0.3, 0.3},   // Atlantean
};

// Rounding up gives even a small army one soldier of each kind its nation fields. Seven Greeks
// split as 4.2, 1.4 and 1.4, which become 5, 2 and 2, nine in all.
int worldCityShareOf(int total, double share) {
    if(share == 0.) return 0;
    return static_cast<int>(std::ceil(total * share));
}
}

int worldArmyGrowthLimit(int militaryLevel, int economicLevel, double factor) {
    // Adding 1. makes the root a floating-point one. Military level 2, economic level 3 and factor
    // 3 give 2 x 3 x 2 = 12.
    return static_cast<int>(std::round(militaryLevel * factor * std::sqrt(economicLevel + 1.)));
}

int worldArmyStrengthMax() {
    // Military levels 1-6, economic levels 1-5, factors 3-6.
    return worldArmyGrowthLimit(6, 5, 6.);
}

void splitArmyByNationality(const eWorldCity* city, int total, int& infantry, int& cavalry,
                            int& ranged) {
    // Cleared first, so that both early returns below leave zeros and not the caller's old values.
    infantry = 0;
    cavalry = 0;
    ranged = 0;
    if(!city) return;
    const int n = city->nationality();
    if(n < 0 || n > 9) return;
    const double* const shares = sNationalityShares[n];
    infantry = worldCityShareOf(total, shares[0]);
    cavalry = worldCityShareOf(total, shares[1]);
    ranged = worldCityShareOf(total, shares[2]);
}

eWorldCity::eWorldCity(eWorldCityType type, eCityId cityId, const std::string& name, double x,
                       double y)
    : mType(type), mCityId(cityId), mName(name), mX(x), mY(y) {}

std::shared_ptr<eWorldCity> createWorldCity() {
    // The maker sets the city's reference to itself, which read needs to hold the city weakly
    // until the conqueror is known.
    return makeSelfRef<eWorldCity>();
}

std::string eWorldCity::nameWithId() const {
    return mName + " [" + std::to_string(mCityId) + "]";
}

void eWorldCity::setLeaderName(const std::string& name) {
    mLeader = name;
    // Searches the leader texts for the name. The index matters on loading, where an id within the
    // table takes precedence over the saved string, so name and id are set together.
    mLeaderTextId = indexOfString(gameTextRange(sLeaderGroup, sLeaderCount), name);
}

int eWorldCity::attitudeLevel(int playerId) const {
    // Truncation keeps fractions in the lower band: 59.9 counts as 59 and falls in band 2, while
    // 60 starts band 3. The top band also takes 100.
    const int a = static_cast<int>(attitude(playerId));
    const int band = a < 20 ? 0 : a < 40 ? 1 : a < 60 ? 2 : a < 80 ? 3 : 4;
    // The row for the worst attitude, which is the largest number on its scale, since better
    // attitudes have smaller levels. An ally at the default of 60 gets 6 - 3 = 3, a rival at 60
    // gets 18 - 3 = 15.
    int lowest;
    if(mType == eWorldCityType::foreignCity && mRelationship == eWorldCityRelationship::ally) {
        lowest = 6;
    } else if(mType == eWorldCityType::colony ||
              (mType == eWorldCityType::foreignCity &&
               mRelationship == eWorldCityRelationship::vassal)) {
        lowest = 11;
    } else {
        lowest = 18;
    }
    return lowest - band;
}

int eWorldCity::strengthLevel() const {
    // Whole-number division: 0-19 gives 1, 20-39 gives 2, and 80 or more gives 5. The clamp holds
    // 100, which would give 6, at 5.
    return std::clamp(mArmyStrength / 20 + 1, 1, 5);
}

void eWorldCity::nextYear() {
    for(auto* list : {&mBuys, &mSells}) {
        for(auto& t : *list) {
            // The counts are zeroed but the players' entries stay, whereas the gifts below are
            // removed altogether.
            for(auto& u : t.used) u.second = 0;
        }
    }
    mReceived.clear();
    // Reading accepts a year count up to INT_MAX, where a plain + 1 would overflow.
    mYears = clampedAdd(mYears, 1);
}

std::string worldCityTypeName(eWorldCityType type) {
    // Row 3 of the text group is not used, so the types from distantCity on are shifted by one: 3
    // reads row 4 and 5 reads row 6.
    static const int sIndexes[] = {0, 1, 2, 4, 5, 6};
    const int t = static_cast<int>(type);
    return gameText(39, t >= 0 && t <= 5 ? sIndexes[t] : -1);
}

std::string nationalityName(int nationality) {
    return gameText(37, nationality >= 0 && nationality <= 9 ? nationality : -1);
}

std::string nationalityAdjective(const eWorldCity& city) {
    const int n = city.nationality();
    // The adjectives start 22 rows into the same group as the names, so Persian, nationality 2,
    // reads row 24.
    return gameText(37, (n >= 0 && n <= 9 ? n : -1) + 22);
}

std::string relationshipName(eWorldCityRelationship relationship) {
    // The text rows do not follow the order of the enum, so each value is mapped by hand. The
    // return after the switch serves a number cast to the enum that matches none of its values.
    switch(relationship) {
    case eWorldCityRelationship::vassal: return gameText(253, 2);
    case eWorldCityRelationship::ally: return gameText(253, 0);
    case eWorldCityRelationship::rival: return gameText(253, 1);
    }
    return gameText(253, -1);
}

std::string worldDirectionName(int direction) {
    static const char* const sNames[] = {"none", "N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    return sNames[direction >= 0 && direction <= 8 ? direction : 0];
}

std::string attitudeText(int level) {
    // Indexed by level. Allies' levels 2-6 lead to rows 0-4, vassals' and colonies' 7-11 to rows
    // 10-14, and the others' 14-18 to rows 5-9. An ally at 60 has level 3 and so reads row 1.
    static const int sIndexes[] = {15, 16, 0, 1, 2, 3, 4, 10, 11, 12, 13, 14, 17, 18, 5, 6, 7, 8, 9};
    return gameText(65, level >= 0 && level <= 18 ? sIndexes[level] : 19);
}

void eWorldCity::writeGoods(eWriteStream& dst, const eResourceTrade& goods) {
    dst.writeInt(goods.type.value());
    writeWorldIntMap(dst, goods.used);
    dst.writeInt(goods.max);
}

void eWorldCity::readGoods(eReadStream& src, eResourceTrade& goods) {
    int32_t type = 0;
    src.readInt(type);
    goods.type = type;
    readWorldIntMap(src, goods.used, 0, INT_MAX, sGoodsWho, "units traded");
    readWorldInt(src, goods.max, 0, INT_MAX, sGoodsWho, "yearly limit");
}

void eWorldCity::readGoodsList(eReadStream& src, std::vector<eResourceTrade>& list) {
    // A record is at least its type, its count and its limit.
    const int32_t n = src.readCount(12);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eResourceTrade goods;
        readGoods(src, goods);
        // Leaves before the append, so a record that failed halfway is not added to the list.
        if(src.failed()) return;
        list.push_back(std::move(goods));
    }
}

void eWorldCity::write(eWriteStream& dst) const {
    dst.writeInt(mIoId);
    dst.writeInt(mCityId);
    // Stores the conqueror's io id, so the cities must have been numbered before any of them is
    // written.
    dst.writeWorldCityRef(mConqueror.get());
    dst.writeInt(mPlayerId);
    dst.writeInt(mCapitalOf);
    dst.writeBool(mHome);
    dst.writeBool(mOnBoard);
    dst.writeInt(static_cast<int32_t>(mType));
    dst.writeInt(mNationality);
    dst.writeInt(mDirection);
    dst.writeInt(mInactive);
    dst.writeInt(mNamePlace);
    dst.writeString(mName);
    dst.writeInt(mNameTextId);
    dst.writeString(mLeader);
    dst.writeInt(mLeaderTextId);
    dst.writeDouble(mX);
    dst.writeDouble(mY);
    dst.writeBool(mTradeShutDown);
    dst.writeBool(mRebellion);
    dst.writeInt(static_cast<int32_t>(mRelationship));
    writeWorldIntMap(dst, mReceived);
    // Written out by hand because the values are doubles. Each entry takes 4 + 8 = 12 bytes, the
    // record size that read passes to readCount.
    dst.writeInt(static_cast<int32_t>(mAttitudes.size()));
    for(const auto& [player, attitude] : mAttitudes) {
        dst.writeInt(player);
        dst.writeDouble(attitude);
    }
    dst.writeBool(mArmyAway);
    dst.writeInt(mMilitaryLevel);
    dst.writeInt(mArmyStrength);
    dst.writeInt(mYears);
    dst.writeInt(mEconomicLevel);
    dst.writeInt(static_cast<int32_t>(mWaterTrade.size()));
    for(const int id : mWaterTrade) dst.writeInt(id);
    dst.writeBool(mVisible);
    for(const auto* list : {&mBuys, &mSells}) {
        dst.writeInt(static_cast<int32_t>(list->size()));
        for(const auto& goods : *list) writeGoods(dst, goods);
    }
    dst.writeInt(mTributeType.value());
    dst.writeInt(mTributeCount);
    dst.writeInt(mDemandType.value());
    dst.writeInt(mDemandCount);
}

void eWorldCity::read(eReadStream& src, eWorldBoard* board) {
    src.readInt(mIoId);
    src.readInt(mCityId);
    // Built once the id is known, so that the errors below name the city they concern.
    const std::string who = "world city " + std::to_string(mCityId);
    // The fix-ups run after the whole input is read: a city made through
    // its maker is looked up again then, so that one destroyed in between
    // (a failed load) is not touched.
    std::function<void(const std::shared_ptr<eWorldCity>&)> setConqueror;
    if(selfRefIsSet()) {
        const std::weak_ptr<eWorldCity> self = weakRef<eWorldCity>();
        setConqueror = [self](const std::shared_ptr<eWorldCity>& c) {
            if(const auto city = self.lock()) city->mConqueror = c;
        };
    } else {
        // Without a self reference there is nothing to hold weakly, so such a city must still
        // exist when the fix-ups run.
        setConqueror = [this](const std::shared_ptr<eWorldCity>& c) { mConqueror = c; };
    }
    // Only registers the setter: the conqueror may stand later in the list and not have been read
    // yet.
    src.readWorldCityRef(board, setConqueror);
    src.readInt(mPlayerId);
    src.readInt(mCapitalOf);
    src.readBool(mHome);
    src.readBool(mOnBoard);
    int type = 0;
    // The bounds here and for the relationship match the enum's values, and the nationality's
    // match the rows of the share table. A new value needs its bound raised as well.
    readWorldInt(src, type, 0, 5, who, "type");
    mType = static_cast<eWorldCityType>(type);
    readWorldInt(src, mNationality, 0, 9, who, "nationality");
    readWorldInt(src, mDirection, 0, 8, who, "direction");
    readWorldInt(src, mInactive, 0, 1, who, "inactive flag");
    readWorldInt(src, mNamePlace, 0, 3, who, "name place");
    src.readString(mName);
    src.readInt(mNameTextId);
    // An id from 0 to 81 replaces the string just read with the game's own text. The saved string
    // stands for any other id, such as -1 for a custom name.
    if(mNameTextId >= 0 && mNameTextId < sCityNameCount) {
        mName = gameText(sCityNameGroup, mNameTextId);
    }
    src.readString(mLeader);
    src.readInt(mLeaderTextId);
    if(mLeaderTextId >= 0 && mLeaderTextId < sLeaderCount) {
        mLeader = gameText(sLeaderGroup, mLeaderTextId);
    }
    src.readDouble(mX);
    checkWorldFinite(src, mX, who, "x");
    src.readDouble(mY);
    checkWorldFinite(src, mY, who, "y");
    src.readBool(mTradeShutDown);
    src.readBool(mRebellion);
    int relationship = 0;
    readWorldInt(src, relationship, 0, 2, who, "relationship");
    mRelationship = static_cast<eWorldCityRelationship>(relationship);

    readWorldIntMap(src, mReceived, 0, INT_MAX, who, "gift amount");
    const int32_t attitudes = src.readCount(12);
    for(int32_t i = 0; i < attitudes && !src.failed(); i++) {
        int32_t player = 0;
        src.readInt(player);
        double attitude = 0.;
        src.readDouble(attitude);
        // Stops here so that an entry cut short is not stored as an attitude.
        if(src.failed()) break;
        // Written this way round so that a value that is not a number fails.
        if(!(attitude >= 0. && attitude <= 100.)) {
            src.fail(who + " attitude towards player " + std::to_string(player) + " " +
                     std::to_string(attitude) + " outside 0-100");
            break;
        }
        // Needs no clamp after the check above. If a player appears twice, the later entry wins.
        mAttitudes[player] = attitude;
    }
    src.readBool(mArmyAway);
    readWorldInt(src, mMilitaryLevel, 1, 6, who, "military level");
    // The army grows by one a month up to its limit; battles only lower it.
    readWorldInt(src, mArmyStrength, 0, worldArmyStrengthMax(), who, "army strength");
    readWorldInt(src, mYears, 0, INT_MAX, who, "years");
    readWorldInt(src, mEconomicLevel, 1, 5, who, "economic level");
    const int32_t partners = src.readCount(4);
    for(int32_t i = 0; i < partners && !src.failed(); i++) {
        int32_t id = 0;
        src.readInt(id);
        // Keeps the placeholder 0 from being added as a trade partner when the read fails.
        // Repeated ids collapse in the set.
        if(!src.failed()) mWaterTrade.insert(id);
    }
    src.readBool(mVisible);
    // Both lists are appended to, so read expects a newly made city; one that already had goods
    // would keep them beside the loaded ones.
    readGoodsList(src, mBuys);
    readGoodsList(src, mSells);
    int32_t resource = 0;
    src.readInt(resource);
    mTributeType = resource;
    readWorldInt(src, mTributeCount, 0, INT_MAX, who, "tribute paid");
    src.readInt(resource);
    mDemandType = resource;
    readWorldInt(src, mDemandCount, 0, INT_MAX, who, "tribute demanded");
}
