#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/eholedlist.h"

namespace {
struct eItem {
    int id = 0;
    uint64_t key = 0;
};
struct eItemKey {
    uint64_t& operator()(eItem* i) const { return i->key; }
};
using eList = eHoledList<eItem, eItemKey>;

std::vector<int> ids(eList& list) {
    std::vector<int> r;
    for(const eItem* const i : list.list()) r.push_back(i->id);
    return r;
}
}

// Members leave from the front, the back and the middle, alone or in runs
// that close the gaps on the way; the others keep their order throughout.
TEST(eHoledList, RemovalsKeepTheOrderOfTheOthers) {
    struct eCase {
        const char* name;
        std::vector<int> removed;
    };
    const std::vector<eCase> cases{
        {"first", {0}},
        {"last", {9}},
        {"middle", {5}},
        {"first and last", {0, 9}},
        {"most, from the back", {9, 8, 7, 6, 5, 4, 3}},
        {"most, from the front", {0, 1, 2, 3, 4, 5, 6}},
        {"every other", {1, 3, 5, 7, 9}},
        {"all", {4, 0, 9, 2, 7, 1, 8, 3, 6, 5}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<eItem> items(10);
        eList list;
        for(int i = 0; i < 10; i++) {
            items[i].id = i;
            list.add(&items[i]);
        }
        std::vector<int> expected;
        for(int i = 0; i < 10; i++) {
            if(std::find(c.removed.begin(), c.removed.end(), i) == c.removed.end()) {
                expected.push_back(i);
            }
        }
        for(const int r : c.removed) EXPECT_TRUE(list.remove(&items[r]));
        EXPECT_EQ(list.size(), expected.size());
        EXPECT_EQ(ids(list), expected);
        // Gone once: a second removal finds nothing and changes nothing.
        for(const int r : c.removed) EXPECT_FALSE(list.remove(&items[r]));
        EXPECT_EQ(ids(list), expected);
        // Newcomers go to the end, and leave again.
        eItem late{10};
        list.add(&late);
        expected.push_back(10);
        EXPECT_EQ(ids(list), expected);
        EXPECT_TRUE(list.remove(&late));
        expected.pop_back();
        EXPECT_EQ(ids(list), expected);
    }
}

// A list read whole while it has gaps shows no nulls; members added or
// taken out through the whole list are still found when they leave.
TEST(eHoledList, ChangesThroughTheWholeListStayConsistent) {
    std::vector<eItem> items(6);
    for(int i = 0; i < 6; i++) items[i].id = i;
    eList list;
    for(int i = 0; i < 4; i++) list.add(&items[i]);
    EXPECT_TRUE(list.remove(&items[1]));
    EXPECT_EQ(ids(list), (std::vector<int>{0, 2, 3}));
    // A non-member never joined: nothing happens.
    EXPECT_FALSE(list.remove(&items[5]));
    // Pushed and reordered directly.
    list.list().push_back(&items[4]);
    std::swap(list.list()[0], list.list()[2]);
    EXPECT_EQ(ids(list), (std::vector<int>{3, 2, 0, 4}));
    EXPECT_TRUE(list.remove(&items[4]));
    EXPECT_TRUE(list.remove(&items[3]));
    EXPECT_EQ(ids(list), (std::vector<int>{2, 0}));
    // Taken out directly: a later removal reports it gone.
    list.list().erase(list.list().begin());
    EXPECT_FALSE(list.remove(&items[2]));
    EXPECT_EQ(ids(list), (std::vector<int>{0}));
    list.add(&items[5]);
    EXPECT_TRUE(list.remove(&items[0]));
    EXPECT_EQ(ids(list), (std::vector<int>{5}));
}
