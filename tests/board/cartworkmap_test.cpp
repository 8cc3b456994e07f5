#include <gtest/gtest.h>

#include <functional>

#include "board/ecartworkmap.h"
#include "board/eresourcetype.h"

namespace {
using eRes = eResourceType;

uint32_t bits(eResourceType r) { return static_cast<uint32_t>(r.value()); }
}

// Each change moves the signals of the reaches that touch its region and
// care for its kind, and no other: on a 64 x 64 grid of 16 x 16 regions, a
// reach over the top-left region and one over the whole grid, for a cart
// fetching wheat and one delivering wheat.
TEST(CartWorkMap, AChangeMovesOnlyTheSignalsOfReachesThatMayUseIt) {
    eCartWorkMap map;
    map.resize(64, 64);
    const SDL_Rect nearReach{0, 0, 10, 10};
    const SDL_Rect wholeReach{-100, -100, 1000, 1000};
    const uint32_t wheat = bits(eRes::wheat);
    const uint32_t carrots = bits(eRes::carrots);
    struct eSignals {
        int64_t nearFetch, nearDeliver, wholeFetch, wholeDeliver;
    };
    const auto now = [&]() {
        return eSignals{map.signal(nearReach, wheat, 0), map.signal(nearReach, 0, wheat),
                        map.signal(wholeReach, wheat, 0), map.signal(wholeReach, 0, wheat)};
    };
    struct eCase {
        const char* what;
        std::function<void()> change;
        bool nearFetch, nearDeliver, wholeFetch, wholeDeliver;
    };
    const eCase cases[] = {
            {"wheat far away", [&]() { map.goodsChanged({40, 40, 3, 3}, wheat, 0, false); },
             false, false, true, false},
            {"carrots near", [&]() { map.goodsChanged({2, 2, 3, 3}, carrots, 0, false); },
             false, false, false, false},
            {"wheat near", [&]() { map.goodsChanged({2, 2, 3, 3}, wheat, 0, false); }, true,
             false, true, false},
            {"room for wheat near", [&]() { map.goodsChanged({2, 2, 3, 3}, 0, wheat, false); },
             false, true, false, true},
            {"room for carrots near",
             [&]() { map.goodsChanged({2, 2, 3, 3}, 0, carrots, false); }, false, false, false,
             false},
            {"an emptied space near", [&]() { map.goodsChanged({2, 2, 3, 3}, 0, 0, true); },
             false, true, false, true},
            {"a road far away", [&]() { map.buildingChanged({50, 10, 1, 1}); }, false, false,
             true, true},
            // Across a region border: the region on each side counts it.
            {"a store on the border", [&]() { map.buildingChanged({14, 30, 4, 4}); }, false,
             false, true, true},
            {"a store beside the reach", [&]() { map.buildingChanged({15, 15, 2, 2}); }, true,
             true, true, true},
            {"everywhere", [&]() { map.changedEverywhere(); }, true, true, true, true},
            {"a new layout", [&]() { map.resize(64, 64); }, true, true, true, true},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.what);
        const eSignals before = now();
        c.change();
        const eSignals after = now();
        EXPECT_EQ(after.nearFetch != before.nearFetch, c.nearFetch);
        EXPECT_EQ(after.nearDeliver != before.nearDeliver, c.nearDeliver);
        EXPECT_EQ(after.wholeFetch != before.wholeFetch, c.wholeFetch);
        EXPECT_EQ(after.wholeDeliver != before.wholeDeliver, c.wholeDeliver);
    }
    // The store on the border moved a reach over the region right of it.
    const SDL_Rect right{20, 20, 4, 4};
    const int64_t s = map.signal(right, wheat, 0);
    map.buildingChanged({14, 30, 4, 4});
    EXPECT_NE(map.signal(right, wheat, 0), s);
}

// Without a layout (a board of no tiles) every change still moves every
// signal: no cart waits for ever.
TEST(CartWorkMap, WithoutRegionsTheWholeBoardCounts) {
    eCartWorkMap map;
    const int64_t s = map.signal({0, 0, 5, 5}, bits(eRes::wheat), 0);
    map.goodsChanged({3, 3, 1, 1}, bits(eRes::wheat), 0, false);
    EXPECT_NE(map.signal({0, 0, 5, 5}, bits(eRes::wheat), 0), s);
}
