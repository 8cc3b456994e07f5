// A city's army capacity from its houses and the banners that follow it,
// run for every city every 1,000 time units.

#include <algorithm>
#include <optional>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "characters/soldiers/esoldierbanner.h"

namespace {
// The rabble a common house of a level gives at most.
int armyRabbleCap(int level) {
    // Indexed from level 2, so level 2 gives 5 and level 6 gives 15. The range check on the next
    // line keeps other levels off the array and gives them 0.
    static const int caps[5] = {5, 6, 10, 12, 15};
    return level >= 2 && level <= 6 ? caps[level - 2] : 0;
}

// Rounds up, for a of zero or more and b of at least 1: 17 soldiers at 8 per banner give (17 + 7)
// / 8 = 3 banners.
int armyCeilDiv(int a, int b) {
    return (a + b - 1) / b;
}

// The banner type of a soldier character type: 44 rock thrower, 45
// hoplite, 46 horseman; none for others.
std::optional<eSoldierBannerType> armyBannerTypeOf(int characterType) {
    switch(characterType) {
    case 44: return eSoldierBannerType::rockThrower;
    case 45: return eSoldierBannerType::hoplite;
    case 46: return eSoldierBannerType::horseman;
    default: return std::nullopt;
    }
}

int armyCharacterTypeOf(eSoldierBannerType bannerType) {
    switch(bannerType) {
    case eSoldierBannerType::hoplite: return 45;
    case eSoldierBannerType::horseman: return 46;
    default: return 44;
    }
}

// One soldier less; the banner is held while it may leave the board.
void armyRemoveOne(const std::shared_ptr<eSoldierBanner>& banner) {
    banner->setCount(banner->count() - 1);
    banner->update();
}

void armyAddOne(const std::shared_ptr<eSoldierBanner>& banner) {
    banner->setCount(banner->count() + 1);
    banner->update();
}
}

// Banners abroad still count in the list that addSoldier() measures against this limit. A city not
// owned by the active player gets one extra place for each, so they don't use up its 20.
int eBoardCity::maxBanners() const {
    int e = 20;
    if(ownerPlayer() != mBoard->activePlayerId()) {
        for(const auto& b : mOwnBanners) {
            if(b->isAbroad()) e++;
        }
    }
    return e;
}

void eBoardCity::recomputeArmyCapacity() {
    // Cleared before the palace test, so a city without a palace ends with no capacity at all.
    mRabble = 0;
    mHoplites = 0;
    mHorsemen = 0;
    if(!palace()) return;
    for(eBuilding* const b : mBuildings.list()) {
        if(b->type() == eBuildingType::commonHouse) {
            const auto* const h = dynamic_cast<const eHouseBase*>(b);
            if(!h || h->level() <= 1) continue;
            // At level 4, 30 people give 30 / 4 = 7, below the cap of 10.
            mRabble += std::min(h->people() / 4, armyRabbleCap(h->level()));
        } else if(b->type() == eBuildingType::eliteHousing) {
            const auto* const h = dynamic_cast<const eEliteHousing*>(b);
            if(!h) continue;
            const int a = h->arms();
            switch(h->level()) {
            case 2: mHoplites += std::min(a, 2); break;
            case 3: mHoplites += std::min(a, 4); break;
            case 4: {
                // A horseman needs both an arm and a horse, and arms left over make hoplites: 3
                // arms and 2 horses give 2 horsemen and 1 hoplite.
                const int horses = std::min(h->horses(), std::min(a, 4));
                mHorsemen += horses;
                mHoplites += std::min(a, 4) - horses;
                break;
            }
            default: break;
            }
        }
    }
    mRabble /= std::max(1, eNumbers::rabble_divisor_i);
    const int n = std::max(1, eNumbers::soldiers_per_banner_i);
    const int e = maxBanners();
    // Horsemen claim banners first, then hoplites, then rabble, and a part-filled banner takes a
    // whole place. With n = 8 and e = 20, 20 horsemen use 3 banners and leave room for 136
    // hoplites; 100 hoplites use 13 more and leave 32 rabble. Each clamp keeps the next upper
    // bound from going below zero.
    mHorsemen = std::clamp(mHorsemen, 0, n * e);
    const int g = armyCeilDiv(mHorsemen, n);
    mHoplites = std::clamp(mHoplites, 0, n * (e - g));
    const int m = armyCeilDiv(mHoplites, n);
    mRabble = std::clamp(mRabble, 0, n * (e - g - m));
}

void eBoardCity::dropSoldier(eSoldierBannerType bannerType) {
    std::shared_ptr<eSoldierBanner> banner;
    for(const auto& b : mOwnBanners) {
        if(b->isAbroad() || !b->isHome() || b->count() <= 0) continue;
        if(b->type() != bannerType) continue;
        banner = b;
        break;
    }
    // With no manned banner of the type at home, the fallback takes the soldier from one that is
    // away from home but not abroad. If there is none, nothing changes.
    if(banner) armyRemoveOne(banner);
    else removeSoldier(armyCharacterTypeOf(bannerType), false);
}

