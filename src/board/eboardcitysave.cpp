/*
 * Writes a city's state to the save stream and reads it back. The two functions walk the same
 * fields in the same order and nothing written here labels a field, so a change to one needs the
 * same change in the other. Lists of varying length are led by their count. References to
 * characters, houses, banners and events are taken in through callbacks, and checks that need the
 * resolved objects are left to fix-ups at the end of the input. Reading stops at a failure of the
 * stream and leaves the city partly filled.
 */
#include <algorithm>
#include <cstdint>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "board/echeckedrefs.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/estdselfref.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/eworldboard.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"

namespace {
// The priorities are stored without a count, so a change of this number shifts whatever follows
// them in the record.
constexpr int sSectorCount = 8;

// One good: a single bit of the goods, silver or drachmas.
bool singleResource(int32_t v) {
    // v & (v - 1) clears the lowest set bit and gives 0 only when no other bit is left: 8 & 7 is 0
    // and passes, 12 & 11 is 8 and fails. Zero would pass that test too, hence v > 0.
    return v > 0 && v <= eResourceType::drachmas && (v & (v - 1)) == 0;
}

// An int32 that play only counts up from 0.
void readCounter(eReadStream& src, int& v, const char* field) {
    src.readIntInRange(v, 0, INT32_MAX, field);
}
}

