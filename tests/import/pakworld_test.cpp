/*
 * Feeds world tables to readPakWorld and checks the cities, labels, players and trade routes it
 * makes, along with the lines it prints about unknown ids. An ePakWorldWriter produces the record,
 * route and detail tables, and several tests then cut or overwrite bytes to reach a particular
 * place. The layout, base or expansion, follows from the length of the record table and decides
 * offsets and the meaning of resource bytes, so some tests run once for each. Prices are read from
 * a temporary file through a QFile instead, and the id conversions are called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "campaign/ecampaign.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "import/epakconversions.h"
#include "import/epakworld.h"
#include "import/qfile.h"
#include "support/gametextsfill.h"
#include "support/pakfixtures.h"

namespace {
// The tables as the vector reader gives them: each ends with a 0.
ePakWorldTables tablesOf(const ePakWorldWriter& w) {
    ePakWorldTables t;
    t.records = w.records();
    // This 0 counts towards the length that expansion() goes by.
    t.records.push_back(0);
    t.routes = w.routes();
    t.routes.push_back(0);
    t.details = w.details();
    t.details.push_back(0);
    return t;
}

// Reads the tables into a fresh world, returning what was printed.
std::string readWorld(const ePakWorldTables& t, eWorldBoard& world, bool atlantean = false) {
    testing::internal::CaptureStdout();
    readPakWorld(t, world, atlantean);
    return testing::internal::GetCapturedStdout();
}

// The other fields keep the defaults of ePakCitySpec, such as the leader "Leader". Type 0 is the
// parent city, 1 a colony and 4 a distant city; 3 is not a known type.
ePakCitySpec cityOfType(int type, const std::string& name) {
    ePakCitySpec c;
    c.type = type;
    c.name = name;
    return c;
}
}

TEST(ePakWorldTest, TheLayoutFollowsTheRecordTableLength) {
    ePakWorldTables t;
    // The boundary: 10000 bytes is still the base layout, one byte more is the expansion's.
    t.records.assign(10000, 0);
    EXPECT_FALSE(t.expansion());
    t.records.assign(10001, 0);
    EXPECT_TRUE(t.expansion());

    // The same city in both layouts: its attitude, active and hidden bytes
    // lie at the layout's own offsets.
    for(const bool expansion : {false, true}) {
        SCOPED_TRACE(expansion);
        ePakWorldWriter w(expansion);
        ePakCitySpec c = cityOfType(2, "Argos");
        c.attitude = 77;
        c.activeByte = 0;
        // A value other than 0 here hides the city. Together with the 77 and the active byte of 0
        // it makes a read at the other layout's offsets stand out.
        c.hiddenByte = 4;
        c.tributeResource = 9; // bronze in version 1, wood in version 2
        w.addCity(c);
        const ePakWorldTables tables = tablesOf(w);
        // Stops here if writer and reader disagree about the layout, since the checks below would
        // then say nothing about the offsets.
        ASSERT_EQ(tables.expansion(), expansion);
        eWorldBoard world;
        readWorld(tables, world);
        ASSERT_EQ(world.cities().size(), 1u);
        const auto& city = world.cities()[0];
        EXPECT_EQ(city->name(), "Argos");
        EXPECT_DOUBLE_EQ(city->attitude(0), 77.);
        EXPECT_FALSE(city->active());
        EXPECT_FALSE(city->visible());
        EXPECT_EQ(city->tributeType(), expansion ? eResourceType::wood : eResourceType::bronze);
    }
}

TEST(ePakWorldTest, CitiesTakeTheirDetails) {
    eGameTextsFill texts;
    // Cities without an inline name or leader take them from these texts: nameId is looked up in
    // group 21 and leaderId in group 139.
    texts.set(21, 4, "Sparta").set(139, 6, "Leonidas");
    ePakWorldWriter w(false);
    ePakCitySpec parent = cityOfType(0, "Home");
    // Positions become fractions of 838 across and 738 down, so 838 gives 1.0 and 369 gives 0.5.
    parent.x = 838;
    parent.y = 369;
    parent.namePlace = 2;
    parent.buys = {1, 0, 7, 30}; // urchin, none, wheat, an unknown byte
    // Limits are stored by resource byte, not by the place in the list: wheat is third in buys but
    // takes its 40 from limits[7].
    parent.limits[1] = 25;
    parent.limits[7] = 40;
    parent.sells = {9, 0, 0, 0}; // bronze
    parent.limits[9] = 12;
    // Out of range on purpose: a military level of 9 is lowered to 6, and an economic level of 0
    // is raised to 1.
    parent.military = 9;
    parent.economic = 0;
    parent.demandAmount = 300;
    parent.tributeAmount = 1234;
    parent.tributeResource = 19; // drachmas
    w.addCity(parent);
    ePakCitySpec rival = cityOfType(2, "");
    rival.nameId = 4;
    rival.leaderId = 6;
    rival.relationship = 1;
    // One byte with two meanings: the nationality of this foreign city and, for the distant city
    // below, the direction.
    rival.nationOrDirection = 5;
    rival.military = 0;
    rival.economic = 4;
    w.addCity(rival);
    ePakCitySpec distant = cityOfType(4, "Far");
    distant.nationOrDirection = 6;
    distant.leader = "Xerxes";
    w.addCity(distant);
    ePakCitySpec vassal = cityOfType(2, "Tiryns");
    vassal.relationship = 2;
    w.addCity(vassal);

    eWorldBoard world;
    const std::string printed = readWorld(tablesOf(w), world);
    // The 0 bytes in the lists are empty places and print nothing; only the unknown 30 is
    // reported.
    EXPECT_EQ(printed, "Invalid resource byte 30\n");
    ASSERT_EQ(world.cities().size(), 4u);

    const auto& home = world.cities()[0];
    EXPECT_EQ(home->type(), eWorldCityType::parentCity);
    EXPECT_EQ(home->cityId(), 0);
    EXPECT_DOUBLE_EQ(home->x(), 1.0);
    EXPECT_DOUBLE_EQ(home->y(), 0.5);
    EXPECT_EQ(home->namePlace(), 2);
    EXPECT_EQ(home->nationality(), 0);
    EXPECT_EQ(home->militaryLevel(), 6);
    EXPECT_EQ(home->economicLevel(), 1);
    EXPECT_EQ(home->demandType(), eResourceType::drachmas);
    EXPECT_EQ(home->demandCount(), 300);
    EXPECT_EQ(home->tributeType(), eResourceType::drachmas);
    EXPECT_EQ(home->tributeCount(), 1234);
    EXPECT_EQ(home->leader(), "Leader");
    // The empty place and the unknown byte are left out, so wheat moves up to the second entry.
    ASSERT_EQ(home->buys().size(), 2u);
    EXPECT_EQ(home->buys()[0].type, eResourceType::urchin);
    EXPECT_EQ(home->buys()[0].max, 25);
    EXPECT_TRUE(home->buys()[0].used.empty());
    EXPECT_EQ(home->buys()[1].type, eResourceType::wheat);
    EXPECT_EQ(home->buys()[1].max, 40);
    ASSERT_EQ(home->sells().size(), 1u);
    EXPECT_EQ(home->sells()[0].type, eResourceType::bronze);
    EXPECT_EQ(home->sells()[0].max, 12);

    const auto& r = world.cities()[1];
    EXPECT_EQ(r->name(), "Sparta");
    EXPECT_EQ(r->leader(), "Leonidas");
    EXPECT_EQ(r->relationship(), eWorldCityRelationship::rival);
    EXPECT_EQ(r->nationality(), 5);
    EXPECT_EQ(r->militaryLevel(), 1);
    EXPECT_EQ(r->economicLevel(), 4);
    EXPECT_TRUE(r->isRival());

    const auto& far = world.cities()[2];
    EXPECT_EQ(far->type(), eWorldCityType::distantCity);
    EXPECT_EQ(far->direction(), 6);
    EXPECT_EQ(far->leader(), "Xerxes");
    EXPECT_EQ(world.cities()[3]->relationship(), eWorldCityRelationship::vassal);

    // Own cities belong to player 0, the others to n + 1; rivals are team 1.
    EXPECT_EQ(world.cityPlayer(0), 0);
    EXPECT_EQ(world.cityPlayer(1), 2);
    EXPECT_EQ(world.cityPlayer(2), 3);
    EXPECT_EQ(world.cityPlayer(3), 4);
    EXPECT_EQ(world.playerTeam(0), 0);
    // Player 2 is the owner of city 1, the rival.
    EXPECT_EQ(world.playerTeam(2), 1);
    EXPECT_EQ(world.playerTeam(3), 0);
    EXPECT_EQ(world.playerTeam(4), 0);
}

TEST(ePakWorldTest, OwnCitiesOfAnAtlanteanFile) {
    ePakWorldWriter w(true);
    w.addCity(cityOfType(0, "Home"));
    w.addCity(cityOfType(1, "Colony"));
    ePakCitySpec foreign = cityOfType(2, "Other");
    foreign.nationOrDirection = 3;
    w.addCity(foreign);
    eWorldBoard world;
    // With the atlantean flag the parent and the colony get nation 9 whatever their byte says,
    // while the foreign city keeps its 3.
    readWorld(tablesOf(w), world, true);
    ASSERT_EQ(world.cities().size(), 3u);
    EXPECT_EQ(world.cities()[0]->nationality(), 9);
    EXPECT_EQ(world.cities()[1]->nationality(), 9);
    EXPECT_EQ(world.cities()[1]->type(), eWorldCityType::colony);
    EXPECT_EQ(world.cities()[2]->nationality(), 3);
}

TEST(ePakWorldTest, UnknownIdsPrintAndTakeTheirDefaults) {
    ePakWorldWriter w(false);
    ePakCitySpec badType = cityOfType(3, "Odd");
    w.addCity(badType);
    ePakCitySpec badRelation = cityOfType(2, "Friendly");
    badRelation.relationship = 7;
    badRelation.nationOrDirection = 12;
    badRelation.namePlace = 9;
    w.addCity(badRelation);
    ePakCitySpec badDirection = cityOfType(4, "Lost");
    badDirection.nationOrDirection = 9;
    w.addCity(badDirection);
    eWorldBoard world;
    const std::string printed = readWorld(tablesOf(w), world);
    // The lines follow the order of the cities and, within the second one, the order in which its
    // fields are converted. An unknown id does not end the read: the three cities are all made.
    EXPECT_EQ(printed,
              "Invalid city type id 3\n"
              "Invalid name place id 9\n"
              "Invalid nationality id 12\n"
              "Invalid relationship id 7\n"
              "Invalid distant direction id 9\n");
    ASSERT_EQ(world.cities().size(), 3u);
    // The defaults differ by field: an unknown type becomes a foreign city, an unknown
    // relationship an ally, an unknown name place 3, and an unknown nationality or direction 0.
    EXPECT_EQ(world.cities()[0]->type(), eWorldCityType::foreignCity);
    EXPECT_EQ(world.cities()[1]->relationship(), eWorldCityRelationship::ally);
    EXPECT_EQ(world.cities()[1]->nationality(), 0);
    EXPECT_EQ(world.cities()[1]->namePlace(), 3);
    EXPECT_EQ(world.cities()[2]->direction(), 0);
}

TEST(ePakWorldTest, LabelsAndTheEndOfTheList) {
    eGameTextsFill texts;
    texts.set(196, 3, "Aegean Sea").set(21, 5, "Athens");
    ePakWorldWriter w(false);
    w.addLabel(0, 738, 3);
    ePakCitySpec athens = cityOfType(2, "");
    athens.nameId = 5;
    w.addCity(athens);
    // In the base layout the inline text fills the next record's place;
    // that record reads as a city whose detail the table does not hold.
    w.addLabel(419, 0, 255, "Isle of the Blessed");
    ePakWorldTables t = tablesOf(w);
    // A detail takes 476 bytes. Two of them are enough for Athens but not for the record made of
    // label text, which is then dropped.
    t.details.resize(2 * 476);
    eWorldBoard world;
    readWorld(t, world);
    ASSERT_EQ(world.labels().size(), 2u);
    EXPECT_EQ(world.labels()[0].name, "Aegean Sea");
    EXPECT_EQ(world.labels()[0].textId, 3);
    EXPECT_DOUBLE_EQ(world.labels()[0].y, 1.0);
    EXPECT_EQ(world.labels()[1].name, "Isle of the Blessed");
    EXPECT_EQ(world.labels()[1].textId, 255);
    EXPECT_DOUBLE_EQ(world.labels()[1].x, 0.5);
    ASSERT_EQ(world.cities().size(), 1u);
    // Labels do not use up city ids: Athens is the second record and still city 0.
    EXPECT_EQ(world.cities()[0]->cityId(), 0);

    // A first record of kind 0: nothing, whatever follows.
    ePakWorldTables empty = t;
    // The first byte of a record is its kind, and 0 ends the list, so the records behind it are
    // not looked at.
    empty.records[0] = 0;
    eWorldBoard none;
    readWorld(empty, none);
    EXPECT_TRUE(none.cities().empty());
    EXPECT_TRUE(none.labels().empty());
    // An empty table (a block that failed) gives nothing either.
    readWorld(ePakWorldTables{}, none);
    EXPECT_TRUE(none.cities().empty());
}

TEST(ePakWorldTest, RouteBytesDecideThePairs) {
    // Pairs (0, 1), (0, 2), (1, 2) at 644, 968 and 1292.
    const struct {
        int at;
        int g;
        int f;
    } pairs[] = {{644, 0, 1}, {968, 0, 2}, {1292, 1, 2}};
    for(const auto& p : pairs) {
        SCOPED_TRACE(p.at);
        ePakWorldWriter w(false);
        for(const char* name : {"A", "B", "C"}) w.addCity(cityOfType(2, name));
        ePakWorldTables t = tablesOf(w);
        t.routes[p.at] = 2;
        eWorldBoard world;
        readWorld(t, world);
        for(int i = 0; i < 3; i++) {
            std::set<int> expected;
            // A route is set on both of its cities, and the third city must stay without one.
            if(i == p.g) expected.insert(p.f);
            if(i == p.f) expected.insert(p.g);
            EXPECT_EQ(world.cities()[i]->waterTrade(), expected) << i;
        }
    }
    // Only the value 2 joins a pair; the writer's pairs land on its bytes.
    ePakWorldWriter w(false);
    for(const char* name : {"A", "B", "C", "D"}) w.addCity(cityOfType(2, name));
    w.setRoute(1, 3);
    ePakWorldTables t = tablesOf(w);
    // The byte of the pair (0, 1), with a value that joins nothing.
    t.routes[644] = 1;
    eWorldBoard world;
    readWorld(t, world);
    EXPECT_TRUE(world.cities()[0]->waterTrade().empty());
    EXPECT_EQ(world.cities()[1]->waterTrade(), std::set<int>{3});
    EXPECT_EQ(world.cities()[3]->waterTrade(), std::set<int>{1});
}

TEST(ePakWorldTest, TablesThatEndEarlyAreNotReadPastTheirEnd) {
    ePakWorldWriter w(false);
    w.addCity(cityOfType(2, "Whole"));
    w.addCity(cityOfType(2, "Cut"));
    w.addCity(cityOfType(2, "Third"));
    w.setRoute(0, 1);
    ePakWorldTables t;
    // Taken without the closing 0, which the read must do without.
    t.records = w.records();
    // The second detail holds its fixed bytes but not its inline name; the
    // third is gone; the route table ends before the first pair's byte.
    t.details = w.details();
    // Cuts the second detail after 400 of its 476 bytes. That city is still made, with an empty
    // name, while a city whose detail is missing altogether is left out.
    t.details.resize(476 + 400);
    // The bytes hold the joining value but end long before 644, where the first pair is looked up,
    // so no route may come of them.
    t.routes = {2, 2, 2};
    eWorldBoard world;
    readWorld(t, world);
    ASSERT_EQ(world.cities().size(), 2u);
    EXPECT_EQ(world.cities()[0]->name(), "Whole");
    EXPECT_EQ(world.cities()[1]->name(), "");
    EXPECT_EQ(world.cities()[1]->cityId(), 1);
    EXPECT_TRUE(world.cities()[0]->waterTrade().empty());
    EXPECT_TRUE(world.cities()[1]->waterTrade().empty());

    // A record table that stops inside a record.
    ePakWorldTables shortRecords = tablesOf(w);
    // One whole record of 40 bytes and half of the next, which must not become a city. The route
    // table still joins cities 0 and 1, although just city 0 is read.
    shortRecords.records.resize(40 + 20);
    eWorldBoard one;
    readWorld(shortRecords, one);
    EXPECT_EQ(one.cities().size(), 1u);

    // An inline label text at the table's very end.
    ePakWorldTables label;
    label.records.assign(40, 0);
    // A label record built by hand: kind 2, with 255 at offset 24 for inline text. The text
    // follows the 40 bytes with no 0 behind it, so the end of the table has to end the name.
    label.records[0] = 2;
    label.records[24] = 255;
    label.records.insert(label.records.end(), {'S', 'e', 'a'});
    eWorldBoard labelled;
    readWorld(label, labelled);
    ASSERT_EQ(labelled.labels().size(), 1u);
    EXPECT_EQ(labelled.labels()[0].name, "Sea");
}

TEST(ePakWorldTest, PricesOfBothLayouts) {
    for(const bool expansion : {false, true}) {
        SCOPED_TRACE(expansion);
        const int count = expansion ? 21 : 18;
        ePakBytes bytes;
        // Price b is 100 + b, which tells where in the table it was read from; the third one,
        // meat, is negative.
        for(int b = 1; b <= count; b++) pakPut32(bytes, b == 3 ? -5 : 100 + b);
        // Stands right behind the table. Reading it next proves that the price reader took exactly
        // 18 or 21 values and not one more.
        pakPut32(bytes, 4242);
        const ePakTempFile file(bytes);
        QFile f(file.path());
        eCampaign campaign;
        const int wheat = campaign.prices[eResourceType::wheat];
        testing::internal::CaptureStdout();
        // The result counts the values taken from the file, including the unused and the negative
        // one.
        EXPECT_EQ(readPakPrices(f, &campaign, expansion), count);
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(f.readI32(), 4242);
        EXPECT_EQ(campaign.prices[eResourceType::urchin], 101);
        // A negative price keeps the default.
        EXPECT_EQ(campaign.prices[eResourceType::meat], eResourceType::defaultPrice(eResourceType::meat));
        EXPECT_EQ(campaign.prices[eResourceType::wheat], 107);
        // Makes sure the default was not 107 already, as the check above would then pass without a
        // read.
        EXPECT_NE(wheat, 107);
        if(expansion) {
            EXPECT_EQ(campaign.prices[eResourceType::oranges], 108);
            EXPECT_EQ(campaign.prices[eResourceType::wood], 109);
            EXPECT_EQ(campaign.prices[eResourceType::blackMarble], 116);
            EXPECT_EQ(campaign.prices[eResourceType::wine], 121);
        } else {
            EXPECT_EQ(campaign.prices[eResourceType::wood], 108);
            EXPECT_EQ(campaign.prices[eResourceType::fleece], 113);
            EXPECT_EQ(campaign.prices[eResourceType::armor], 115);
            EXPECT_EQ(campaign.prices[eResourceType::wine], 118);
        }
        // 17 (20) lines and the closing empty line; the unused byte and the
        // negative price print no price line.
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), count - 2 + 1 + 1);
        EXPECT_NE(printed.find(": 101\n"), std::string::npos);
        EXPECT_EQ(printed.find(expansion ? ": 115\n" : ": 114\n"), std::string::npos);
        EXPECT_EQ(printed.substr(printed.size() - 2), "\n\n");
    }
}

TEST(ePakConversionsTest, ResourceBytes) {
    using R = eResourceType;
    // The second version puts oranges in at 8, which moves wood from 8 to 9 and fleece from 13 to
    // 14. Byte 15 is unused there, and black marble and orichalc follow at 16 and 17, so armor
    // moves by three, from 15 to 18.
    const struct {
        int byte;
        bool v2;
        int expected;
    } cases[] = {
        {0, false, R::none},      {1, false, R::urchin},     {7, true, R::wheat},
        {8, false, R::wood},      {8, true, R::oranges},     {9, true, R::wood},
        {13, false, R::fleece},   {14, true, R::fleece},     {14, false, R::horse},
        {15, false, R::armor},    {16, false, R::sculpture}, {17, false, R::oliveOil},
        {18, false, R::wine},     {19, false, R::drachmas},  {21, false, R::food},
        {16, true, R::blackMarble}, {17, true, R::orichalc}, {18, true, R::armor},
        {19, true, R::sculpture}, {20, true, R::oliveOil},   {21, true, R::wine},
        {23, true, R::drachmas},  {25, true, R::food},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(pakResourceType(c.byte, c.v2)), c.expected)
                << c.byte << " " << c.v2;
    }
    const struct {
        int byte;
        // Some of these bytes are valid in the other version, such as 15, armor in the first one.
        // They give none just as byte 0 does, and the printed line is what tells them apart.
        bool v2;
    } invalid[] = {{20, false}, {22, false}, {15, true}, {22, true}, {24, true}, {26, true}, {255, false}};
    for(const auto& c : invalid) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(pakResourceType(c.byte, c.v2), R::none);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Invalid resource byte " + std::to_string(c.byte) + "\n");
    }
}

TEST(ePakConversionsTest, MapIds) {
    // The entry at 0 is a filler, since ids start at 1. Ids up to 8 map to one less; 8, 9 and 10
    // share the picture 7, so from 11 on the result is three less.
    const int expected[15] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 9, 10, 11};
    for(int id = 1; id <= 14; id++) EXPECT_EQ(pakMapId(id), expected[id]) << id;
    for(const int id : {0, 15, 255}) {
        testing::internal::CaptureStdout();
        // An unknown id gives the same 0 as the valid id 1; the printed line is the difference.
        EXPECT_EQ(pakMapId(id), 0);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Unknown pak map id " + std::to_string(id) + "\n");
    }
    EXPECT_EQ(pakCityType(4), eWorldCityType::distantCity);
    EXPECT_EQ(pakCityType(5), eWorldCityType::enchantedPlace);
    EXPECT_EQ(pakNationality(9), 9);
    // The last direction that is accepted: 9 is refused in the test of unknown ids.
    EXPECT_EQ(pakDirection(8), 8);
    EXPECT_EQ(pakNamePlace(0), 0);
}
