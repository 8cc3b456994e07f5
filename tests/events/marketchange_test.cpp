/*
 * Runs market, wage, gift and tribute events against a small board and world, then compares the
 * trade limits, prices, wage multiplier and messages they leave behind. A test makes an event from
 * its type number, fixes its good and count, calls trigger() and reads the result from world city
 * 3 or the board. Messages pile up in messages within a test and are read by index through code(i)
 * and data(i), so the case loops clear them first. Two tests leave trigger() aside: one writes
 * events to bytes and reads them back, the other compares long names.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "events/egifttoevent.h"
#include "events/emarketchangeevents.h"
#include "events/epaytributeevent.h"
#include "offertestutil.h"

// Supply, demand, price and wage changes; the gift and tribute events'
// names and what they hand to the board.

namespace {
// World city 3 sells wood twice, with limits 10 and 40, and buys marble with limit 12. The second
// wood record is there to show a change that reaches past the first match.
class MarketChangeTest : public ::testing::Test, public eMessageWorld {
protected:
    MarketChangeTest() {
        const auto c = world.city(3);
        c->sells().push_back({eResourceType::wood, {}, 10});
        c->sells().push_back({eResourceType::wood, {}, 40});
        c->buys().push_back({eResourceType::marble, {}, 12});
    }

    // A change of the kind fixed to the good, the count and world city 3.
    template <typename T>
    std::shared_ptr<T> change(int type, eResourceType r, int n) {
        // The cast gives null when the type number does not build a T, and the next line uses the
        // pointer at once, so type and T have to agree.
        auto e = std::dynamic_pointer_cast<T>(make(type));
        e->setResources({r, eResourceType::none, eResourceType::none});
        // Equal ends leave a single possible count, which makes the expected results exact.
        e->setCountRange(n, n);
        // For a T without the city base this branch is dropped at compile time, so price changes
        // can use the helper too.
        if constexpr(std::is_base_of_v<eCityEventValue, T>) e->setCity(world.city(3));
        return e;
    }
};
}

// Type 31 moves a selling limit and type 32 a buying limit. The code follows the sign of the
// count: 326 or 328 for a rise, 327 or 329 otherwise, so a count of 0 gives 327. Wood at 10 with 8
// more becomes 18, and with 15 less stops at 0. A good without a matching record, such as marble
// under type 31, changes no limit but is still announced.
TEST_F(MarketChangeTest, SupplyAndDemandMoveTheFirstMatchingYearlyLimit) {
    struct eCase {
        int type;
        eResourceType good;
        int count;
        int code;
        int sold0;  // the first wood record's limit afterwards
        int bought; // the marble record's limit afterwards
    };
    using R = eResourceType;
    // A limit goes no lower than 0: the world city's reader takes no less.
    for(const eCase c : {eCase{31, R::wood, 8, 326, 18, 12}, eCase{31, R::wood, -15, 327, 0, 12},
                         eCase{31, R::wood, 0, 327, 10, 12}, eCase{31, R::marble, 5, 326, 10, 12},
                         eCase{32, R::marble, 16, 328, 10, 28},
                         eCase{32, R::wood, 16, 328, 10, 12},
                         eCase{32, R::marble, -3, 329, 10, 9},
                         eCase{32, R::marble, -1000, 329, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.count));
        const auto city = world.city(3);
        // The cases share one world city, so both limits are put back before the next change is
        // applied.
        city->sells()[0].max = 10;
        city->buys()[0].max = 12;
        messages.clear();
        auto e = change<eSupplyDemandChangeEvent>(c.type, c.good, c.count);
        e->trigger();
        EXPECT_EQ(city->sells()[0].max, c.sold0);
        EXPECT_EQ(city->sells()[1].max, 40) << "only the first record changes";
        EXPECT_EQ(city->buys()[0].max, c.bought);
        // Stops the test here if nothing was sent, since the checks below read message 0.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).targetKind, 0);
        EXPECT_EQ(data(0).worldCity, city);
        EXPECT_EQ(data(0).resourceType, c.good);
    }
}

// The second change starts from the limit the first one left: 10 + 8 = 18, then 18 + 9 = 27. Near
// the top, INT_MAX - 1 plus 1000 would overflow an int, so the sum has to be held at INT_MAX.
TEST_F(MarketChangeTest, TwoSupplyChangesAddUpAndTheLimitSaturates) {
    const auto city = world.city(3);
    change<eSupplyChangeEvent>(31, eResourceType::wood, 8)->trigger();
    change<eSupplyChangeEvent>(31, eResourceType::wood, 9)->trigger();
    EXPECT_EQ(city->sells()[0].max, 27);
    city->sells()[0].max = INT_MAX - 1;
    change<eSupplyChangeEvent>(31, eResourceType::wood, 1000)->trigger();
    EXPECT_EQ(city->sells()[0].max, INT_MAX);
}

TEST_F(MarketChangeTest, WithoutAWorldCityNothingIsAnnounced) {
    auto e = change<eSupplyChangeEvent>(31, eResourceType::wood, 8);
    // Replaces the city set by change() with a range that yields no world city, so the event has
    // no target and city 3 keeps its limit of 10.
    e->setCityRange(7, 9);
    e->trigger();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(world.city(3)->sells()[0].max, 10);
}

// A price goes no lower than 0 and no higher than the largest int: the
// board's reader takes no other.
TEST_F(MarketChangeTest, PricesMoveWithinWhatTheBoardsReaderTakes) {
    struct eCase {
        eResourceType good;
        int start; // -1: no price entry
        int count;
        int price;
        int code;
    };
    using R = eResourceType;
    // A missing price counts as 0, so olives with 9 more cost 9 and with 9 less stay at 0. Wine at
    // 30 with 50 less would be -20 and is held at 0. The code follows the sign of the count, not
    // the price reached: 330 above zero, 331 for zero or less.
    for(const eCase c : {eCase{R::wine, 30, -50, 0, 331}, eCase{R::wine, 30, 12, 42, 330},
                         eCase{R::wine, 30, -1000000, 0, 331}, eCase{R::olives, -1, -9, 0, 331},
                         eCase{R::olives, -1, 9, 9, 330}, eCase{R::wine, 30, 0, 30, 331},
                         eCase{R::wine, INT_MAX - 2, 100, INT_MAX, 330}}) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.count));
        // Empties the table so that the cases starting at -1 really have no entry for their good.
        board->prices().clear();
        if(c.start >= 0) board->prices()[c.good] = c.start;
        messages.clear();
        change<ePriceChangeEvent>(33, c.good, c.count)->trigger();
        EXPECT_EQ(board->prices()[c.good], c.price);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).resourceType, c.good);
    }
}

TEST_F(MarketChangeTest, WagesMultiplyByThePercentage) {
    auto e = std::dynamic_pointer_cast<eWageChangeEvent>(make(34));
    e->setCountRange(16, 16);
    e->trigger();
    // The multiplier starts at 1, and a count of 16 multiplies it by 1.16.
    EXPECT_DOUBLE_EQ(board->wageMultiplier(), 1.16);
    e->setCountRange(-16, -16);
    e->trigger();
    // The fall applies to the raised wage: 1.16 * 0.84 = 0.9744. Equal rises and falls therefore
    // do not cancel out.
    EXPECT_DOUBLE_EQ(board->wageMultiplier(), 0.9744);
    e->setCountRange(0, 0);
    e->trigger();
    EXPECT_DOUBLE_EQ(board->wageMultiplier(), 0.9744);
    // Messages were not cleared between the three triggers, so the codes stand in trigger order;
    // the count of 0 reports 333 like a fall.
    std::vector<int> codes;
    for(size_t i = 0; i < messages.size(); i++) codes.push_back(code(i));
    EXPECT_EQ(codes, (std::vector<int>{332, 333, 333}));

    // Rises without end stop at the largest multiplier the board's reader
    // takes; a fall of 100 % brings wages to 0.
    e->setCountRange(1000000, 1000000);
    // One trigger multiplies by 1 + 1000000 / 100 = 10001. A hundred of them would pass the
    // largest double, so the limit must hold along the way and not just at the end.
    for(int i = 0; i < 100; i++) e->trigger();
    EXPECT_EQ(board->wageMultiplier(), eGameBoard::sMaxWageMultiplier);
    e->setCountRange(-100, -100);
    e->trigger();
    EXPECT_EQ(board->wageMultiplier(), 0.);
}

// The changes' counts, minimums and maximums are checked as they are read:
// a change of any size either way within the largest event count, wage
// changes no lower than -100 %.
TEST_F(MarketChangeTest, DamagedChangesFailTheReadNamingTheField) {
    struct eCase {
        int type;
        int count;
        int minimum;
        int maximum;
        const char* error; // empty: loads
    };
    const int most = sMaxEventCount;
    // A failing row has one field out of range and the other two within it, so the error can be
    // pinned to that field. Wage changes have their own lower bound: -100 loads and -101 does not.
    const eCase cases[] = {
        {31, -most, -most, most, ""},
        {31, 0, -most - 1, 5, "supply or demand change count minimum"},
        {32, most + 1, 0, 5, "supply or demand change count"},
        {32, 5, 0, INT_MAX, "supply or demand change count maximum"},
        {33, -1000, -1000, -10, ""},
        {33, INT_MIN, 0, 0, "price change count"},
        {33, 0, 0, most + 1, "price change count maximum"},
        {34, -100, -100, most, ""},
        {34, -101, 0, 0, "wage change percent count"},
        {34, 0, 0, INT_MAX, "wage change percent count maximum"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.error);
        auto e = make(c.type);
        // The three kinds of change share this base, so one loop can set the numbers of them all.
        auto* const value = dynamic_cast<eCountEventValue*>(e.get());
        ASSERT_TRUE(value);
        value->setCountRange(c.minimum, c.maximum);
        // The count is set after the range, so that the range call does not have the last word on
        // it.
        value->setCount(c.count);
        eEventBytes bytes;
        bytes.write(*e);
        // Reads into a fresh event of the same type, so nothing left in the written one can hide a
        // failed read.
        auto back = make(c.type);
        const std::string error = bytes.read(*back);
        // An empty text is found in any string, so the find() below would accept every error; rows
        // that should load need an exact comparison.
        if(std::string(c.error).empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

TEST_F(MarketChangeTest, WithoutABoardPriceAndWageChangesDoNothing) {
    // This is a copy, not a reference, so the comparison at the end would notice a changed price.
    const auto prices = board->prices();
    for(const int type : {33, 34}) {
        // Goes around make() to pass a null board; trigger() has to cope with that by itself.
        const auto e = createGameEvent(0, type, 0, nullptr);
        ASSERT_TRUE(e);
        e->trigger();
    }
    EXPECT_EQ(board->wageMultiplier(), 1.);
    EXPECT_EQ(board->prices(), prices);
}

TEST_F(MarketChangeTest, LongNamesOfTheChanges) {
    // The demand text names %2 before %1, which shows that the good and the city are put in by
    // number and not by their place in the text.
    const eLanguageTextsFill texts{{"supply_change_long_name", "more %1 from %2"},
                                   {"demand_change_long_name", "%2 wants %1"},
                                   {"price_change_long_name", "price of %1"},
                                   {"wage_change", "wages"},
                                   {"none", "nobody"}};
    world.city(3)->setName("Kyra");
    auto supply = change<eSupplyChangeEvent>(31, eResourceType::wood, 1);
    EXPECT_EQ(supply->longName(), "more " + eResourceType::name(eResourceType::wood) + " from Kyra");
    auto demand = change<eDemandChangeEvent>(32, eResourceType::wood, 1);
    // Without a city the name falls back on the text for "none".
    demand->setCity(nullptr);
    EXPECT_EQ(demand->longName(), "nobody wants " + eResourceType::name(eResourceType::wood));
    EXPECT_EQ(change<ePriceChangeEvent>(33, eResourceType::wood, 1)->longName(),
              "price of " + eResourceType::name(eResourceType::wood));
    EXPECT_EQ(make(34)->longName(), "wages");
}

TEST_F(MarketChangeTest, GiftAndTributeNamesAndDelivery) {
    const eLanguageTextsFill texts{{"gift_of_to", "%1 for %2"},
                                   {"receive_tribute_from", "tribute of %1"},
                                   {"none", "nobody"}};
    const auto city = world.city(3);
    city->setName("Kyra");
    auto gift = std::dynamic_pointer_cast<eGiftToEvent>(make(10));
    // Before initialize() the gift has count 0, no good and no city, and its name must still come
    // out.
    EXPECT_EQ(gift->longName(), "0 " + eResourceType::name(eResourceType::none) + " for nobody");
    gift->initialize(city, eResourceType::wine, 24);
    EXPECT_EQ(gift->longName(), "24 " + eResourceType::name(eResourceType::wine) + " for Kyra");

    // The gift is judged for the giving city's owner; the city's stock is
    // not touched again.
    warehouse(0, eResourceType::wine, 8);
    // The local city is the world city and hides the fixture's member of the same name, so the
    // player's city needs this->.
    const int stock = this->city->resourceCount(eResourceType::wine);
    gift->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 61);
    EXPECT_EQ(city->received()[eResourceType::wine], 24);
    EXPECT_EQ(this->city->resourceCount(eResourceType::wine), stock);

    auto tribute = std::dynamic_pointer_cast<ePayTributeEvent>(make(7));
    EXPECT_EQ(tribute->longName(), "tribute of nobody");
    // With no city set this sends nothing, so the gift's message is still the single one.
    tribute->trigger();
    EXPECT_EQ(messages.size(), 1u) << "no city, no tribute";
    tribute->setWorldCity(city);
    EXPECT_EQ(tribute->longName(), "tribute of Kyra");
    city->setTribute(eResourceType::drachmas, 300);
    tribute->trigger();
    // The gift's message was not cleared and stays at index 0, so the tribute is read at index 1.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(code(1), 45);
    EXPECT_EQ(data(1).amount, 300);
    EXPECT_TRUE(data(1).firstChoice);
    EXPECT_FALSE(data(1).secondChoice) << "a postponed tribute cannot be postponed again";
    EXPECT_TRUE(data(1).thirdChoice);
}