void eBoardCity::write(eWriteStream& dst) const {
    dst.writeInt(mId);
    dst.writeBool(mAtlantean);
    mAvailable.write(dst);
    writeCityRootEvents(*this, dst);
    // The plan carries the ready conditions of its districts. mDistrictConditions is not written
    // on its own, because read fills it again from the plan.
    mPlan.write(dst);
    dst.writeInt(mWageLevel);
    dst.writeInt(mTaxLevel);
    dst.writeInt(mTaxesLastYear);
    dst.writeInt(mTaxesThisYear);
    dst.writeInt(mTaxpayersLastYear);
    dst.writeInt(mTaxpayersThisYear);
    dst.writeInt(mSanctuaryLimit);
    dst.writeInt(mStatus);
    dst.writeBool(mStarving);
    mStarvingSince.write(dst);

    dst.writeInt(static_cast<int32_t>(mCounts.size()));
    for(const auto& [key, sub] : mCounts) {
        dst.writeInt(key);
        dst.writeInt(static_cast<int32_t>(sub.size()));
        for(const auto& [subKey, value] : sub) {
            dst.writeInt(subKey);
            dst.writeInt(value);
        }
    }
    const auto& priority = mSectors.priority();
    for(int i = 0; i < sSectorCount; i++) {
        // Looked up with find because this method is const and must not add entries. A sector
        // without an entry is written as 0, so the number of ints stays the same.
        const auto it = priority.find(i);
        dst.writeInt(it == priority.end() ? 0 : it->second);
    }
    dst.writeInt(static_cast<int32_t>(mStoppedGoods.size()));
    for(const eResourceType r : mStoppedGoods) dst.writeInt(r);
    dst.writeBool(mTowersManned);
    dst.writeBool(mLandTradeHalted);
    dst.writeBool(mSeaTradeHalted);

    // The first three are read back one by one as counters, the other eight through the statistics
    // table in read. The order here has to match both.
    for(const int v : {mRabble, mHoplites, mHorsemen, mCultureShareC, mCultureShareA,
                       mCultureShareB, mCultureShareAverage, mHouseFlagShare,
                       mSmallHouseFlagShare, mHouseAverageA, mHouseAverageB}) {
        dst.writeInt(v);
    }
    dst.writeInt(mArmyUnrest);
    dst.writeInt(mArmyUnrestMonths);
    dst.writeInt(mGamesCount);

    dst.writeInt(static_cast<int32_t>(mInvasionHandlers.size()));
    for(const eInvasionHandler* const h : mInvasionHandlers) h->write(dst);
    dst.writeInt(static_cast<int32_t>(mHostileCharacters.size()));
    for(const eCharacter* const c : mHostileCharacters) dst.writeCharacterRef(c);
    dst.writeInt(static_cast<int32_t>(mMonsters.size()));
    for(const eCharacter* const c : mMonsters) dst.writeCharacterRef(c);
    dst.writeInt(static_cast<int32_t>(mPlagues.size()));
    for(const auto& p : mPlagues) {
        // The city id leads the plague's record so that read can refuse a plague that belongs to
        // another city.
        dst.writeInt(p->cityId());
        dst.writeInt(static_cast<int32_t>(p->houses().size()));
        for(const eSmallHouse* const h : p->houses()) dst.writeBuildingRef(h);
    }
    for(const bool m : mPopulationMilestones) dst.writeBool(m);
    dst.writeInt(static_cast<int32_t>(mMilitaryAid.size()));
    for(const auto& aid : mMilitaryAid) {
        dst.writeWorldCityRef(aid->city.get());
        dst.writeInt(static_cast<int32_t>(aid->banners.size()));
        // Only a reference goes here. The banner's own data follows further down in the banner
        // list, so when read meets this reference the banner has not been made yet.
        for(const auto& b : aid->banners) dst.writeSoldierBannerRef(b.get());
    }
    // The extra ints carry the month's arrivals and departures first, which
    // the population advisor shows (a city with neither and no further
    // ints writes none), then the further ints as they stand.
    std::vector<int> extras;
    if(mMonthlyCounter != 0 || mHomelessThisMonth != 0 || !mExtraInts.empty()) {
        // The two monthly counts go in even when both are 0, as the further ints are known by
        // their position: a single further int 7 is written as 3, 0, 0, 7.
        extras = {mMonthlyCounter, mHomelessThisMonth};
        extras.insert(extras.end(), mExtraInts.begin(), mExtraInts.end());
    }
    dst.writeInt(static_cast<int32_t>(extras.size()));
    for(const int v : extras) dst.writeInt(v);
    dst.writeBool(mConquestPlanned);
    mConquestDate.write(dst);
    dst.writeInt(static_cast<int32_t>(mKeyedEvents.size()));
    for(const auto& [key, event] : mKeyedEvents) {
        dst.writeInt(key);
        dst.writeGameEventRef(event);
    }
    // The city's own banners, then those of the aid it received: a world
    // city's banners serving here are saved nowhere else.
    std::vector<const eSoldierBanner*> banners;
    for(const auto& b : mBanners) banners.push_back(b.get());
    for(const auto& aid : mMilitaryAid) {
        for(const auto& b : aid->banners) {
            // A banner already gathered is passed over. Written twice, it would be read back as
            // two separate banners.
            if(b && std::find(banners.begin(), banners.end(), b.get()) == banners.end()) {
                banners.push_back(b.get());
            }
        }
    }
    dst.writeInt(static_cast<int32_t>(banners.size()));
    for(const eSoldierBanner* const b : banners) {
        // The type comes ahead of the banner's own data because read needs it to construct the
        // banner that then reads the rest.
        dst.writeInt(b->type());
        b->write(dst);
    }
    dst.writeInt(static_cast<int32_t>(mHippodromes.size()));
    for(const auto& h : mHippodromes) h->write(dst);
    dst.writeInt(static_cast<int32_t>(mForcesAbroad.size()));
    for(const auto& [forces, cityId] : mForcesAbroad) {
        dst.writeInt(cityId);
        forces.write(dst);
    }
    dst.writeBool(mArmyCalledOut);
}

