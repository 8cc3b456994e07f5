/*
 * Exercises the value classes on their own, mostly without an event around them. The choosing
 * tests draw under a series of fixed seeds and compare the set of results with the expected one,
 * which shows both that nothing outside the set turns up and that each member can. When nothing
 * fits, a city comes out as null, a point as 0, and a monster or resource keeps its previous
 * value. The last test writes several values into one stream and reads them back in the same
 * order.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldcity.h"
#include "events/eeventvalues.h"
#include "eventtestutil.h"
#include "support/gametextsfill.h"

// The value mix-ins: choosing from the author's ranges and choices,
// placeholders and the saved forms.

namespace {
// Keeps the markers it makes alive for the length of the test.
class EventValuesTest : public ::testing::Test, public eEventWorld {
protected:
    // A marker of the kind and id on a tile of city 0.
    eBanner* marker(int type, int id, int column, int row = 1) {
        eTile* const t = board->tileAtCell(column, row);
        // The tile gets its city before the marker is made; the points of a city are looked for
        // among the markers on its own tiles.
        t->setCityId(0);
        markers.push_back(std::make_shared<eBanner>(type, id, t, board.get()));
        return markers.back().get();
    }

    std::vector<std::shared_ptr<eBanner>> markers;
};

// Runs the draw once for each seed from 1 to times. Fixed seeds give the same set on every run,
// but times must be large enough for each expected value to turn up at least once.
template <typename Draw>
std::set<int> drawn(Draw draw, int times = 60) {
    std::set<int> seen;
    for(int i = 1; i <= times; i++) {
        seedRandom(static_cast<uint32_t>(i));
        seen.insert(draw());
    }
    return seen;
}

// Both ends are included; a first above last gives an empty set.
std::set<int> range(int first, int last) {
    std::set<int> s;
    for(int i = first; i <= last; i++) s.insert(i);
    return s;
}
}

TEST(CountEventValue, ChoosesBelowTheMaximum) {
    struct eCase {
        int min, max;
        std::set<int> expected;
    };
    // The maximum itself is left out: 8 to 16 gives 8 to 15. If that leaves nothing, as with 16 to
    // 8 or 5 to 5, the minimum is the result.
    const eCase cases[] = {
        {8, 16, range(8, 15)},
        {16, 8, {16}},
        {5, 5, {5}},
        {-3, 0, {-3, -2, -1}},
    };
    for(const auto& c : cases) {
        eCountEventValue v(c.min, c.max, 0);
        EXPECT_EQ(drawn([&v] { v.choose(); return v.count(); }, 200), c.expected)
            << c.min << ".." << c.max;
    }
    // The distance between these bounds does not fit an int, so choosing must not compute it as
    // one.
    eCountEventValue wide(INT_MIN, INT_MAX, 0);
    for(const int n : drawn([&wide] { wide.choose(); return wide.count(); })) {
        EXPECT_LT(n, INT_MAX);
    }
}

TEST_F(EventValuesTest, CityRangesGiveExistingCitiesTheFilterAccepts) {
    struct eCase {
        const char* name;
        int min, max;
        bool onlyOwned;
        std::set<int> expected; // -1: no city
    };
    // The world has the cities 0 to 4. Numbers outside them are passed over, so the widest range
    // yields just these five, and 5 to 5 yields none.
    const eCase cases[] = {
        {"one city", 3, 3, false, {3}},
        {"a range", 1, 3, false, {1, 2, 3}},
        {"no city 5", 5, 5, false, {-1}},
        {"an empty range", 3, 2, false, {-1}},
        {"the widest range", INT_MIN, INT_MAX, false, {0, 1, 2, 3, 4}},
        {"the filter", INT_MIN, INT_MAX, true, {0, 2}},
        {"nothing the filter takes", 3, 4, true, {-1}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eCityEventValue v(board.get());
        v.setCityRange(c.min, c.max);
        if(c.onlyOwned) {
            // Accepts cities with a player, which in this world are 0 and 2.
            v.setCityPredicate([this](eWorldCity& city) {
                return world.cityPlayer(city.cityId()) > 0;
            });
        }
        EXPECT_EQ(drawn([&v] {
                      v.choose();
                      return v.city() ? v.city()->cityId() : -1;
                  }),
                  c.expected);
        if(v.city()) {
            EXPECT_EQ(v.city(), world.city(v.city()->cityId()));
        }
    }
    // A city removed from the world is not chosen.
    world.cities()[3] = nullptr;
    // The removed city leaves a null entry in the list, which choosing has to skip; -1 stands for
    // no city.
    eCityEventValue gone(board.get());
    gone.setCityRange(3, 3);
    EXPECT_EQ(gone.chooseCityId(), -1);
}

TEST_F(EventValuesTest, SettingNoCityEmptiesTheRange) {
    eCityEventValue v(board.get());
    // Setting a city narrows the range to it, here 2 to 2; setting null makes both ends -1, so a
    // later choose() finds nothing.
    v.setCity(world.city(2));
    EXPECT_EQ(v.minCityId(), 2);
    EXPECT_EQ(v.maxCityId(), 2);
    v.setCity(nullptr);
    EXPECT_EQ(v.minCityId(), -1);
    EXPECT_EQ(v.maxCityId(), -1);
    v.choose();
    EXPECT_FALSE(v.city());
}

TEST_F(EventValuesTest, PointsAreChosenAmongTheCitysMarkers) {
    marker(2, 7, 0);
    marker(8, 8, 1);
    marker(2, 8, 2);  // a land marker with a sea id is never reached
    marker(8, 3, 3);  // nor a sea marker with a land id
    marker(5, 1, 4);
    eTile* const second = marker(5, 2, 5, 2)->tile();
    marker(6, 4, 6);
    marker(13, 4, 7);
    struct eCase {
        const char* name;
        int kind, min, max;
        std::set<int> expected;
    };
    // Kind 2 looks among the markers of kinds 2 and 8, with 7 still a land id and 8 a sea id. The
    // range 0 to 7 gives only 7, because id 3 is held by a marker of kind 8.
    const eCase cases[] = {
        {"land or sea", 2, 7, 8, {7, 8}},
        {"land only", 2, 0, 7, {7}},
        {"no marker in range", 2, 9, 20, {0}},
        {"monster points", 5, INT_MIN, INT_MAX, {1, 2}},
        {"disaster point", 6, 0, 10, {4}},
        {"landslide point", 13, 4, 4, {4}},
        {"a kind without markers", 3, INT_MIN, INT_MAX, {0}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ePointEventValue v(c.kind, 0, board.get());
        v.setPointRange(c.min, c.max);
        EXPECT_EQ(drawn([&v] { v.choose(); return v.pointId(); }), c.expected);
    }
    // Both points lie in the range, but the filter looks at the marker's tile and takes only the
    // one of id 2.
    ePointEventValue filtered(5, 0, board.get());
    filtered.setPointRange(1, 2);
    filtered.setPointPredicate([second](eTile* t) { return t == second; });
    EXPECT_EQ(drawn([&filtered] { filtered.choose(); return filtered.pointId(); }),
              std::set<int>{2});
    // The markers stand in city 0, so the same kind and ids give no point for city 3.
    ePointEventValue otherCity(5, 3, board.get());
    otherCity.setPointRange(1, 2);
    otherCity.choose();
    EXPECT_EQ(otherCity.pointId(), 0);
}

TEST_F(EventValuesTest, MonstersAreChosenAmongEnabledChoicesNotExcluded) {
    eMonstersEventValue v;
    v.choices() = {{8, true}, {11, true}, {9, false}};
    EXPECT_EQ(drawn([&v] {
                  EXPECT_TRUE(v.choose({}));
                  return v.monster();
              }),
              (std::set<int>{8, 11}));
    // The argument lists the monsters to leave out: without 8 only 11 remains, as 9 is disabled.
    EXPECT_TRUE(v.choose({8}));
    EXPECT_EQ(v.monster(), 11);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(v.choose({8, 11}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No monster types to choose from\n");
    // A failed choice leaves the monster chosen before in place.
    EXPECT_EQ(v.monster(), 11);
    eMonstersEventValue none;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(none.choose({}));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No monster types to choose from\n");
    EXPECT_EQ(v.choice(2).type, 9);
    // None of the three entries has index 3; asking for it gives a disabled choice.
    EXPECT_FALSE(v.choice(3).enabled);
}

TEST(ResourceEventValue, ChoosesAndNamesTheNonEmptyChoices) {
    eGameTextsFill texts;
    for(const auto& [r, name] : {std::pair{eResourceType::wine, "Wine"},
                                std::pair{eResourceType::wheat, "Wheat"},
                                std::pair{eResourceType::fish, "Fish"}}) {
        const auto t = eResourceType::nameText(r);
        texts.set(t.group, t.index, name);
    }
    struct eCase {
        std::array<eResourceType, 3> choices;
        std::set<int> expected;
        const char* text;
    };
    const eCase cases[] = {
        {{eResourceType::none, eResourceType::wine, eResourceType::none},
         {eResourceType::wine}, "Wine and %1"},
        {{eResourceType::wheat, eResourceType::none, eResourceType::fish},
         {eResourceType::wheat, eResourceType::fish}, "Wheat/Fish and %1"},
    };
    for(const auto& c : cases) {
        eResourceEventValue v;
        v.setResources(c.choices);
        EXPECT_EQ(drawn([&v] { v.choose(); return static_cast<int>(v.resource()); }),
                  c.expected);
        // The placeholder stands here twice: the first is replaced by the names joined with a
        // slash, skipping the empty slots, and the second stays.
        std::string text = "%1 and %1";
        v.replaceResourcesPlaceholder("%1", text);
        EXPECT_EQ(text, c.text);
    }
    eResourceEventValue empty;
    empty.setResources({eResourceType::none, eResourceType::none, eResourceType::none});
    // A resource set beforehand shows that a choice among empty slots leaves the old value alone.
    empty.setResource(eResourceType::oranges);
    testing::internal::CaptureStdout();
    empty.choose();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No resource types to choose from\n");
    EXPECT_EQ(empty.resource(), eResourceType::oranges);
}

TEST_F(EventValuesTest, PlaceholdersReplaceTheFirstOccurrenceOnly) {
    // The word used for a city that is not set.
    const eLanguageTextsFill fill({{"none", "nobody"}});
    world.city(1)->setName("Sparta");
    eCityEventValue city(board.get());
    std::string text = "%2 or %2";
    city.replaceCityPlaceholder("%2", text);
    EXPECT_EQ(text, "nobody or %2");
    city.setCity(world.city(1));
    city.replaceCityPlaceholder("%2", text);
    EXPECT_EQ(text, "nobody or Sparta");
    // A placeholder that does not occur leaves the text unchanged.
    city.replaceCityPlaceholder("%3", text);
    EXPECT_EQ(text, "nobody or Sparta");

    // The text shows the range 8-16, not the chosen count, which is 16 here.
    eCountEventValue count(8, 16, 16);
    text = "%1 men, %1";
    count.replaceCountPlaceholder("%1", text);
    EXPECT_EQ(text, "8-16 men, %1");
}

TEST_F(EventValuesTest, SavedFormsRoundTripAndRefuseForeignResources) {
    // Cities are saved by their io id, so they need distinct numbers before anything is written.
    world.numberCities();
    std::vector<char> data(256);
    eWriteStream dst(data.data(), data.size());
    eCityEventValue city(board.get());
    city.setCity(world.city(4));
    // Must follow setCity(), which would set both ends of the range to 4.
    city.setCityRange(1, 4);
    city.write(dst);
    eAttackingCityEventValue attacker;
    attacker.setAttackingCity(world.city(2));
    attacker.write(dst);
    eCountEventValue(3, 9, 5).write(dst);
    ePointEventValue point(2, 0, board.get());
    point.setPointRange(7, 9);
    point.setPointId(8);
    point.write(dst);
    eResourceEventValue resources;
    resources.setResources({eResourceType::food, eResourceType::none, eResourceType::drachmas});
    resources.setResource(eResourceType::drachmas);
    resources.write(dst);
    // Three ints for the city, one for the attacker, three each for the
    // count and the point, four for the resources.
    EXPECT_EQ(dst.length(), 14u * 4u);

    // The values carry no tags in the stream, so they have to be read in exactly the order in
    // which they were written.
    eReadStream src(data.data(), dst.length());
    eCityEventValue cityRead(board.get());
    cityRead.read(src, board.get());
    eAttackingCityEventValue attackerRead;
    attackerRead.read(src, board.get());
    eCountEventValue countRead(0, 0, 0);
    countRead.read(src);
    ePointEventValue pointRead(2, 0, board.get());
    pointRead.read(src);
    eResourceEventValue resourcesRead;
    resourcesRead.read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    // The city pointers are filled in here; the checks on city() and attackingCity() below depend
    // on it.
    src.handleFixups();
    EXPECT_EQ(cityRead.city(), world.city(4));
    EXPECT_EQ(cityRead.minCityId(), 1);
    EXPECT_EQ(cityRead.maxCityId(), 4);
    EXPECT_EQ(attackerRead.attackingCity(), world.city(2));
    EXPECT_EQ(countRead.count(), 5);
    EXPECT_EQ(countRead.minCount(), 3);
    EXPECT_EQ(countRead.maxCount(), 9);
    EXPECT_EQ(pointRead.pointId(), 8);
    EXPECT_EQ(pointRead.minPointId(), 7);
    EXPECT_EQ(pointRead.maxPointId(), 9);
    EXPECT_EQ(resourcesRead.resource(), eResourceType::drachmas);
    EXPECT_EQ(resourcesRead.resources(), resources.resources());

    for(const int32_t bad : {0x3, 0x1000000, -1, static_cast<int32_t>(0x80000000),
                             static_cast<int32_t>(eResourceType::allBasic)}) {
        SCOPED_TRACE(bad);
        // The bad value goes into each of the four ints in turn, with wine in the other three. The
        // reader therefore has to check the three choices and the chosen resource alike.
        for(int slot = 0; slot < 4; slot++) {
            std::vector<char> b(16);
            eWriteStream w(b.data(), b.size());
            for(int i = 0; i < 4; i++) w.writeInt(i == slot ? bad : eResourceType::wine);
            eReadStream r(b.data(), w.length());
            eResourceEventValue v;
            v.read(r);
            EXPECT_TRUE(r.failed());
            EXPECT_NE(r.error().find("resource"), std::string::npos) << r.error();
        }
    }
}
