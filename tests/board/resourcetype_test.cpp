/*
 * Pins down the resource types, which are single bits that combine into masks. Splitting a mask
 * gives its types in a fixed order, and the tests then look up price, cart capacity, name and icon
 * for single types, for the combined food mask and for values that name no type. Unknown values
 * give neutral results such as 0, -1 or an empty text, never an error.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "board/eresourcetype.h"
#include "support/gametextsfill.h"

namespace {

// Turns the types into plain ints so that whole lists can be compared with literals.
std::vector<int> values(const std::vector<eResourceType>& types) {
    std::vector<int> r;
    for(const auto t : types) r.push_back(t);
    return r;
}

// The order is not simply ascending by bit, so code that lists or stores goods by position depends
// on it.
TEST(ResourceType, FromMaskOrder) {
    EXPECT_TRUE(eResourceType::fromMask(0).empty());
    EXPECT_EQ(values(eResourceType::fromMask(0xff)),
              (std::vector<int>{0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80}));
    // 0x100000 comes out ahead of the smaller 0x80000.
    EXPECT_EQ(values(eResourceType::fromMask(0x80000 | 0x100000 | 0x1)),
              (std::vector<int>{0x1, 0x100000, 0x80000}));
    EXPECT_EQ(values(eResourceType::fromMask(0xc00000)),
              (std::vector<int>{0x800000, 0x400000}));
    // Bits that name no type are ignored.
    EXPECT_EQ(values(eResourceType::fromMask(0x7f000000 | 0x2000)),
              (std::vector<int>{0x2000}));
    // All bits set gives the complete order of the 24 types, starting with the two highest bits.
    EXPECT_EQ(values(eResourceType::fromMask(-1)),
              (std::vector<int>{0x800000, 0x400000, 0x1, 0x2, 0x4, 0x8, 0x10,
                                0x20, 0x40, 0x80, 0x100, 0x200, 0x400, 0x800,
                                0x1000, 0x2000, 0x4000, 0x8000, 0x10000,
                                0x20000, 0x100000, 0x200000, 0x40000, 0x80000}));
}

TEST(ResourceType, TradeableGoodsHavePricesAndCarts) {
    const auto goods = eResourceType::fromMask(eResourceType::allBasic);
    ASSERT_EQ(goods.size(), 20u);
    const std::map<int, int> prices = {
        {0x1, 36}, {0x2, 36}, {0x4, 45}, {0x8, 45}, {0x10, 30}, {0x20, 30},
        {0x40, 30}, {0x80, 45}, {0x100, 42}, {0x200, 38}, {0x400, 160},
        {0x800, 145}, {0x1000, 60}, {0x2000, 75}, {0x4000, 110}, {0x8000, 84},
        {0x10000, 200}, {0x20000, 640}, {0x40000, 140}, {0x80000, 88}};
    // The lookup with at() throws for a good without an expected price, so a new good has to be
    // added to the table too.
    for(const auto g : goods) {
        EXPECT_EQ(eResourceType::defaultPrice(g), prices.at(g)) << g.value();
        EXPECT_EQ(eResourceType::cartCapacity(g), g == eResourceType::sculpture ? 1 : 4);
    }
}

TEST(ResourceType, CartsAndPricesOfMoneyAndOthers) {
    // The value 3 is two types combined; like 0 and -1 it is not a single type and gets no
    // capacity or price.
    for(const int t : {0x100000, 0x200000, 0x400000, 0x800000, 0, 3, -1}) {
        EXPECT_EQ(eResourceType::cartCapacity(t), 0) << t;
        EXPECT_EQ(eResourceType::defaultPrice(t), 0) << t;
    }
    // Food is a mask of several goods, yet it has a cart capacity of its own, but no price.
    EXPECT_EQ(eResourceType::cartCapacity(eResourceType::food), 4);
    EXPECT_EQ(eResourceType::defaultPrice(eResourceType::food), 0);
}

TEST(ResourceType, Names) {
    eGameTextsFill texts;
    // Singular names come from text group 23 and plural ones from 98, at the same index. Silver is
    // the exception: both its names come from group 50, index 55.
    texts.set(23, 0, "nothing").set(23, 25, "food").set(23, 21, "wine")
         .set(98, 21, "wines").set(50, 55, "silver").set(23, 23, "drachmas")
         .set(98, 25, "foods");
    EXPECT_EQ(eResourceType::name(eResourceType::food), "food");
    EXPECT_EQ(eResourceType::namePlural(eResourceType::food), "foods");
    EXPECT_EQ(eResourceType::name(eResourceType::wine), "wine");
    EXPECT_EQ(eResourceType::namePlural(eResourceType::wine), "wines");
    EXPECT_EQ(eResourceType::name(eResourceType::silver), "silver");
    EXPECT_EQ(eResourceType::namePlural(eResourceType::silver), "silver");
    EXPECT_EQ(eResourceType::name(eResourceType::drachmas), "drachmas");
    EXPECT_EQ(eResourceType::name(0), "nothing");
    // Zero has a singular text but no plural one, hence the index -1 below and the empty string
    // here.
    EXPECT_EQ(eResourceType::namePlural(0), "");
    EXPECT_EQ(eResourceType::name(0x3), "");
    // Indexes of the name table, including the odd ones.
    struct eCase { int type; int index; };
    // The indexes follow neither the bit order nor the list order: 0x800 has 20 while the next
    // bit, 0x1000, has 14.
    for(const auto c : {eCase{0x100, 12}, eCase{0x200, 13}, eCase{0x800, 20},
                        eCase{0x1000, 14}, eCase{0x2000, 9}, eCase{0x40000, 17},
                        eCase{0x80000, 16}, eCase{0x100000, 15},
                        eCase{0x200000, 22}, eCase{0x3, -1}}) {
        EXPECT_EQ(eResourceType::nameText(c.type).group, 23);
        EXPECT_EQ(eResourceType::nameText(c.type).index, c.index) << c.type;
        EXPECT_EQ(eResourceType::namePluralText(c.type).index, c.index) << c.type;
    }
    EXPECT_EQ(eResourceType::namePluralText(0).index, -1);
}

TEST(ResourceType, IconsSilverAndDrachmasShareOne) {
    EXPECT_EQ(eResourceType::iconIndex(eResourceType::silver),
              eResourceType::iconIndex(eResourceType::drachmas));
    EXPECT_EQ(eResourceType::iconIndex(0x3), -1);
    EXPECT_EQ(eResourceType::iconIndex(0), -1);
    std::set<int> distinct;
    for(const auto t : eResourceType::fromMask(-1)) {
        EXPECT_GE(eResourceType::iconIndex(t), 0) << t.value();
        distinct.insert(eResourceType::iconIndex(t));
    }
    distinct.insert(eResourceType::iconIndex(eResourceType::food));
    // 24 single types with silver and drachmas sharing, plus any food.
    EXPECT_EQ(distinct.size(), 24u);
}

TEST(ResourceType, BehavesLikeAnInteger) {
    eResourceType t = eResourceType::wood;
    EXPECT_TRUE(t & eResourceType::allBasic);
    EXPECT_FALSE(t & eResourceType::food);
    t |= eResourceType::fleece;
    // Wood and fleece are separate bits, so joining them gives 0x3000, a mask and no longer a
    // single type.
    EXPECT_EQ(t, 0x3000);
    std::map<eResourceType, int> m;
    m[eResourceType::fish] = 1;
    m[eResourceType::urchin] = 2;
    // The map sorts by the integer value, so urchin comes first although fish was inserted before
    // it.
    EXPECT_EQ(m.begin()->first, eResourceType::urchin);
    switch(eResourceType(eResourceType::meat)) {
    case eResourceType::meat: break;
    default: ADD_FAILURE();
    }
}

}