void eBoardCity::removeSoldier(int characterType, bool atHomeOnly) {
    const std::optional<eSoldierBannerType> type = armyBannerTypeOf(characterType);
    if(!type) return;
    // With atHomeOnly set, banners at home are tried first and the second pass accepts those away
    // from home.
    for(const bool homeOnly : {atHomeOnly, false}) {
        for(const auto& b : mOwnBanners) {
            if(b->isAbroad() || b->count() <= 0 || b->type() != *type) continue;
            if(homeOnly && !b->isHome()) continue;
            // The copied pointer keeps the banner alive if the update drops it from mOwnBanners.
            // Returning at once avoids stepping on through a changed list.
            armyRemoveOne(std::shared_ptr<eSoldierBanner>(b));
            return;
        }
        if(!atHomeOnly) return;
    }
}

void eBoardCity::addSoldier(eSoldierBannerType bannerType, int soldiersPerBanner,
                             int maxBanners) {
    for(const auto& b : mOwnBanners) {
        if(b->isAbroad() || b->type() != bannerType) continue;
        if(b->count() >= soldiersPerBanner) continue;
        armyAddOne(std::shared_ptr<eSoldierBanner>(b));
        return;
    }
    // Only a new banner is held to the limit; topping up one above is not. At the limit the
    // soldier is simply not added.
    if(static_cast<int>(mOwnBanners.size()) >= maxBanners) return;
    const auto banner = makeSelfRef<eSoldierBanner>(bannerType, mBoard);
    banner->setCityId(mId);
    banner->setCurrentCityId(mId);
    registerBanner(banner);
    armyAddOne(banner);
    banner->placeAtPalace();
}

void eBoardCity::adjustBanners() {
    using enum eSoldierBannerType;
    // Indexed by the banner type.
    int counts[3] = {0, 0, 0};
    for(const auto& b : mOwnBanners) {
        // Soldiers abroad are counted too, so they fill capacity and are not replaced at home.
        if(isOwnArmyBannerType(b->type())) counts[static_cast<int>(b->type())] += b->count();
    }
    // The order must match the numeric values of the banner types, as both arrays share one index.
    const int wanted[3] = {mHoplites, mHorsemen, mRabble};
    // Surplus first: rock throwers, hoplites, horsemen.
    for(const eSoldierBannerType t : {rockThrower, hoplite, horseman}) {
        const int i = static_cast<int>(t);
        // With 10 wanted and 13 counted, this drops three. Going first, it can free banner places
        // for the additions below.
        for(int k = wanted[i]; k < counts[i]; k++) dropSoldier(t);
    }
    const int n = std::max(1, eNumbers::soldiers_per_banner_i);
    const int e = maxBanners();
    // Then the missing ones: horsemen, hoplites, rock throwers.
    for(const eSoldierBannerType t : {horseman, hoplite, rockThrower}) {
        const int i = static_cast<int>(t);
        for(int k = counts[i]; k < wanted[i]; k++) addSoldier(t, n, e);
    }
}

void eBoardCity::consolidateBanners() {
    {
        // Works on a copy, so the loop stays valid even if placing a banner changes mOwnBanners.
        const auto own = mOwnBanners;
        for(const auto& b : own) {
            if(!b->isAbroad() && !b->tile()) b->placeAtPalace();
        }
    }
    const int n = std::max(1, eNumbers::soldiers_per_banner_i);
    for(const eSoldierBannerType type : {eSoldierBannerType::hoplite, eSoldierBannerType::horseman,
                                         eSoldierBannerType::rockThrower}) {
        // Holds its own pointers, so positions stay fixed and emptied givers stay alive during the
        // merge.
        std::vector<std::shared_ptr<eSoldierBanner>> list;
        for(const auto& b : mOwnBanners) {
            if(b->isHome() && b->type() == type) list.push_back(b);
        }
        for(size_t i = 0; i < list.size(); i++) {
            const auto& receiver = list[i];
            int a = n - receiver->count();
            // Fills from the back of the list: with n = 8, counts of 5, 6 and 4 become 8, 6 and 1,
            // then 8, 7 and 0. A full receiver has no room and skips the loop.
            for(size_t j = list.size() - 1; j > i && a > 0; j--) {
                const auto& giver = list[j];
                const int moved = std::min(giver->count(), a);
                for(int k = 0; k < moved; k++) {
                    armyRemoveOne(giver);
                    armyAddOne(receiver);
                }
                a -= moved;
            }
        }
    }
}
