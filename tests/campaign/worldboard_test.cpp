/*
 * Exercises the world board: looking up owners, teams and capitals, picking the home colony,
 * lowering attitudes, turning the year, and saving and loading. Worlds are built with
 * addWorldCities() and adjusted through cityAt(). The save tests share fillWorld(), whose bytes
 * are read by hand in order, loaded into a second world, and damaged or cut. A load runs read(),
 * then a check for failure, then the fix-ups that join cities to one another. The last test puts a
 * loaded world of extreme values under a game board and plays it over a year's end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <limits>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/egameboard.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "campaign/worldtestbytes.h"

namespace {

// A world of n cities made by the maker, each with its id.
void addWorldCities(eWorldBoard& world, int n) {
    for(int i = 0; i < n; i++) {
        const auto c = createWorldCity();
        // The id is the city's position, taken before the city is added, so a second call goes on
        // counting where the first stopped. A load depends on this rule and refuses a city whose
        // id differs from its position.
        c->setCityId(static_cast<int>(world.cities().size()));
        world.addCity(c);
    }
}

TEST(eWorldBoardTest, LookUpsPassTheNeutralSidesThrough) {
    eWorldBoard world;
    addWorldCities(world, 3);
    world.cityAt(1)->setName("Second");
    world.setCityPlayer(1, 4);
    world.setPlayerTeam(4, 1);
    EXPECT_EQ(world.cityAt(1)->playerId(), 4);
    // The ids -1 and -2 come back unchanged as their own owner. City 0 exists but has no owner and
    // city 7 does not exist; both give -1.
    const std::pair<int, int> owners[] = {{-2, -2}, {-1, -1}, {1, 4}, {0, -1}, {7, -1}};
    for(const auto& [cityId, owner] : owners) EXPECT_EQ(world.cityPlayer(cityId), owner) << cityId;
    const std::pair<int, int> teams[] = {{-1, -1}, {-2, -2}, {4, 1}, {0, -1}};
    for(const auto& [player, team] : teams) EXPECT_EQ(world.playerTeam(player), team) << player;
    // Looking up an unknown key must not create an entry, because both maps are written to the
    // save with their counts.
    EXPECT_TRUE(world.cityToPlayer().count(-2) == 0 && world.playerToTeam().count(-1) == 0);
    EXPECT_EQ(world.city(1), world.cityAt(1));
    EXPECT_FALSE(world.city(-1));
    EXPECT_FALSE(world.city(3));
    EXPECT_EQ(world.cityName(1), "Second");
    EXPECT_EQ(world.cityName(3), "Invalid");
    EXPECT_EQ(world.cityName(-1), "Invalid");
    EXPECT_EQ(world.mapImageId(), 7);
    EXPECT_EQ(world.activePlayerId(), 0);
}

TEST(eWorldBoardTest, PlayerCitiesAreVisibleActiveAndAscending) {
    eWorldBoard world;
    addWorldCities(world, 5);
    // The owners are set in the order 3, 0, 1, 2, so an ascending answer cannot come from the
    // order of these calls. City 1 then drops out as invisible and city 2 as inactive, which
    // leaves 0 and 3.
    world.setCityPlayer(3, 1);
    world.setCityPlayer(0, 1);
    world.setCityPlayer(1, 1);
    world.setCityPlayer(2, 1);
    world.setCityPlayer(4, 2);
    world.cityAt(1)->setVisible(false);
    world.cityAt(2)->setInactive(1);
    EXPECT_EQ(world.playerCities(1), (std::vector<eCityId>{0, 3}));
    EXPECT_EQ(world.playerCities(2), (std::vector<eCityId>{4}));
    // For -1 and -2 the answer is a list holding that same number, not an empty one as for the
    // unknown player 9.
    EXPECT_EQ(world.playerCities(-1), (std::vector<eCityId>{-1}));
    EXPECT_EQ(world.playerCities(-2), (std::vector<eCityId>{-2}));
    world.cityAt(4)->setInactive(1);
    EXPECT_TRUE(world.playerCities(2).empty());
    EXPECT_TRUE(world.playerCities(9).empty());
}

TEST(eWorldBoardTest, TheCapitalIsTheLowestCityNamingItsPlayer) {
    eWorldBoard world;
    addWorldCities(world, 4);
    world.setCityPlayer(1, 3);
    world.setCityPlayer(2, 3);
    world.setCityPlayer(3, 5);
    // Owning cities is not enough: player 3 has cities 1 and 2, but until one of them names him
    // the answer is -1. Once both do, the lower id, 1, wins over 2 though it was named later.
    EXPECT_EQ(world.playerCapital(3), -1);
    world.cityAt(2)->setCapitalOf(3);
    EXPECT_EQ(world.playerCapital(3), 2);
    world.cityAt(1)->setCapitalOf(3);
    EXPECT_EQ(world.playerCapital(3), 1);
    // A city naming a player who does not own it is not his capital.
    world.cityAt(0)->setCapitalOf(5);
    EXPECT_EQ(world.playerCapital(5), -1);
    EXPECT_EQ(world.playerCapital(-1), -1);
    EXPECT_EQ(world.playerCapital(-2), -2);
}

TEST(eWorldBoardTest, HomeColonyCountsOnlyColonies) {
    eWorldBoard world;
    addWorldCities(world, 7);
    for(const int i : {2, 5}) world.cityAt(i)->setType(eWorldCityType::colony);
    world.cityAt(0)->setType(eWorldCityType::parentCity);
    world.setCityPlayer(5, 6);
    world.cityAt(0)->setHome(true);
    world.cityAt(2)->setHome(true);
    // The argument counts colonies from 0 in city order and is not a city id: the colonies are
    // cities 2 and 5, so 1 picks city 5. Its owner 6 becomes the active player, and the home flags
    // set on cities 0 and 2 are cleared.
    world.setHomeColony(1);
    for(int i = 0; i < 7; i++) EXPECT_EQ(world.cityAt(i)->isHome(), i == 5) << i;
    EXPECT_EQ(world.activePlayerId(), 6);
    // Without a third colony only the flags are cleared.
    world.setActivePlayerId(2);
    world.setHomeColony(2);
    for(int i = 0; i < 7; i++) EXPECT_FALSE(world.cityAt(i)->isHome()) << i;
    EXPECT_EQ(world.activePlayerId(), 2);
    // A colony without an owner makes the human player -1.
    world.setHomeColony(0);
    EXPECT_TRUE(world.cityAt(2)->isHome());
    EXPECT_EQ(world.activePlayerId(), -1);
}

TEST(eWorldBoardTest, AttacksOnAnAllyLowerEveryAllysAttitude) {
    eWorldBoard world;
    addWorldCities(world, 6);
    using R = eWorldCityRelationship;
    world.cityAt(1)->setAttitude(80., 0);
    world.cityAt(2)->setAttitude(10., 0);
    world.cityAt(3)->setRelationship(R::rival);
    world.cityAt(4)->setRelationship(R::vassal);
    world.cityAt(5)->setType(eWorldCityType::colony);
    // Each foreign ally loses 25 towards the given player: 60, the value without an entry, becomes
    // 35, 80 becomes 55, and 10 stops at 0 instead of going to -15.
    world.lowerAllyAttitudes(0);
    EXPECT_EQ(world.cityAt(0)->attitude(0), 35.);
    EXPECT_EQ(world.cityAt(1)->attitude(0), 55.);
    EXPECT_EQ(world.cityAt(2)->attitude(0), 0.);
    for(const int i : {3, 4, 5}) EXPECT_TRUE(world.cityAt(i)->attitudes().empty()) << i;
    EXPECT_EQ(world.cityAt(0)->attitude(1), 60.);
}

TEST(eWorldBoardTest, NewYearResetsEveryCity) {
    eWorldBoard empty;
    empty.updateTrade();
    EXPECT_TRUE(empty.cities().empty());

    eWorldBoard world;
    addWorldCities(world, 2);
    world.cityAt(0)->buys().push_back({eResourceType::wine, {{0, 5}}, 10});
    world.cityAt(1)->sells().push_back({eResourceType::wood, {{1, 3}, {2, 9}}, 10});
    world.cityAt(1)->received()[eResourceType::drachmas] = 500;
    world.cityAt(1)->setYears(4);
    // The counts are set to 0 under their old player keys, while the gifts are removed altogether.
    // The years of both cities go up by one, from 0 to 1 and from 4 to 5.
    world.updateTrade();
    EXPECT_EQ(world.cityAt(0)->buys()[0].used.at(0), 0);
    EXPECT_EQ(world.cityAt(1)->sells()[0].used, (std::map<int, int>{{1, 0}, {2, 0}}));
    EXPECT_TRUE(world.cityAt(1)->received().empty());
    EXPECT_EQ(world.cityAt(0)->years(), 1);
    EXPECT_EQ(world.cityAt(1)->years(), 5);
}

// A world with labels, cities, owners, teams and a conqueror.
void fillWorld(eWorldBoard& world) {
    world.setMapImageId(3);
    world.addLabel("Sea", 4, 0.25, 0.5);
    world.addLabel("Hills", 255, 0.75, 0.125);
    addWorldCities(world, 3);
    world.cityAt(0)->setName("First");
    world.cityAt(1)->setName("Second");
    world.cityAt(2)->setType(eWorldCityType::colony);
    world.cityAt(2)->setAttitude(20., 1);
    // The conqueror comes later in the list than the city it conquered, so while city 1 is being
    // read city 2 does not exist yet. That makes the fix-ups necessary.
    world.cityAt(1)->setConqueror(world.cityAt(2));
    world.setCityPlayer(2, 1);
    world.setCityPlayer(0, 2);
    world.setActivePlayerId(1);
    world.setPlayerTeam(2, 1);
    world.setPlayerTeam(1, 0);
}

TEST(eWorldBoardTest, FieldsAreSavedInTheirOrder) {
    eWorldBoard world;
    fillWorld(world);
    // The wrong number 40 shows that write() numbers the cities itself, by position.
    for(const auto& c : world.cities()) c->setIoId(40);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { world.write(dst); });
    for(int i = 0; i < 3; i++) EXPECT_EQ(world.cityAt(i)->ioId(), i);

    auto src = worldReader(bytes);
    eSavedFields saved{src};
    const auto i32 = [&saved]() { return saved.i32(); };
    const auto f64 = [&saved]() { return saved.f64(); };
    EXPECT_EQ(i32(), 3);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(saved.str(), "Sea");
    EXPECT_EQ(i32(), 4);
    EXPECT_EQ(f64(), 0.25);
    EXPECT_EQ(f64(), 0.5);
    EXPECT_EQ(saved.str(), "Hills");
    EXPECT_EQ(i32(), 255);
    EXPECT_EQ(f64(), 0.75);
    EXPECT_EQ(f64(), 0.125);
    EXPECT_EQ(i32(), 3);
    // Each city is written once more on its own and compared byte for byte with its part of the
    // world's data. This works only after the whole world was written, because a city's bytes
    // contain its number and its conqueror's.
    for(int i = 0; i < 3; i++) {
        const std::string city = worldBytes([&](eWriteStream& dst) { world.cityAt(i)->write(dst); });
        std::string read(city.size(), '\0');
        EXPECT_EQ(src.readBytes(read.data(), read.size()), city.size());
        EXPECT_EQ(read, city) << i;
    }
    EXPECT_EQ(i32(), 2); // owners by ascending city
    EXPECT_EQ(i32(), 0);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 1);
    EXPECT_EQ(i32(), 1); // human player
    EXPECT_EQ(i32(), 2); // teams by ascending player
    EXPECT_EQ(i32(), 1);
    EXPECT_EQ(i32(), 0);
    EXPECT_EQ(i32(), 2);
    EXPECT_EQ(i32(), 1);
    EXPECT_FALSE(src.failed());
    EXPECT_EQ(src.remaining(), 0);
}

TEST(eWorldBoardTest, ReadingRestoresTheWorldAndItsBytes) {
    eWorldBoard world;
    fillWorld(world);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { world.write(dst); });

    eWorldBoard read;
    auto src = worldReader(bytes);
    read.read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    // The conqueror is found only by the fix-ups.
    EXPECT_FALSE(read.cityAt(1)->conqueror());
    src.handleFixups();
    EXPECT_EQ(read.cityAt(1)->conqueror(), read.cityAt(2));
    EXPECT_FALSE(read.cityAt(0)->conqueror());
    // Writing before the fix-ups would not give the same bytes, because city 1 would have no
    // conqueror to save.
    EXPECT_EQ(worldBytes([&](eWriteStream& dst) { read.write(dst); }), bytes);
    EXPECT_EQ(read.mapImageId(), 3);
    ASSERT_EQ(read.labels().size(), 2u);
    EXPECT_EQ(read.labels()[1].name, "Hills");
    EXPECT_EQ(read.labels()[1].textId, 255);
    EXPECT_EQ(read.labels()[1].y, 0.125);
    ASSERT_EQ(read.cities().size(), 3u);
    EXPECT_EQ(read.cityName(1), "Second");
    EXPECT_EQ(read.cityAt(2)->attitude(1), 20.);
    EXPECT_EQ(read.cityPlayer(2), 1);
    EXPECT_EQ(read.cityPlayer(0), 2);
    EXPECT_EQ(read.cityAt(2)->playerId(), 1);
    EXPECT_EQ(read.playerTeam(2), 1);
    EXPECT_EQ(read.activePlayerId(), 1);
}

TEST(eWorldBoardTest, ReadingAppendsToWhatIsThere) {
    eWorldBoard saved;
    saved.addLabel("Saved", -1, 0.5, 0.5);
    addWorldCities(saved, 2);
    // These ids are right for where the cities will land: the reading world already holds one
    // city, so the two read go to positions 1 and 2. With the ids 0 and 1 the load would be
    // refused.
    saved.cityAt(0)->setCityId(1);
    saved.cityAt(1)->setCityId(2);
    saved.setCityPlayer(1, 5);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { saved.write(dst); });

    eWorldBoard world;
    world.addLabel("Own", -1, 0.1, 0.1);
    addWorldCities(world, 1);
    world.setCityPlayer(1, 3);
    world.setCityPlayer(0, 9);
    auto src = worldReader(bytes);
    world.read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    ASSERT_EQ(world.labels().size(), 2u);
    EXPECT_EQ(world.labels()[0].name, "Own");
    EXPECT_EQ(world.labels()[1].name, "Saved");
    ASSERT_EQ(world.cities().size(), 3u);
    EXPECT_EQ(world.cityAt(2)->cityId(), 2);
    // Map entries read replace those present; others stay.
    EXPECT_EQ(world.cityPlayer(1), 5);
    EXPECT_EQ(world.cityPlayer(0), 9);
}

TEST(eWorldBoardTest, DamagedWorldsFailTheLoad) {
    struct eCase {
        const char* name;
        std::function<void(eWorldBoard&)> spoil;
        std::string message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const eCase cases[] = {
        {"map 12", [](eWorldBoard& w) { w.setMapImageId(12); }, "world map image id 12 outside 0-11"},
        {"map -1", [](eWorldBoard& w) { w.setMapImageId(-1); }, "world map image id -1 outside 0-11"},
        {"label x", [nan](eWorldBoard& w) { w.addLabel("L", 0, nan, 0.); },
         "world label x is not a finite number"},
        {"city id", [](eWorldBoard& w) { w.cityAt(1)->setCityId(5); }, "world city 1 has the id 5"},
        {"first id", [](eWorldBoard& w) { w.cityAt(0)->setCityId(-1); }, "world city 0 has the id -1"},
        {"city field", [](eWorldBoard& w) { w.cityAt(1)->setMilitaryLevel(9); },
         "world city 1 military level 9 outside 1-6"},
        // A rival city's team is its rival's plus one: no team beyond the
        // last one the world holds.
        {"team", [](eWorldBoard& w) { w.setPlayerTeam(3, INT_MAX); },
         "world team 2147483647 outside -2-1000000"},
        {"team -3", [](eWorldBoard& w) { w.setPlayerTeam(3, -3); },
         "world team -3 outside -2-1000000"},
    };
    for(const auto& k : cases) {
        eWorldBoard world;
        addWorldCities(world, 2);
        k.spoil(world);
        const std::string bytes = worldBytes([&](eWriteStream& dst) { world.write(dst); });
        eWorldBoard read;
        auto src = worldReader(bytes);
        read.read(src);
        EXPECT_TRUE(src.failed()) << k.name;
        EXPECT_EQ(src.error(), k.message) << k.name;
    }

    // A negative or impossible count, and every truncation.
    eWorldBoard world;
    fillWorld(world);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { world.write(dst); });
    // Both values replace the label count, which follows the 4-byte map image id. The first is
    // negative and the second, 1073741824, asks for more labels than the data could hold; no label
    // may be added before the count is refused.
    for(const int32_t count : {-1, 1 << 30}) {
        std::string bad = bytes;
        std::memcpy(bad.data() + 4, &count, 4); // the label count
        eWorldBoard read;
        auto src = worldReader(bad);
        read.read(src);
        EXPECT_TRUE(src.failed()) << count;
        EXPECT_TRUE(read.labels().empty());
    }
    // The loop starts with no data at all and stops one byte short of the full length, so a load
    // may not accept a missing end, not even of one byte.
    for(size_t n = 0; n < bytes.size(); n++) {
        const std::string cut = bytes.substr(0, n);
        eWorldBoard read;
        auto src = worldReader(cut);
        read.read(src);
        EXPECT_TRUE(src.failed()) << n;
    }
}

TEST(eWorldBoardTest, TheLargestValuesALoadAcceptsPlayThroughTheYear) {
    eWorldBoard saved;
    addWorldCities(saved, 3);
    // Where the load sets an upper limit the fields get that limit, and elsewhere INT_MAX, so that
    // a later addition to them would overflow unless it is held back.
    for(const auto& c : saved.cities()) {
        c->setArmyStrength(worldArmyStrengthMax());
        c->setYears(INT_MAX);
        c->setMilitaryLevel(6);
        c->setEconomicLevel(5);
        c->setTribute(eResourceType::drachmas, INT_MAX);
        c->setDemand(eResourceType::wood, INT_MAX);
        c->received()[eResourceType::drachmas] = INT_MAX;
        c->buys().push_back({eResourceType::wine, {{0, INT_MAX}}, INT_MAX});
        c->setAttitude(100., 0);
    }
    saved.cityAt(1)->setType(eWorldCityType::colony);
    saved.cityAt(2)->setRelationship(eWorldCityRelationship::rival);
    saved.setCityPlayer(0, 0);
    saved.setCityPlayer(1, 0);
    saved.setCityPlayer(2, 1);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { saved.write(dst); });

    eWorldBoard world;
    auto src = worldReader(bytes);
    world.read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    src.handleFixups();
    {
        // The inner block ends the board before the world it points to, and before the cities are
        // checked.
        auto board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(6, 6);
        board->addBoardPlayer(0);
        board->addBoardCity(0);
        board->setDate(eDate(30, 11, -1300));
        // The start is in the last month of -1300, so 30 steps of 100 pass the year's end just
        // once.
        for(int i = 0; i < 30; i++) board->incTime(100);
        EXPECT_EQ(board->date().year, -1299);
        // The drachmas gift adds to a full year's count without wrapping.
        board->giftReceivedBy(world.cityAt(0), eResourceType::drachmas, 500, 0);
        // At least 500 is already counted, so adding INT_MAX would leave the int range; the sum
        // has to stop at INT_MAX.
        board->giftReceivedBy(world.cityAt(0), eResourceType::drachmas, INT_MAX, 0);
        EXPECT_EQ(world.cityAt(0)->received().at(eResourceType::drachmas), INT_MAX);
        // The board has a thread pool, so its workers are waited for before the block destroys it.
        board->waitForWorkers();
    }
    for(const auto& c : world.cities()) {
        EXPECT_EQ(c->years(), INT_MAX);
        EXPECT_EQ(c->armyStrength(), worldArmyStrengthMax());
        EXPECT_EQ(c->buys()[0].used.at(0), 0);
    }
}

}