// Expects a newly made city. Handlers, hostile characters, monsters, plagues, aid, banners,
// hippodromes and forces abroad are appended without clearing their lists first, so a second read
// into the same city would add to them.
void eBoardCity::read(eReadStream& src) {
    eGameBoard* const board = mBoard;
    int32_t id = -1;
    src.readInt(id);
    // An id that could not be read is not compared, so the earlier failure is the one reported.
    // There is no return here; the check after the available buildings ends the read.
    if(!src.failed() && id != mId) {
        src.fail("city record of city " + std::to_string(id) + " saved for city " +
                 std::to_string(mId));
    }
    src.readBool(mAtlantean);
    mAvailable.read(src);
    if(src.failed()) return;
    readCityRootEvents(*this, src);
    if(src.failed()) return;
    mPlan.read(src, mBoard);
    if(src.failed()) return;
    // Indexed by district number. rebuildPlanFromBuildings takes the conditions from this map when
    // it makes the districts anew, so they have to be copied out of the plan here or they would be
    // lost at the next rebuild.
    mDistrictConditions.clear();
    for(int i = 0; i < mPlan.districtCount(); i++) {
        mDistrictConditions[i] = mPlan.districts()[i].readyConditions;
    }
    src.readIntInRange(mWageLevel, 0, 5, "city wage level");
    src.readIntInRange(mTaxLevel, 0, 6, "city tax level");
    // Houses add their taxes and taxpayers to this year's sums.
    readCounter(src, mTaxesLastYear, "city taxes last year");
    readCounter(src, mTaxesThisYear, "city taxes this year");
    readCounter(src, mTaxpayersLastYear, "city taxpayers last year");
    readCounter(src, mTaxpayersThisYear, "city taxpayers this year");
    src.readIntInRange(mSanctuaryLimit, 0, INT32_MAX, "city sanctuary limit");
    // The immigration status indexes the status texts.
    src.readIntInRange(mStatus, 0, 7, "city status");
    src.readBool(mStarving);
    mStarvingSince.read(src);
    if(src.failed()) return;

    mCounts.clear();
    // Each outer entry takes at least two ints, its key and the count of its inner entries, which
    // makes the 8 bytes given here.
    const int32_t keys = src.readCount(8);
    for(int32_t i = 0; i < keys && !src.failed(); i++) {
        int32_t key = 0;
        src.readInt(key);
        // The entry is made before the inner count is known, so a key whose inner map is empty
        // survives saving and loading.
        auto& sub = mCounts[key];
        const int32_t n = src.readCount(8);
        for(int32_t j = 0; j < n && !src.failed(); j++) {
            int32_t subKey = 0;
            int32_t value = 0;
            src.readInt(subKey);
            src.readInt(value);
            sub[subKey] = value;
        }
    }
    for(int i = 0; i < sSectorCount && !src.failed(); i++) {
        int32_t p = 0;
        src.readIntInRange(p, 0, 5, "sector priority");
        mSectors.priority()[i] = p;
    }
    // The priorities were set through the map that priority() hands out, so the sectors have to be
    // told separately that they have changed.
    mSectors.setDirty(true);
    mStoppedGoods.clear();
    const int32_t stopped = src.readCount(4);
    for(int32_t i = 0; i < stopped && !src.failed(); i++) {
        int32_t r = 0;
        src.readInt(r);
        // Tested before the value is judged, so that a failed read is not reported as a wrong
        // good.
        if(src.failed()) break;
        if(!singleResource(r)) {
            src.fail("stopped goods " + std::to_string(r) + " is no single good");
            break;
        }
        mStoppedGoods.push_back(eResourceType(r));
    }
    src.readBool(mTowersManned);
    src.readBool(mLandTradeHalted);
    src.readBool(mSeaTradeHalted);

    readCounter(src, mRabble, "city rabble capacity");
    readCounter(src, mHoplites, "city hoplite capacity");
    readCounter(src, mHorsemen, "city horseman capacity");
    // Per cents and averages of the house statistics, which the advisors
    // read into verdicts.
    const std::pair<int*, const char*> statistics[] = {
        {&mCultureShareC, "city culture share C"},
        {&mCultureShareA, "city culture share A"},
        {&mCultureShareB, "city culture share B"},
        {&mCultureShareAverage, "city culture share average"},
        {&mHouseFlagShare, "city taxpaying share"},
        {&mSmallHouseFlagShare, "city disgruntled share"},
        {&mHouseAverageA, "city average satisfaction"},
        {&mHouseAverageB, "city average hygiene"}};
    // The table order is the order in which write puts these eight out after the three capacities.
    // A value outside 0 to 100 is refused under the field's name.
    for(const auto& [v, field] : statistics) src.readIntInRange(*v, 0, 100, field);
    // The statistics read are the game's own: the next count comes a period
    // on, not at the first tick as for a new city, whose timer starts due.
    mStatsTimer = 0;
    // Unrest is set to 2 and counts down one a calm month.
    src.readIntInRange(mArmyUnrest, INT32_MIN, 2, "city army unrest");
    readCounter(src, mArmyUnrestMonths, "city army unrest months");
    readCounter(src, mGamesCount, "city games count");
    if(src.failed()) return;

    // Each handler joins this city's list as it is made; the city owns it.
    const int32_t handlers = src.readCount(8);
    for(int32_t i = 0; i < handlers && !src.failed(); i++) {
        auto* const h = new eInvasionHandler(board, mId, nullptr, nullptr);
        h->read(src);
    }
    const int32_t hostile = src.readCount(4);
    for(int32_t i = 0; i < hostile && !src.failed(); i++) {
        // The list is filled when the reference is resolved, so code in this function must not
        // count on its contents. A reference to no character adds nothing.
        src.readCharacterRef(board, [this](eCharacter* c) {
            if(c) mHostileCharacters.push_back(c);
        });
    }
    const int32_t monsters = src.readCount(4);
    for(int32_t i = 0; i < monsters && !src.failed(); i++) {
        src.readCharacterRef(board, [this](eCharacter* c) {
            if(c) mMonsters.push_back(c);
        });
    }
    const int32_t plagues = src.readCount(8);
    for(int32_t i = 0; i < plagues && !src.failed(); i++) {
        int32_t cityId = -1;
        src.readInt(cityId);
        if(!src.failed() && cityId != mId) {
            src.fail("plague of city " + std::to_string(cityId) + " saved with city " +
                     std::to_string(mId));
            return;
        }
        const auto plague = std::make_shared<ePlague>(board, mId);
        // The callback may run long after this loop, so it holds the plague weakly: it does not
        // keep a dropped plague alive, and does nothing when the plague is gone.
        const std::weak_ptr<ePlague> weak = plague;
        const int32_t houses = src.readCount(4);
        for(int32_t j = 0; j < houses && !src.failed(); j++) {
            readBuildingRefOf<eSmallHouse>(src, board, "plague house",
                                           [weak](eSmallHouse* h) {
                if(const auto p = weak.lock(); p && h) p->addHouse(h);
            });
        }
        mPlagues.push_back(plague);
    }
    for(bool& m : mPopulationMilestones) src.readBool(m);
    const int32_t aids = src.readCount(8);
    for(int32_t i = 0; i < aids && !src.failed(); i++) {
        const auto aid = std::make_shared<eMilitaryAid>();
        const std::weak_ptr<eMilitaryAid> weak = aid;
        src.readWorldCityRef(board ? board->worldBoard() : nullptr,
                             [weak](const std::shared_ptr<eWorldCity>& c) {
            if(const auto a = weak.lock()) a->city = c;
        });
        const int32_t banners = src.readCount(4);
        for(int32_t j = 0; j < banners && !src.failed(); j++) {
            // The callback keeps a pointer to the stream to report a bad banner later, so the
            // stream must outlive its pending references. With mId 5, a banner of city 2 that is
            // reinforcing and now in city 5 is accepted; one of city 5 itself, or one now in city
            // 3, fails the load.
            src.readSoldierBannerRef(board, [this, weak, stream = &src](
                                                const std::shared_ptr<eSoldierBanner>& b) {
                const auto a = weak.lock();
                if(!a || !b) return;
                // Another city's banner serving here: one of the city's own,
                // or one serving nowhere, would leave the board for good
                // with the aid.
                if(b->cityId() == mId || !b->reinforcing() || b->currentCityId() != mId) {
                    stream->fail("military aid of city " + std::to_string(mId) +
                                 " names a banner of city " + std::to_string(b->cityId()) +
                                 " that does not serve there");
                    return;
                }
                a->banners.push_back(b);
            });
        }
        mMilitaryAid.push_back(aid);
    }
    mExtraInts.clear();
    // Both start at 0 because a city with nothing to tell writes a count of 0, and then neither is
    // read below.
    mMonthlyCounter = 0;
    mHomelessThisMonth = 0;
    const int32_t extras = src.readCount(4);
    for(int32_t i = 0; i < extras && !src.failed(); i++) {
        // Settlers and evicted residents only add to the month's counts.
        if(i == 0) {
            readCounter(src, mMonthlyCounter, "city arrivals this month");
        } else if(i == 1) {
            readCounter(src, mHomelessThisMonth, "city departures this month");
        } else {
            int32_t v = 0;
            src.readInt(v);
            mExtraInts.push_back(v);
        }
    }
    src.readBool(mConquestPlanned);
    mConquestDate.read(src);
    mKeyedEvents.clear();
    const int32_t keyed = src.readCount(8);
    for(int32_t i = 0; i < keyed && !src.failed(); i++) {
        int32_t key = 0;
        src.readInt(key);
        if(src.failed()) break;
        if(mKeyedEvents.count(key)) {
            src.fail("keyed event " + std::to_string(key) + " saved twice");
            break;
        }
        // The empty entry marks the key as taken at once. Without it a second use of the key could
        // go unnoticed until the references are resolved. The callback then puts the event in, or
        // removes the key if there is none.
        mKeyedEvents[key] = nullptr;
        src.readGameEventRef(board, [this, key](eGameEvent* e) {
            if(e) mKeyedEvents[key] = e;
            else mKeyedEvents.erase(key);
        });
    }
    const int32_t banners = src.readCount(8);
    for(int32_t i = 0; i < banners && !src.failed(); i++) {
        int32_t type = -1;
        src.readInt(type);
        if(src.failed()) break;
        // Only the city's own kinds stand in its list.
        if(type < 0 || type > 4) {
            src.fail("soldier banner type " + std::to_string(type) + " in a city's banners");
            break;
        }
        const auto banner =
            makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board);
        banner->read(src);
        if(src.failed()) break;
        // Three cases are told apart from here on: another city's banner serving here is held for
        // the aid, any other foreign banner fails the load, and the city's own banner is
        // registered.
        if(banner->cityId() != mId && banner->reinforcing() && banner->currentCityId() == mId) {
            // An aid's banner: its record takes it when the references are
            // resolved; the city holds it until the board is loaded.
            mReadAidBanners.push_back(banner);
            // The raw pointer stays valid because mReadAidBanners holds the banner. The check
            // relies on the aid's banner references, read earlier, having been resolved before it
            // runs; otherwise the aid's lists would still be empty and a good banner would be
            // refused.
            src.addFixup([this, stream = &src, read = banner.get()]() {
                for(const auto& aid : mMilitaryAid) {
                    for(const auto& b : aid->banners) {
                        if(b.get() == read) return;
                    }
                }
                stream->fail("soldier banner of city " + std::to_string(read->cityId()) +
                             " serving city " + std::to_string(mId) + " is in none of its aid");
            });
            continue;
        }
        if(banner->cityId() != mId) {
            src.fail("soldier banner of city " + std::to_string(banner->cityId()) +
                     " saved with city " + std::to_string(mId));
            break;
        }
        registerBanner(banner);
    }
    const int32_t tracks = src.readCount(8);
    for(int32_t i = 0; i < tracks && !src.failed(); i++) {
        const auto track = std::make_shared<eHippodrome>(mId, board);
        track->read(src);
        // A track that failed to read is dropped here and does not join the city's list.
        if(src.failed()) break;
        mHippodromes.push_back(track);
    }
    const int32_t abroad = src.readCount(8);
    for(int32_t i = 0; i < abroad && !src.failed(); i++) {
        // The deque keeps the entry where it is while the next ones are
        // appended: its banner and ally fix-ups run at the end of the input.
        auto& entry = mForcesAbroad.emplace_back();
        src.readInt(entry.second);
        entry.first.read(board, src);
        if(src.failed()) break;
        // The owner is the city the soldiers go back to when they are
        // recalled: another city of the board, whose banners they are.
        src.addFixup([this, board, stream = &src, index = mForcesAbroad.size() - 1]() {
            // The entry is looked up by the index it got when it was appended, so entries must not
            // be removed from the front before the fix-ups have run.
            const auto& [forces, owner] = mForcesAbroad[index];
            if(owner == mId || !board || !board->boardCity(owner)) {
                stream->fail("forces stationed in city " + std::to_string(mId) +
                             " belong to city " + std::to_string(owner) +
                             ", not another city of the board");
                return;
            }
            for(const auto& b : forces.banners) {
                // The whole group must share one owner, since recallForcesAbroad sends an entry
                // back to a single city. An entry without banners passes this check.
                if(b->cityId() == owner) continue;
                stream->fail("forces of city " + std::to_string(owner) + " stationed in city " +
                             std::to_string(mId) + " hold a banner of city " +
                             std::to_string(b->cityId()));
                return;
            }
        });
    }
    src.readBool(mArmyCalledOut);
}
