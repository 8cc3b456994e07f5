/*
 * Pins down a single world city: how armies are split, what a new city holds, how attitudes and
 * army sizes turn into levels and texts, and how a city is saved, loaded and taken into a new
 * year. fullWorldCity() supplies the city for the save tests, whose bytes are read by hand, loaded
 * into a new city or cut short. The range tests save one wrong value at a time, which the setters
 * let through and read() refuses. The level that attitudeLevel() returns is the number that
 * attitudeText() takes, so the tables of both belong together.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "campaign/worldtestbytes.h"
#include "support/gametextsfill.h"

namespace {

TEST(eWorldCityTest, ArmiesSplitByNationalityRoundingUp) {
    struct eCase {
        int nationality;
        int total;
        int infantry;
        int cavalry;
        int ranged;
    };
    // Each part is its share of the total, rounded up by itself. For nationality 2 and a total of
    // 7 the shares are 2.1, 2.1 and 2.8, so the parts are 3, 3 and 3, together 9. A share of zero
    // stays 0, and a nationality outside 0-9 gives no soldiers at all.
    const eCase cases[] = {
        {0, 10, 6, 2, 2},  {1, 10, 5, 3, 2},   {2, 7, 3, 3, 3}, // ceil(2.1), ceil(2.8)
        {3, 20, 0, 10, 10}, {4, 13, 10, 0, 4}, {5, 1, 1, 1, 1}, // the parts may exceed it
        {6, 12, 3, 0, 9},  {7, 10, 0, 3, 7},   {8, 9, 5, 0, 5}, {9, 20, 8, 6, 6},
        {0, 0, 0, 0, 0},   {10, 20, 0, 0, 0},  {-1, 20, 0, 0, 0},
    };
    for(const auto& c : cases) {
        eWorldCity city(0);
        city.setNationality(c.nationality);
        // Starting from -1 shows that the function sets all three results itself, even when they
        // are 0.
        int infantry = -1;
        int cavalry = -1;
        int ranged = -1;
        splitArmyByNationality(&city, c.total, infantry, cavalry, ranged);
        EXPECT_EQ(infantry, c.infantry) << c.nationality << " / " << c.total;
        EXPECT_EQ(cavalry, c.cavalry) << c.nationality << " / " << c.total;
        EXPECT_EQ(ranged, c.ranged) << c.nationality << " / " << c.total;
    }
    int infantry = -1;
    int cavalry = -1;
    int ranged = -1;
    splitArmyByNationality(nullptr, 10, infantry, cavalry, ranged);
    // Three values still at -1 would add up to -3, so a sum of 0 means that the results are set
    // for a null city too.
    EXPECT_EQ(infantry + cavalry + ranged, 0);
}

TEST(eWorldCityTest, NewCitiesAreForeignAlliesAtTheCentre) {
    const auto c = createWorldCity();
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->selfRefIsSet());
    EXPECT_EQ(c->ioId(), -1);
    EXPECT_FALSE(c->conqueror());
    EXPECT_EQ(c->playerId(), -1);
    EXPECT_EQ(c->capitalOf(), -1);
    EXPECT_FALSE(c->isHome());
    EXPECT_FALSE(c->isOnBoard());
    EXPECT_EQ(c->type(), eWorldCityType::foreignCity);
    EXPECT_EQ(c->relationship(), eWorldCityRelationship::ally);
    EXPECT_EQ(c->nationality(), 0);
    EXPECT_EQ(c->direction(), 0);
    EXPECT_EQ(c->inactive(), 0);
    EXPECT_EQ(c->namePlace(), 3);
    EXPECT_EQ(c->nameTextId(), -1);
    EXPECT_EQ(c->leaderTextId(), -1);
    EXPECT_EQ(c->x(), 0.5);
    EXPECT_EQ(c->y(), 0.5);
    EXPECT_FALSE(c->tradeShutDown());
    EXPECT_FALSE(c->rebellion());
    EXPECT_TRUE(c->attitudes().empty());
    EXPECT_FALSE(c->armyAway());
    EXPECT_EQ(c->militaryLevel(), 1);
    EXPECT_EQ(c->armyStrength(), 0);
    EXPECT_EQ(c->years(), 0);
    EXPECT_EQ(c->economicLevel(), 1);
    EXPECT_TRUE(c->waterTrade().empty());
    EXPECT_TRUE(c->visible());
    EXPECT_TRUE(c->buys().empty());
    EXPECT_TRUE(c->sells().empty());
    EXPECT_TRUE(c->received().empty());
    EXPECT_EQ(c->tributeType(), eResourceType::drachmas);
    EXPECT_EQ(c->tributeCount(), 500);
    EXPECT_EQ(c->demandType(), eResourceType::drachmas);
    EXPECT_EQ(c->demandCount(), 100);

    // The importer's maker sets five fields and leaves the rest as above.
    const eWorldCity d(eWorldCityType::distantCity, 4, "Far", 0.25, 0.75);
    EXPECT_EQ(d.type(), eWorldCityType::distantCity);
    EXPECT_EQ(d.cityId(), 4);
    EXPECT_EQ(d.name(), "Far");
    EXPECT_EQ(d.x(), 0.25);
    EXPECT_EQ(d.y(), 0.75);
    EXPECT_EQ(d.relationship(), eWorldCityRelationship::ally);
    EXPECT_EQ(d.tributeCount(), 500);
    EXPECT_EQ(d.namePlace(), 3);
}

TEST(eWorldCityTest, AttitudesDefaultTo60AndStayWithin0To100) {
    eWorldCity c(0);
    EXPECT_EQ(c.attitude(1), 60.);
    // The first change starts from the 60 of a missing entry, not from 0: 60 - 25 = 35. The later
    // change of -50 would give -15 and is held at 0, and player 4, who was never set, still reads
    // 60.
    c.changeAttitude(-25., 1);
    EXPECT_EQ(c.attitude(1), 35.);
    c.setAttitude(130., 2);
    EXPECT_EQ(c.attitude(2), 100.);
    c.setAttitude(-5., 3);
    EXPECT_EQ(c.attitude(3), 0.);
    c.changeAttitude(-50., 1);
    EXPECT_EQ(c.attitude(1), 0.);
    EXPECT_EQ(c.attitude(4), 60.);
}

TEST(eWorldCityTest, AttitudeLevelsByKindAndBand) {
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    struct eCase {
        T type;
        R relationship;
        double attitude; // NaN: no entry
        int level;
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    // The level is a base plus a step for the band: 0 from 80 up, then 1, 2, 3 and 4 for each 20
    // lower. An allied foreign city starts at 2, so 59.9 gives 4; a colony or a foreign vassal
    // starts at 7, so a colony at 39 gives 10 even as a rival. A foreign rival and the parent,
    // distant and destroyed cities listed start at 14, so a distant vassal at 10 gives 18.
    const eCase cases[] = {
        {T::foreignCity, R::ally, 79.9, 3},   {T::colony, R::ally, 79.9, 8},
        {T::foreignCity, R::rival, 79.9, 15}, {T::foreignCity, R::ally, 80., 2},
        {T::colony, R::ally, 80., 7},         {T::foreignCity, R::rival, 80., 14},
        {T::foreignCity, R::ally, 0., 6},     {T::foreignCity, R::ally, 19.99, 6},
        {T::foreignCity, R::ally, 20., 5},    {T::foreignCity, R::ally, 40., 4},
        {T::foreignCity, R::ally, none, 3},   {T::foreignCity, R::vassal, 100., 7},
        {T::foreignCity, R::vassal, 10., 11}, {T::colony, R::rival, 39., 10},
        {T::parentCity, R::ally, 59., 16},    {T::distantCity, R::vassal, 10., 18},
        {T::destroyedCity, R::ally, 100., 14}, {T::foreignCity, R::ally, 59.9, 4},
    };
    for(const auto& k : cases) {
        eWorldCity c(0);
        c.setType(k.type);
        c.setRelationship(k.relationship);
        // NaN equals nothing, itself included, so it is tested with isnan. No entry is made then,
        // and the default of 60 leads to level 3.
        if(!std::isnan(k.attitude)) c.setAttitude(k.attitude, 7);
        EXPECT_EQ(c.attitudeLevel(7), k.level)
                << static_cast<int>(k.type) << "/" << static_cast<int>(k.relationship) << " at "
                << k.attitude;
    }
}

TEST(eWorldCityTest, StrengthLevelsInStepsOf20) {
    // Strength 79 gives 79 / 20 + 1 = 4 and 80 gives 5, where the level stops however large the
    // army; a negative strength counts as level 1.
    const std::pair<int, int> cases[] = {{0, 1},  {19, 1}, {20, 2}, {39, 2}, {40, 3},
                                         {79, 4}, {80, 5}, {5000, 5}, {-30, 1}};
    for(const auto& [army, level] : cases) {
        eWorldCity c(0);
        c.setArmyStrength(army);
        EXPECT_EQ(c.strengthLevel(), level) << army;
    }
}

TEST(eWorldCityTest, DisplayTextsComeFromTheirGroups) {
    eGameTextsFill texts;
    for(const int group : {21, 37, 39, 65, 139, 253}) {
        // Each text spells its own group and index, so the string returned shows where it was
        // looked up.
        for(int i = 0; i <= 90; i++) texts.set(group, i, std::to_string(group) + ":" + std::to_string(i));
    }
    using T = eWorldCityType;
    // The text index is not the type's number: distantCity is saved as 3 but takes text 4. Values
    // outside the enum give an empty string.
    const std::pair<T, std::string> types[] = {
        {T::parentCity, "39:0"}, {T::colony, "39:1"}, {T::foreignCity, "39:2"},
        {T::distantCity, "39:4"}, {T::enchantedPlace, "39:5"}, {T::destroyedCity, "39:6"},
        {static_cast<T>(6), ""}, {static_cast<T>(-1), ""}};
    for(const auto& [type, text] : types) {
        EXPECT_EQ(worldCityTypeName(type), text) << static_cast<int>(type);
    }
    using R = eWorldCityRelationship;
    // Here too the numbers differ: rival is saved as 2 but takes text 1.
    EXPECT_EQ(relationshipName(R::vassal), "253:2");
    EXPECT_EQ(relationshipName(R::ally), "253:0");
    EXPECT_EQ(relationshipName(R::rival), "253:1");
    EXPECT_EQ(relationshipName(static_cast<R>(3)), "");

    const std::pair<int, std::string> nationalities[] = {{0, "37:0"}, {9, "37:9"}, {10, ""},
                                                         {-1, ""}};
    for(const auto& [n, text] : nationalities) EXPECT_EQ(nationalityName(n), text) << n;
    // The adjective is text 22 + n for the nationalities 0-9, so 9 gives 31; other numbers fall
    // back to text 21, where nationalityName() gives an empty string.
    const std::pair<int, std::string> adjectives[] = {{0, "37:22"}, {9, "37:31"}, {10, "37:21"},
                                                      {-3, "37:21"}};
    for(const auto& [n, text] : adjectives) {
        eWorldCity c(0);
        c.setNationality(n);
        EXPECT_EQ(nationalityAdjective(c), text) << n;
    }

    // The names of directions are fixed strings and not game texts; 0 and numbers outside 1-8 give
    // "none".
    const std::pair<int, std::string> directions[] = {
        {0, "none"}, {1, "N"}, {2, "NE"}, {3, "E"}, {4, "SE"}, {5, "S"},
        {6, "SW"},   {7, "W"}, {8, "NW"}, {9, "none"}, {-1, "none"}};
    for(const auto& [d, text] : directions) EXPECT_EQ(worldDirectionName(d), text) << d;

    // The levels form runs of texts: 2-6 take 0-4, 7-11 take 10-14 and 14-18 take 5-9, while 0, 1,
    // 12 and 13 have texts of their own and numbers out of range share 19. Those runs match the
    // three bases 2, 7 and 14 of attitudeLevel().
    const std::pair<int, std::string> levels[] = {{0, "65:15"}, {1, "65:16"}, {2, "65:0"},
                                                  {6, "65:4"},  {7, "65:10"}, {11, "65:14"},
                                                  {12, "65:17"}, {13, "65:18"}, {14, "65:5"},
                                                  {18, "65:9"}, {19, "65:19"}, {-1, "65:19"}};
    for(const auto& [level, text] : levels) EXPECT_EQ(attitudeText(level), text) << level;

    eWorldCity c(3);
    c.setName("Name");
    EXPECT_EQ(c.nameWithId(), "Name [3]");
    // The first of the 84 leader names that matches, or -1.
    texts.set(139, 40, "139:12");
    // A second copy of name 12 now stands at index 40, so a search that kept the last match would
    // answer 40. Text 84 exists in the group as well, but lies past the 84 names 0-83 and is
    // therefore not found.
    const std::pair<std::string, int> leaders[] = {
        {"139:12", 12}, {"139:83", 83}, {"139:84", -1}, {"Someone", -1}};
    for(const auto& [leader, id] : leaders) {
        // The call sets the name and the text id found for it together; the id 83 left from the
        // second name is overwritten with -1 when the third matches nothing.
        c.setLeaderName(leader);
        EXPECT_EQ(c.leader(), leader);
        EXPECT_EQ(c.leaderTextId(), id) << leader;
    }
}

// A city with every field away from its default.
std::shared_ptr<eWorldCity> fullWorldCity() {
    const auto c = createWorldCity();
    c->setIoId(0);
    c->setCityId(0);
    c->setPlayerId(4);
    c->setCapitalOf(5);
    c->setHome(true);
    c->setIsOnBoard(true);
    c->setType(eWorldCityType::distantCity);
    c->setNationality(7);
    c->setDirection(6);
    c->setInactive(1);
    c->setNamePlace(1);
    c->setName("Own name");
    // An id of -1 keeps the name through a load; one in range would replace it with a game text.
    c->setNameTextId(-1);
    c->setLeader("Leader");
    c->setLeaderTextId(-1);
    c->setPosition(0.125, 0.875);
    c->setTradeShutDown(true);
    c->setRebellion(true);
    c->setRelationship(eWorldCityRelationship::rival);
    // Wood comes before fish here, and below player 3 before 1 and trade 8 before 2: the lists are
    // filled out of order, so that the ascending order in the save can be seen.
    c->received()[eResourceType::wood] = 16;
    c->received()[eResourceType::fish] = 8;
    c->setAttitude(12.5, 3);
    c->setAttitude(99., 1);
    c->setArmyAway(true);
    c->setMilitaryLevel(6);
    c->setArmyStrength(44);
    c->setYears(9);
    c->setEconomicLevel(5);
    c->setTrade(true, 8);
    c->setTrade(true, 2);
    c->setVisible(false);
    c->buys().push_back({eResourceType::wine, {{2, 7}, {0, 3}}, 24});
    c->sells().push_back({eResourceType::marble, {}, 12});
    c->sells().push_back({eResourceType::armor, {{1, 1}}, 0});
    c->setTribute(eResourceType::sculpture, 2);
    c->setDemand(eResourceType::oliveOil, 40);
    return c;
}

TEST(eWorldCityTest, FieldsAreSavedInTheirOrder) {
    const auto c = fullWorldCity();
    const auto conqueror = createWorldCity();
    // A reference to another city is saved as that city's number, so the conqueror needs one
    // before c is written.
    conqueror->setIoId(6);
    c->setConqueror(conqueror);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { c->write(dst); });
    c->setConqueror(nullptr);

    // Read back by hand in the saved order.
    auto src = worldReader(bytes);
    // The values are taken with the plain field reader and not with read(), because a mistake in
    // order made by both write() and read() would cancel out in a round trip.
    eSavedFields saved{src};
    const auto i32 = [&saved]() { return saved.i32(); };
    const auto b8 = [&saved]() { return saved.b8(); };
    const auto f64 = [&saved]() { return saved.f64(); };
    const auto str = [&saved]() { return saved.str(); };
    EXPECT_EQ(i32(), 0);  // io id
    EXPECT_EQ(i32(), 0);  // id
    EXPECT_EQ(i32(), 6);  // conqueror's io id
    EXPECT_EQ(i32(), 4);  // player
    EXPECT_EQ(i32(), 5);  // capital of
    EXPECT_TRUE(b8());    // home
    EXPECT_TRUE(b8());    // on board
    EXPECT_EQ(i32(), 3);  // type
    EXPECT_EQ(i32(), 7);  // nationality
    EXPECT_EQ(i32(), 6);  // direction
    EXPECT_EQ(i32(), 1);  // inactive
    EXPECT_EQ(i32(), 1);  // name place
    EXPECT_EQ(str(), "Own name");
    EXPECT_EQ(i32(), -1);
    EXPECT_EQ(str(), "Leader");
    EXPECT_EQ(i32(), -1);
    EXPECT_EQ(f64(), 0.125);
    EXPECT_EQ(f64(), 0.875);
    EXPECT_TRUE(b8());    // trade shut down
    EXPECT_TRUE(b8());    // rebellion
    EXPECT_EQ(i32(), 2);  // relationship
    // Gifts by ascending resource.
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), eResourceType::fish);
    EXPECT_EQ(i32(), 8);
    EXPECT_EQ(i32(), eResourceType::wood);
    EXPECT_EQ(i32(), 16);
    // Attitudes by ascending player.
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 1);
    EXPECT_EQ(f64(), 99.);
    EXPECT_EQ(i32(), 3);
    EXPECT_EQ(f64(), 12.5);
    EXPECT_TRUE(b8());    // army away
    EXPECT_EQ(i32(), 6);  // military level
    EXPECT_EQ(i32(), 44); // army
    EXPECT_EQ(i32(), 9);  // years
    EXPECT_EQ(i32(), 5);  // economic level
    EXPECT_EQ(i32(), 2);  // water trade, ascending
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 8);
    EXPECT_FALSE(b8());   // visible
    EXPECT_EQ(i32(), 1);  // buys: type, counts by ascending player, limit
    EXPECT_EQ(i32(), eResourceType::wine);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 0);
    EXPECT_EQ(i32(), 3);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 7);
    EXPECT_EQ(i32(), 24);
    EXPECT_EQ(i32(), 2);  // sells
    EXPECT_EQ(i32(), eResourceType::marble);
    // An entry without counts still writes their number, 0, before the limit.
    EXPECT_EQ(i32(), 0);
    EXPECT_EQ(i32(), 12);
    EXPECT_EQ(i32(), eResourceType::armor);
    EXPECT_EQ(i32(), 1);
    EXPECT_EQ(i32(), 1);
    EXPECT_EQ(i32(), 1);
    EXPECT_EQ(i32(), 0);
    // Last come two pairs of type and amount, first the tribute paid and then the one demanded.
    EXPECT_EQ(i32(), eResourceType::sculpture);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), eResourceType::oliveOil);
    EXPECT_EQ(i32(), 40);
    EXPECT_FALSE(src.failed());
    EXPECT_EQ(src.remaining(), 0);
}

TEST(eWorldCityTest, ReadingGivesTheSameCityAndTheSameBytes) {
    const auto c = fullWorldCity();
    const std::string bytes = worldBytes([&](eWriteStream& dst) { c->write(dst); });
    // The new city starts from the defaults, which fullWorldCity() mostly avoids, so a field that
    // read() skipped would change the bytes written again.
    const auto r = createWorldCity();
    auto src = worldReader(bytes);
    r->read(src, nullptr);
    ASSERT_FALSE(src.failed()) << src.error();
    src.handleFixups();
    EXPECT_EQ(worldBytes([&](eWriteStream& dst) { r->write(dst); }), bytes);
    EXPECT_EQ(r->cityId(), 0);
    EXPECT_EQ(r->type(), eWorldCityType::distantCity);
    EXPECT_EQ(r->relationship(), eWorldCityRelationship::rival);
    EXPECT_EQ(r->name(), "Own name");
    EXPECT_EQ(r->attitude(3), 12.5);
    EXPECT_EQ(r->received().at(eResourceType::wood), 16);
    ASSERT_EQ(r->buys().size(), 1u);
    EXPECT_EQ(r->buys()[0].used.at(2), 7);
    EXPECT_EQ(r->buys()[0].max, 24);
    ASSERT_EQ(r->sells().size(), 2u);
    EXPECT_EQ(r->sells()[1].type, eResourceType::armor);
    EXPECT_EQ(r->waterTrade(), (std::set<int>{2, 8}));
    EXPECT_EQ(r->demandCount(), 40);
    EXPECT_FALSE(r->visible());
}

TEST(eWorldCityTest, TextIdsInRangeReplaceTheSavedNames) {
    eGameTextsFill texts;
    texts.set(21, 5, "City five").set(21, 81, "City last").set(139, 83, "Leader last");
    struct eCase {
        int nameId;
        int leaderId;
        std::string name;
        std::string leader;
    };
    // 81 and 83 are the last ids that replace a saved name; 82 and 84 lie just past them. An id
    // out of range does not fail the load: it is kept as read, and so is the saved name.
    const eCase cases[] = {
        {5, -1, "City five", "Saved leader"},
        {81, 83, "City last", "Leader last"},
        {82, 84, "Saved name", "Saved leader"},
        {-1, -7, "Saved name", "Saved leader"},
    };
    for(const auto& k : cases) {
        const auto c = createWorldCity();
        c->setCityId(0);
        c->setName("Saved name");
        c->setNameTextId(k.nameId);
        c->setLeader("Saved leader");
        c->setLeaderTextId(k.leaderId);
        const std::string bytes = worldBytes([&](eWriteStream& dst) { c->write(dst); });
        const auto r = createWorldCity();
        auto src = worldReader(bytes);
        r->read(src, nullptr);
        ASSERT_FALSE(src.failed());
        EXPECT_EQ(r->name(), k.name) << k.nameId;
        EXPECT_EQ(r->nameTextId(), k.nameId);
        EXPECT_EQ(r->leader(), k.leader) << k.leaderId;
        EXPECT_EQ(r->leaderTextId(), k.leaderId);
    }
}

TEST(eWorldCityTest, OutOfRangeValuesFailTheLoadNamingTheField) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct eCase {
        const char* message;
        std::function<void(eWorldCity&)> spoil;
    };
    // Each case spoils one field of a city that would otherwise load, so the error names that
    // field. Military levels 0 and 7 lie just outside 1-6 on either side. NaN gets past the 0-100
    // limit of setAttitude() and is stopped only by the load.
    const eCase cases[] = {
        {"world city 0 type 6 outside 0-5",
         [](eWorldCity& c) { c.setType(static_cast<eWorldCityType>(6)); }},
        {"world city 0 type -1 outside 0-5",
         [](eWorldCity& c) { c.setType(static_cast<eWorldCityType>(-1)); }},
        {"world city 0 nationality 10 outside 0-9", [](eWorldCity& c) { c.setNationality(10); }},
        {"world city 0 direction 9 outside 0-8", [](eWorldCity& c) { c.setDirection(9); }},
        {"world city 0 inactive flag 2 outside 0-1", [](eWorldCity& c) { c.setInactive(2); }},
        {"world city 0 name place 4 outside 0-3", [](eWorldCity& c) { c.setNamePlace(4); }},
        {"world city 0 x is not a finite number", [nan](eWorldCity& c) { c.setPosition(nan, 0.); }},
        {"world city 0 y is not a finite number",
         [](eWorldCity& c) { c.setPosition(0., std::numeric_limits<double>::infinity()); }},
        {"world city 0 relationship 3 outside 0-2",
         [](eWorldCity& c) { c.setRelationship(static_cast<eWorldCityRelationship>(3)); }},
        {"world city 0 gift amount -1 below 0",
         [](eWorldCity& c) { c.received()[eResourceType::wood] = -1; }},
        {"world city 0 attitude towards player 2 nan outside 0-100",
         [nan](eWorldCity& c) { c.setAttitude(nan, 2); }},
        {"world city 0 military level 0 outside 1-6", [](eWorldCity& c) { c.setMilitaryLevel(0); }},
        {"world city 0 military level 7 outside 1-6", [](eWorldCity& c) { c.setMilitaryLevel(7); }},
        {"world city 0 army strength -1 outside 0-88",
         [](eWorldCity& c) { c.setArmyStrength(-1); }},
        {"world city 0 army strength 2147483647 outside 0-88",
         [](eWorldCity& c) { c.setArmyStrength(INT_MAX); }},
        {"world city 0 years -3 below 0", [](eWorldCity& c) { c.setYears(-3); }},
        {"world city 0 economic level 6 outside 1-5", [](eWorldCity& c) { c.setEconomicLevel(6); }},
        {"world city 0 economic level 0 outside 1-5", [](eWorldCity& c) { c.setEconomicLevel(0); }},
        {"world city goods units traded -2 below 0",
         [](eWorldCity& c) { c.buys().push_back({eResourceType::wine, {{0, -2}}, 4}); }},
        {"world city goods yearly limit -4 below 0",
         [](eWorldCity& c) { c.sells().push_back({eResourceType::wine, {}, -4}); }},
        {"world city 0 tribute paid -1 below 0",
         [](eWorldCity& c) { c.setTribute(eResourceType::drachmas, -1); }},
        {"world city 0 tribute demanded -100 below 0",
         [](eWorldCity& c) { c.setDemand(eResourceType::drachmas, -100); }},
    };
    for(const auto& k : cases) {
        const auto c = createWorldCity();
        c->setCityId(0);
        k.spoil(*c);
        const std::string bytes = worldBytes([&](eWriteStream& dst) { c->write(dst); });
        const auto r = createWorldCity();
        auto src = worldReader(bytes);
        r->read(src, nullptr);
        EXPECT_TRUE(src.failed()) << k.message;
        EXPECT_EQ(src.error(), k.message);
    }
    // The largest values of the open ranges load, and the strongest army.
    const auto c = createWorldCity();
    c->setCityId(0);
    // This is the highest strength that loads, 88 by the error texts above.
    c->setArmyStrength(worldArmyStrengthMax());
    c->setYears(INT_MAX);
    c->setTribute(eResourceType::wood, INT_MAX);
    c->received()[eResourceType::drachmas] = INT_MAX;
    const std::string bytes = worldBytes([&](eWriteStream& dst) { c->write(dst); });
    auto src = worldReader(bytes);
    // The city is a temporary that is gone after this statement, so the result is judged by the
    // reader alone and the fix-ups are not run.
    createWorldCity()->read(src, nullptr);
    EXPECT_FALSE(src.failed()) << src.error();
}

TEST(eWorldCityTest, ATruncatedCityFailsAtEveryLength) {
    const auto c = fullWorldCity();
    const std::string bytes = worldBytes([&](eWriteStream& dst) { c->write(dst); });
    // The full city has entries in its lists, so the cuts also fall inside counts, names and
    // nested entries, and each has to be noticed.
    for(size_t n = 0; n < bytes.size(); n++) {
        const std::string cut = bytes.substr(0, n);
        auto src = worldReader(cut);
        createWorldCity()->read(src, nullptr);
        EXPECT_TRUE(src.failed()) << n;
    }
}

TEST(eWorldCityTest, NewYearResetsCountsAndGiftsAndStopsCountingAtTheLimit) {
    eWorldCity c(0);
    c.buys().push_back({eResourceType::wine, {{0, 5}, {1, 2}}, 10});
    c.sells().push_back({eResourceType::wood, {{0, 3}}, 10});
    c.received()[eResourceType::wood] = 16;
    // One below the limit, so the first new year reaches INT_MAX and the second would overflow a
    // signed int if the count did not stop.
    c.setYears(INT_MAX - 1);
    c.nextYear();
    EXPECT_EQ(c.buys()[0].used, (std::map<int, int>{{0, 0}, {1, 0}}));
    EXPECT_EQ(c.sells()[0].used.at(0), 0);
    EXPECT_TRUE(c.received().empty());
    EXPECT_EQ(c.years(), INT_MAX);
    c.nextYear();
    EXPECT_EQ(c.years(), INT_MAX);
}

}
