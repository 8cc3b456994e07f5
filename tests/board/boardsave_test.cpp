#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/eplannedaction.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/eemployingbuilding.h"
#include "buildings/everybuildingtestutil.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/egodattackaction.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "characters/emissile.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"
#include "support/agorapalacetestutil.h"
#include "support/boardroundtrip.h"
#include "support/soakcity.h"

namespace {

using eBytes = std::vector<char>;

eBytes writeCity(const eBoardCity& city) {
    eBytes buffer(size_t(1) << 20);
    eWriteStream dst(buffer.data(), buffer.size());
    city.write(dst);
    EXPECT_FALSE(dst.failed()) << dst.error();
    buffer.resize(dst.length());
    return buffer;
}

// The offset of the first byte at which two writes differ.
size_t firstDifference(const eBytes& a, const eBytes& b) {
    const size_t n = std::min(a.size(), b.size());
    for(size_t i = 0; i < n; i++) {
        if(a[i] != b[i]) return i;
    }
    return n;
}

void patchInt(eBytes& bytes, size_t at, int32_t v) {
    ASSERT_LE(at + 4, bytes.size());
    std::memcpy(bytes.data() + at, &v, 4);
}

// Little-endian bytes typed field by field.
struct eGolden {
    eBytes bytes;
    void i32(int32_t v) {
        for(int i = 0; i < 4; i++) bytes.push_back(static_cast<char>((uint32_t(v) >> (8 * i)) & 0xff));
    }
    void byte(uint8_t v) { bytes.push_back(static_cast<char>(v)); }
    void f64(double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for(int i = 0; i < 8; i++) bytes.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
    }
    void append(const eBytes& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
};

// A world of four cities: 0 and 1 of player 0 (the human player), 2 of
// player 1, 3 of nobody.
class eBoardSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        eNumbers::setDefaults();
        for(int i = 0; i < 4; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setCityPlayer(0, 0);
        world.setCityPlayer(1, 0);
        world.setCityPlayer(2, 1);
        world.setPlayerTeam(0, 1);
        world.setPlayerTeam(1, 2);
        world.setActivePlayerId(0);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
    }
    void TearDown() override {
        keep.clear();
        keepCharacters.clear();
        keepMissiles.clear();
        board.reset();
        scratch.reset();
        eNumbers::setDefaults();
    }

    // A small board with city 0 covering it and player 0.
    void smallBoard(int columns = 6, int rows = 8) {
        board->resize(columns, rows);
        city = board->addBoardCity(0);
        player = board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
    }

    eTile* tile(int column, int row) const { return board->tileAtCell(column, row); }

    std::shared_ptr<eSoldierBanner> banner(eSoldierBannerType type, eCityId cityId = 0) {
        auto b = makeSelfRef<eSoldierBanner>(type, board.get());
        b->setCityId(cityId);
        return b;
    }

    // Three hoplites of owner serving city 0 as reinforcements.
    std::shared_ptr<eSoldierBanner> servingBanner(eCityId owner) {
        auto b = banner(eSoldierBannerType::hoplite, owner);
        b->setCurrentCityId(0);
        b->setReinforcing(true);
        b->setCount(3);
        return b;
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::shared_ptr<eGameBoard> scratch;
    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
    std::vector<std::shared_ptr<eBuilding>> keep;
    std::vector<std::shared_ptr<eCharacter>> keepCharacters;
    std::vector<std::shared_ptr<eMissile>> keepMissiles;
};

// ---- the board body ----

TEST_F(eBoardSaveTest, EmptyBoardWritesTheBodyFieldByField) {
    board->resize(2, 2);
    const eBytes bytes = writeBoardBytes(*board);

    eGolden g;
    g.i32(2);
    g.i32(2);
    g.byte(1);  // fog of war
    g.byte(0);  // episode lost
    g.f64(1.);  // wage multiplier
    for(const int price : {36, 36, 45, 45, 30, 30, 30, 45, 42, 38, 160, 145, 60, 75, 110, 84,
                           200, 640, 140, 88}) {
        g.i32(price);
    }
    g.i32(1);
    g.i32(0);
    g.i32(-1500); // date
    g.i32(0);     // frame counter
    g.i32(0);     // ticks into the day
    g.i32(0);     // ticks since the start
    g.i32(10000); // ticks to the city update
    g.i32(0);     // cities
    g.i32(0);     // players
    for(int c = 0; c < 2; c++) {
        for(int r = 0; r < 2; r++) {
            eBytes t(256);
            eWriteStream dst(t.data(), t.size());
            tile(c, r)->write(dst);
            t.resize(dst.length());
            g.append(t);
        }
    }
    g.i32(0); // buildings
    g.i32(0); // characters
    g.i32(0); // missiles
    g.i32(0); // goals
    g.byte(0);
    for(int i = 0; i < 4; i++) {
        g.i32(0); // timer
        g.i32(0); // records
    }
    g.i32(0); // requesters
    g.i32(0); // planned actions
    g.i32(0); // statistics
    g.i32(-100000);
    EXPECT_EQ(bytes, g.bytes);

    const eLoadedBoard back = loadBoardBytes(&world, bytes);
    ASSERT_TRUE(back.board) << back.error;
    EXPECT_EQ(back.left, 0);
    EXPECT_EQ(writeBoardBytes(*back.board), bytes);
}

TEST_F(eBoardSaveTest, LeadingFieldsAndListsComeBack) {
    smallBoard();
    board->setFogOfWar(false);
    board->setWageMultiplier(1.25);
    board->prices()[eResourceType::wine] = 99;
    board->setDate(eDate(12, 4, -1200));
    board->setFrameCounter(7);
    board->setDayTime(33);
    board->setTotalTime(123456);
    board->setCityUpdateTime(456);
    auto goal = std::make_shared<eEpisodeGoal>();
    *goal = eEpisodeGoal{3, 1, 2, 400, 50};
    board->goals().push_back(goal);
    board->setGoalsMet(true);
    board->setEarthquakeTime(5);
    board->earthquakes().push_back(std::make_shared<eGameBoard::eEarthquake>(
        eGameBoard::eEarthquake{tile(1, 1), {tile(1, 2), tile(2, 2)}, 3}));
    board->setLavaTime(6);
    board->yearlyRequesters()[0] = {world.city(2), world.city(3)};
    board->plannedActions().push_back(createPlannedAction(0));
    board->yearlyStatistics()[eResourceType::wheat] = {300, 10, 20};
    board->setHighestYear(-1250);

    const eBytes bytes = writeBoardBytes(*board);
    const eLoadedBoard back = loadBoardBytes(&world, bytes);
    ASSERT_TRUE(back.board) << back.error;
    eGameBoard& b = *back.board;
    EXPECT_EQ(back.left, 0);
    EXPECT_FALSE(b.fogOfWar());
    EXPECT_EQ(b.wageMultiplier(), 1.25);
    EXPECT_EQ(b.prices().size(), 20u);
    EXPECT_EQ(b.prices().at(eResourceType::wine), 99);
    EXPECT_EQ(b.date(), eDate(12, 4, -1200));
    EXPECT_EQ(b.frameCounter(), 7);
    EXPECT_EQ(b.dayTime(), 33);
    EXPECT_EQ(b.totalTime(), 123456);
    EXPECT_EQ(b.cityUpdateTime(), 456);
    ASSERT_EQ(b.goals().size(), 1u);
    EXPECT_EQ(b.goals()[0]->required, 400);
    EXPECT_EQ(b.goals()[0]->value, 50);
    EXPECT_TRUE(b.goalsMet());
    ASSERT_EQ(b.earthquakes().size(), 1u);
    EXPECT_EQ(b.earthquakes()[0]->tiles.size(), 2u);
    EXPECT_EQ(b.lavaTime(), 6);
    ASSERT_EQ(b.yearlyRequesters()[0].size(), 2u);
    EXPECT_EQ(b.yearlyRequesters()[0][1], world.city(3));
    ASSERT_EQ(b.plannedActions().size(), 1u);
    EXPECT_EQ(b.plannedActions()[0]->type(), 0);
    EXPECT_EQ(b.yearlyStatistics()[eResourceType::wheat].maximum, 300);
    EXPECT_EQ(b.yearlyStatistics()[eResourceType::wheat].lastYear, 20);
    EXPECT_EQ(b.yearlyStatistics()[eResourceType::wheat].thisYear, 10);
    EXPECT_EQ(b.highestYear(), -1250);
    // Derived state: the city's tiles are collected again.
    ASSERT_TRUE(b.boardCity(0));
    EXPECT_EQ(b.boardCity(0)->tiles().size(), 6u * 8u);
    EXPECT_EQ(writeBoardBytes(b), bytes);
}

// ---- the city record ----

TEST_F(eBoardSaveTest, NewCityReadsBackEqualToANewCity) {
    smallBoard();
    const eBytes bytes = writeCity(*city);
    auto other = makeSelfRef<eGameBoard>(&world);
    other->resize(2, 2);
    eBoardCity* const fresh = other->addBoardCity(0);
    eReadStream src(bytes.data(), bytes.size());
    fresh->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    src.handleFixups();
    EXPECT_EQ(src.remaining(), 0);
    EXPECT_EQ(writeCity(*fresh), bytes);
}

TEST_F(eBoardSaveTest, CityRecordKeepsItsRowsInOrder) {
    smallBoard();
    city->setArmyCapacity(11, 12, 13);
    city->setCultureShares(14, 15, 16, 17);
    // Unrest counts down past 0, calm month after calm month.
    city->setArmyUnrest(-21);
    city->setArmyUnrestMonths(22);
    city->setGamesCount(23);
    for(int i = 0; i < 8; i++) city->sectors().priority()[i] = i % 6;
    std::vector<int32_t> ints;
    eBytes buffer(1 << 20);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.setIntRecord(&ints);
    city->write(dst);
    // Eleven statistics, then the unrest without the maintenance average
    // between them.
    const std::vector<int32_t> stats{11, 12, 13, 14, 15, 16, 17, 0, 0, 0, 0, -21, 22, 23};
    EXPECT_NE(std::search(ints.begin(), ints.end(), stats.begin(), stats.end()), ints.end());
    // Eight priorities with no count in front.
    const std::vector<int32_t> priorities{0, 1, 2, 3, 4, 5, 0, 1, 0};
    EXPECT_NE(std::search(ints.begin(), ints.end(), priorities.begin(), priorities.end()),
              ints.end());
    ASSERT_FALSE(ints.empty());
    EXPECT_EQ(ints.front(), 0); // the id comes first

    const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
    ASSERT_TRUE(back.board) << back.error;
    eBoardCity* const c = back.board->boardCity(0);
    ASSERT_TRUE(c);
    for(int i = 0; i < 8; i++) EXPECT_EQ(c->sectors().priority()[i], i % 6) << i;
    EXPECT_EQ(c->hoplites(), 12);
    EXPECT_EQ(c->armyUnrest(), -21);
    EXPECT_EQ(c->gamesCount(), 23);
}

TEST_F(eBoardSaveTest, BannersComeBackInTheirListsAndAbroad) {
    smallBoard();
    const auto horsemen = banner(eSoldierBannerType::horseman);
    city->registerBanner(horsemen);
    const auto amazons = banner(eSoldierBannerType::amazon);
    city->registerBanner(amazons);
    horsemen->setAbroad(true);
    horsemen->setHome(false);
    horsemen->setReturning(true);
    horsemen->setAbroadIndex(2);
    const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
    ASSERT_TRUE(back.board) << back.error;
    eBoardCity* const c = back.board->boardCity(0);
    ASSERT_EQ(c->banners().size(), 2u);
    ASSERT_EQ(c->ownBanners().size(), 1u);
    EXPECT_EQ(c->ownBanners()[0], c->banners()[0]);
    EXPECT_EQ(c->banners()[0]->type(), eSoldierBannerType::horseman);
    EXPECT_TRUE(c->banners()[0]->isAbroad());
    EXPECT_TRUE(c->banners()[0]->isReturning());
    EXPECT_EQ(c->banners()[0]->abroadIndex(), 2);
    EXPECT_EQ(c->banners()[1]->type(), eSoldierBannerType::amazon);
}

TEST_F(eBoardSaveTest, MarkersMadeOutOfTileOrderKeepTheirListOrder) {
    smallBoard();
    // Made from the last column back: the tiles are written the other way.
    // The third lies on the first marker's tile.
    createBanner(7, tile(5, 1), board.get(), 3);
    createBanner(8, tile(2, 4), board.get(), 4);
    createBanner(9, tile(5, 1), board.get(), 11);
    createBanner(1, tile(0, 0), board.get(), 13);
    const eBytes first = writeBoardBytes(*board);
    const eLoadedBoard back = loadBoardBytes(&world, first);
    ASSERT_TRUE(back.board) << back.error;
    const auto& list = back.board->banners();
    ASSERT_EQ(list.size(), 4u);
    for(size_t i = 0; i < list.size(); i++) {
        EXPECT_EQ(list[i]->id(), board->banners()[i]->id()) << i;
        EXPECT_EQ(list[i]->ioId(), int(i));
    }
    const auto& markers = back.board->boardCity(0)->markers();
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[0]->id(), 7);
    EXPECT_EQ(markers[3]->id(), 1);
    EXPECT_TRUE(writeBoardBytes(*back.board) == first) << "write, read, write: the same bytes";
}

// The gods attacking a city are not saved: a loaded city knows them again
// from the gods that attack it, so that no second god is sent there.
TEST_F(eBoardSaveTest, ACityKnowsTheGodsAttackingItAfterALoad) {
    smallBoard(10, 10);
    const auto god = createGod(eGodType::ares, board.get());
    ASSERT_TRUE(god);
    god->setCityId(-2);
    god->setBoardCityId(0);
    dynamic_cast<eGod&>(*god).setRole(eGod::attacking);
    god->setAction(makeSelfRef<eGodAttackAction>(god.get()));
    god->changeTile(tile(3, 3));
    city->attackingGods().push_back(god.get());
    // A visiting god attacks nobody.
    const auto visitor = createGod(eGodType::hera, board.get());
    visitor->setBoardCityId(0);
    visitor->changeTile(tile(4, 4));
    keepCharacters = {god, visitor};

    const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
    ASSERT_TRUE(back.board) << back.error;
    eBoardCity* const c = back.board->boardCity(0);
    ASSERT_TRUE(c->godAttacking());
    ASSERT_EQ(c->attackingGods().size(), 1u);
    const eCharacter* const loaded = c->attackingGods()[0].get();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->type(), god->type());
    EXPECT_EQ(loaded->tile(), back.board->tileAtCell(3, 3));
    for(eCharacter* const ch : std::vector<eCharacter*>(back.board->characters())) {
        ch->changeTile(nullptr);
    }
    back.board->clearPendingDeletes();
}

// A banner reads back only soldiers that name it, each once: a soldier of
// another banner (or of none) in its list would never leave it, and the
// army step lowering its count would loop for ever.
TEST_F(eBoardSaveTest, ABannerReadsOnlySoldiersThatNameIt) {
    smallBoard(10, 10);
    const auto own = banner(eSoldierBannerType::hoplite);
    const auto other = banner(eSoldierBannerType::hoplite);
    city->registerBanner(own);
    city->registerBanner(other);
    for(const auto& b : {own, other}) {
        b->setCurrentCityId(0);
        b->setHome(false);
        b->moveTo(tile(4, 4)->x(), tile(4, 4)->y());
    }
    const auto mine = own->createSoldier(tile(3, 3));
    const auto theirs = other->createSoldier(tile(5, 5));
    ASSERT_TRUE(mine && theirs);
    own->setCount(2);
    other->setCount(1);
    // The damage: the other banner's soldier listed twice more, in this
    // banner's list and its places.
    own->addSoldier(theirs.get());
    own->addSoldier(mine.get());
    keepCharacters = {mine->ref<eCharacter>(), theirs->ref<eCharacter>()};

    const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
    ASSERT_TRUE(back.board) << back.error;
    eBoardCity* const c = back.board->boardCity(0);
    ASSERT_EQ(c->banners().size(), 2u);
    const auto loadedOwn = c->banners()[0];
    const auto loadedOther = c->banners()[1];
    ASSERT_EQ(loadedOwn->soldiers().size(), 1u);
    ASSERT_EQ(loadedOther->soldiers().size(), 1u);
    EXPECT_EQ(loadedOwn->soldiers()[0]->banner(), loadedOwn.get());
    EXPECT_EQ(loadedOther->soldiers()[0]->banner(), loadedOther.get());
    for(const auto& [soldier, place] : loadedOwn->places()) {
        EXPECT_EQ(soldier->banner(), loadedOwn.get());
    }
    // The army step lowers the count: the soldier goes home.
    loadedOwn->setCount(0);
    loadedOwn->update();
    EXPECT_TRUE(loadedOwn->soldiers().empty());
}

// An aid's banners serve the city for another: an aid record takes no
// other banner, and the city keeps no other city's banner that no aid
// holds.
TEST_F(eBoardSaveTest, AnAidHoldsOnlyTheBannersServingForIt) {
    smallBoard(10, 10);
    const auto aid = [this](int from, const std::shared_ptr<eSoldierBanner>& b) {
        auto a = std::make_shared<eMilitaryAid>();
        a->city = world.city(from);
        a->banners = {b};
        return a;
    };
    const auto first = servingBanner(2);
    const auto second = servingBanner(3);
    city->militaryAid() = {aid(2, first), aid(3, second)};
    const eBytes good = writeBoardBytes(*board);
    ASSERT_TRUE(loadBoardBytes(&world, good).board);
    // The first aid's banner reference: where the two aids' banners swap.
    city->militaryAid() = {aid(2, second), aid(3, first)};
    const size_t firstReference = firstDifference(good, writeBoardBytes(*board));
    eBytes bad = good;
    ASSERT_NO_FATAL_FAILURE(patchInt(bad, firstReference, -1));
    eLoadedBoard back = loadBoardBytes(&world, bad);
    EXPECT_FALSE(back.board);
    EXPECT_NE(back.error.find("soldier banner of city 2 serving city 0 is in none of its aid"),
              std::string::npos) << back.error;

    // The city's own banner in an aid would leave with it for good.
    const auto own = banner(eSoldierBannerType::hoplite);
    own->setCount(2);
    city->registerBanner(own);
    city->militaryAid() = {aid(2, own)};
    back = loadBoardBytes(&world, writeBoardBytes(*board));
    EXPECT_FALSE(back.board);
    EXPECT_NE(back.error.find("military aid of city 0 names a banner of city 0"),
              std::string::npos) << back.error;
}

// Soldiers serving in another city of the board go back to the city they
// belong to when recalled, a hero to its city's hall and Ares to the
// sanctuary of the city that sent him: a save whose stationed forces name
// no other city of the board, hold a banner of another city, or a hero or
// Ares of no city of the board fails naming them. Ares's city is read only
// when he goes.
TEST_F(eBoardSaveTest, StationedForcesBelongToAnotherCityOfTheBoard) {
    smallBoard(10, 10);
    eBoardCity* const home = board->addBoardCity(1);
    const auto homeBanner = servingBanner(1);
    home->registerBanner(homeBanner);
    const auto ownBanner = banner(eSoldierBannerType::hoplite);
    ownBanner->setCount(2);
    city->registerBanner(ownBanner);

    struct eStationed {
        std::shared_ptr<eSoldierBanner> banner;
        eCityId owner;
        eCityId heroCity;
        bool aresGoes;
        eCityId aresCity;
        const char* error;
    };
    const eStationed cases[] = {
        {homeBanner, 1, 1, false, -1, nullptr},
        {homeBanner, 1, 1, true, 1, nullptr},
        {homeBanner, 1, 1, false, 7, nullptr},
        {homeBanner, 0, 1, false, -1, "forces stationed in city 0 belong to city 0, not another city of the board"},
        {homeBanner, 7, 1, false, -1, "forces stationed in city 0 belong to city 7, not another city of the board"},
        {ownBanner, 1, 1, false, -1, "forces of city 1 stationed in city 0 hold a banner of city 0"},
        {homeBanner, 1, 7, false, -1, "enlisted forces: hero of city 7, not a city of the board"},
        {homeBanner, 1, 1, true, 7, "enlisted forces: Ares of city 7, not a city of the board"},
        {homeBanner, 1, 1, true, -1, "enlisted forces: Ares of city -1, not a city of the board"},
    };
    for(const eStationed& c : cases) {
        SCOPED_TRACE(testing::Message() << "owner " << c.owner << " hero " << c.heroCity << " Ares "
                                        << c.aresGoes << " " << c.aresCity);
        eEnlistedForces forces;
        forces.banners = {c.banner};
        forces.heroes = {{c.heroCity, eHeroType::achilles}};
        forces.aresGoes = c.aresGoes;
        forces.aresCity = c.aresCity;
        city->forcesAbroad().clear();
        city->forcesAbroad().emplace_back(forces, c.owner);
        const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
        if(!c.error) {
            ASSERT_TRUE(back.board) << back.error;
            const auto& entries = back.board->boardCity(0)->forcesAbroad();
            ASSERT_EQ(entries.size(), 1u);
            EXPECT_EQ(entries[0].second, 1);
            ASSERT_EQ(entries[0].first.banners.size(), 1u);
            EXPECT_EQ(entries[0].first.banners[0]->cityId(), 1);
            EXPECT_EQ(entries[0].first.heroes, forces.heroes);
            EXPECT_EQ(entries[0].first.aresGoes, c.aresGoes);
            EXPECT_EQ(entries[0].first.aresCity, c.aresCity);
            continue;
        }
        EXPECT_FALSE(back.board);
        EXPECT_NE(back.error.find(c.error), std::string::npos) << back.error;
    }
    city->forcesAbroad().clear();
}

// A city played for some minutes, with carts, walkers, archers and a
// company of soldiers under way, saves, loads and saves the same bytes; the
// loaded city's employers are staffed as they were.
TEST(eBoardSavePlayedTest, APlayedCitySavesLoadsAndSavesTheSameBytes) {
    eSoakCity soak(60, 120, 3, 2);
    eGameBoard& board = soak.board();
    for(int i = 0; i < 2 * 60 * 1000 / 50; i++) soak.step(50, true);
    // Rock throwers called out and sent across the city.
    const auto company = makeSelfRef<eSoldierBanner>(eSoldierBannerType::rockThrower, &board);
    company->setCityId(0);
    company->setCurrentCityId(0);
    company->setCount(4);
    soak.city().registerBanner(company);
    company->setHome(false);
    eTile* const from = board.tileAtCell(30, 20);
    eTile* const to = board.tileAtCell(30, 90);
    ASSERT_TRUE(from && to);
    for(int i = 0; i < 4; i++) ASSERT_TRUE(company->createSoldier(from));
    company->moveTo(to->x(), to->y());
    for(int i = 0; i < 40; i++) soak.step(50, false);
    board.waitForWorkers();
    int carts = 0;
    for(eCharacter* const c : board.characters()) carts += c->type() == 76 ? 1 : 0;
    ASSERT_GT(carts, 0);
    ASSERT_GT(soak.city().population(), 0);

    const eBytes first = writeBoardBytes(board);
    const eLoadedBoard back = loadBoardBytes(board.worldBoard(), first);
    ASSERT_TRUE(back.board) << back.error;
    const eBytes second = writeBoardBytes(*back.board);
    EXPECT_EQ(firstDifference(first, second), first.size());
    EXPECT_EQ(first.size(), second.size());

    const auto staffing = [](eGameBoard& b) {
        std::vector<std::pair<int, int>> s;
        for(eBuilding* const e : b.buildings()) {
            if(const auto* const w = dynamic_cast<const eEmployingBuilding*>(e)) {
                s.emplace_back(w->employees(), w->maxEmployees());
            }
        }
        return s;
    };
    EXPECT_EQ(staffing(*back.board), staffing(board));
    back.board->waitForWorkers();
    for(eCharacter* const c : std::vector<eCharacter*>(back.board->characters())) {
        c->changeTile(nullptr);
    }
    back.board->clearPendingDeletes();
}

// ---- one of everything ----

// A board with one building of every type, one character of every type,
// one missile, event and marker of every kind their factories know, and
// every list of the board and of its city filled.
class eBoardSaveEverythingTest : public eBoardSaveTest {
protected:
    void SetUp() override {
        eBoardSaveTest::SetUp();
        board->resize(40, 90);
        city = board->addBoardCity(0);
        player = board->addBoardPlayer(0);
        board->assignAllTilesToCity(0);
    }

    // The next tile no building owns yet, column by column.
    eTile* nextFreeTile() {
        while(mNext < board->width() * board->height()) {
            eTile* const t = tile(mNext / board->height(), mNext % board->height());
            mNext++;
            if(!t->building() && t->characters().empty()) return t;
        }
        return nullptr;
    }

    void fill() {
        eEveryBuilding maker(board.get(), world, scratch);
        for(int type = -1; type <= 192; type++) {
            if(eEveryBuilding::recordless(type)) continue;
            // Each agora on its own ground.
            maker.setAgoraCorner(10 + 7 * std::max(0, type - 39), 2);
            const auto made = maker.makeWithPartners(type);
            EXPECT_FALSE(made.empty()) << type;
            keep.insert(keep.end(), made.begin(), made.end());
        }
        // The board keeps what stands on its tiles: every building with a
        // record owns a tile.
        const std::vector<eBuilding*> all = board->buildings();
        for(eBuilding* const b : all) {
            if(eEveryBuilding::recordless(static_cast<int>(b->type()))) continue;
            if(!b->underTiles().empty()) continue;
            eTile* const t = nextFreeTile();
            ASSERT_TRUE(t);
            // An agora keeps its ground, where its spaces stand.
            if(b->tileRect().w == 0) {
                b->setTileRect({t->x(), t->y(), 1, 1});
                b->setCentreTile(t);
            }
            b->addUnderTile(t);
            t->setBuilding(b->ref<eBuilding>());
        }
        for(int type = 0; type < 200; type++) {
            auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
            if(!c) continue;
            c->changeTile(nextFreeTile());
            keepCharacters.push_back(c);
        }
        for(int type = 0; type < 32; type++) {
            auto m = createMissile(board.get(), static_cast<eMissileType>(type));
            if(!m) continue;
            m->setTile(nextFreeTile());
            keepMissiles.push_back(m);
        }
        for(int type = 0; type < 64; type++) {
            auto e = createGameEvent(0, type, 0, board.get());
            if(e) city->rootEvents().push_back(e);
        }
        for(int type = 0; type < 32; type++) {
            eTile* const t = nextFreeTile();
            createBanner(type, t, board.get(), type);
        }
        fillCity();
        fillBoardLists();
    }

    void fillCity() {
        city->setAtlantean(true);
        city->counts()[3][1] = 4;
        city->counts()[3][0] = 2;
        city->counts()[1][9] = 7;
        city->stopProduction(eResourceType::wheat);
        auto* const handler = new eInvasionHandler(board.get(), 0, world.city(2), nullptr);
        (void)handler;
        city->hostileCharacters().push_back(keepCharacters.front().get());
        city->monsters().push_back(keepCharacters.back().get());
        for(eBuilding* const b : city->houses()) {
            if(auto* const h = dynamic_cast<eSmallHouse*>(b)) {
                auto plague = std::make_shared<ePlague>(board.get(), 0);
                plague->addHouse(h);
                city->plagues().push_back(plague);
                plagueHouse = h;
                break;
            }
        }
        city->populationMilestones()[4] = true;
        auto own = banner(eSoldierBannerType::hoplite);
        city->registerBanner(own);
        auto second = banner(eSoldierBannerType::horseman);
        city->registerBanner(second);
        // An aid of world city 1: its banner serves here and is saved with
        // the city's own.
        auto aid = std::make_shared<eMilitaryAid>();
        aid->city = world.city(1);
        const auto aidBanner = banner(eSoldierBannerType::rockThrower, 1);
        aidBanner->setCurrentCityId(0);
        aidBanner->setReinforcing(true);
        aidBanner->setCount(5);
        aid->banners.push_back(aidBanner);
        city->militaryAid().push_back(aid);
        city->extraInts() = {5, -6};
        city->setConquestPlanned(true);
        city->setConquestDate(eDate(3, 2, -1400));
        city->keyedEvents()[7] = city->rootEvents().back().get();
        city->keyedEvents()[2] = city->rootEvents().front().get();
        city->hippodromes().push_back(std::make_shared<eHippodrome>(0, board.get()));
        // Two entries, as two arrivals of reinforcements from two other
        // cities of the board leave them: the reader resolves the first
        // one's banner and ally after the second was appended.
        const auto servingHere = [this](eCityId owner, eSoldierBannerType type) {
            auto b = banner(type, owner);
            b->setCurrentCityId(0);
            b->setReinforcing(true);
            b->setCount(4);
            board->addBoardCity(owner)->registerBanner(b);
            return b;
        };
        eEnlistedForces forces;
        forces.banners.push_back(servingHere(1, eSoldierBannerType::hoplite));
        forces.allies.push_back(world.city(3));
        city->forcesAbroad().emplace_back(forces, 1);
        eEnlistedForces more;
        more.banners.push_back(servingHere(3, eSoldierBannerType::horseman));
        more.allies.push_back(world.city(1));
        city->forcesAbroad().emplace_back(more, 3);
        city->setArmyCalledOut(true);
        eAIDistrict district;
        eAIBuilding planned;
        planned.type = eBuildingType::commonHouse;
        // A site in the middle of the board: a plan's sites are checked
        // against the board when read.
        const eTile* const site = board->tileAtCell(20, 45);
        planned.rect = {site->x(), site->y(), 2, 2};
        planned.maxCounts[eResourceType::wheat] = 8;
        planned.guides = {{1, 2}, {3, 4}};
        district.addBuilding(planned);
        district.readyConditions.push_back({eDistrictReadyCondition::eType::totalPopulation,
                                            eResourceType::drachmas, 13, 200});
        city->plan().districts().push_back(district);
        city->plan().setCurrentDistrict(0);
        city->plan().addPending(0, planned);
    }

    void fillBoardLists() {
        auto goal = std::make_shared<eEpisodeGoal>();
        goal->type = 2;
        goal->required = 100;
        board->goals().push_back(goal);
        board->earthquakes().push_back(std::make_shared<eGameBoard::eEarthquake>(
            eGameBoard::eEarthquake{tile(30, 80), {tile(30, 81)}, 1}));
        auto wave = std::make_shared<eGameBoard::eTidalWave>();
        wave->steps.push_back({{tile(31, 80), eTerrain::dry, 2}});
        board->tidalWaves().push_back(wave);
        auto lava = std::make_shared<eGameBoard::eLavaFlow>();
        lava->steps.push_back({{tile(32, 80), 3}});
        board->lavaFlows().push_back(lava);
        auto slide = std::make_shared<eGameBoard::eLandSlide>();
        slide->steps.push_back({{tile(33, 80), 1, 4}});
        board->landslides().push_back(slide);
        board->yearlyRequesters()[0] = {world.city(2)};
        for(int type = 0; type < 8; type++) {
            if(auto a = createPlannedAction(type)) board->plannedActions().push_back(std::move(a));
        }
        board->yearlyStatistics()[eResourceType::drachmas] = {900, 100, 40};
    }

    eSmallHouse* plagueHouse = nullptr;

private:
    int mNext = 0;
};

TEST_F(eBoardSaveEverythingTest, RoundTripGivesTheSameBytesAndLinks) {
    ASSERT_NO_FATAL_FAILURE(fill());
    ASSERT_FALSE(HasFailure());
    const eBytes first = writeBoardBytes(*board);
    const eLoadedBoard back = loadBoardBytes(&world, first);
    ASSERT_TRUE(back.board) << back.error;
    EXPECT_EQ(back.left, 0);
    eGameBoard& b = *back.board;
    const eBytes second = writeBoardBytes(b);
    EXPECT_EQ(second.size(), first.size());
    EXPECT_EQ(firstDifference(first, second), first.size());

    EXPECT_EQ(b.buildings().size(), board->buildings().size());
    EXPECT_EQ(b.characters().size(), board->characters().size());
    EXPECT_EQ(b.missiles().size(), board->missiles().size());
    EXPECT_EQ(b.banners().size(), board->banners().size());
    eBoardCity* const c = b.boardCity(0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->rootEvents().size(), city->rootEvents().size());
    EXPECT_TRUE(c->atlantean());
    EXPECT_EQ(c->counts(), city->counts());
    EXPECT_EQ(c->stoppedGoods(), city->stoppedGoods());
    EXPECT_EQ(c->invasionHandlers().size(), 1u);
    EXPECT_EQ(c->hostileCharacters().size(), 1u);
    EXPECT_EQ(c->monsters().size(), 1u);
    // Links back: keyed events, banner lists, plague houses, military aid.
    ASSERT_EQ(c->keyedEvents().size(), 2u);
    EXPECT_EQ(c->keyedEvents()[7], c->rootEvents().back().get());
    EXPECT_EQ(c->keyedEvents()[2], c->rootEvents().front().get());
    ASSERT_EQ(c->banners().size(), 2u);
    EXPECT_EQ(c->ownBanners().size(), 2u);
    ASSERT_EQ(c->militaryAid().size(), 1u);
    EXPECT_EQ(c->militaryAid()[0]->city, world.city(1));
    ASSERT_EQ(c->militaryAid()[0]->banners.size(), 1u);
    const auto& aided = c->militaryAid()[0]->banners[0];
    EXPECT_EQ(aided->type(), eSoldierBannerType::rockThrower);
    EXPECT_EQ(aided->cityId(), 1);
    EXPECT_EQ(aided->currentCityId(), 0);
    EXPECT_EQ(aided->count(), 5);
    EXPECT_TRUE(aided->reinforcing());
    // Once loaded, the aid alone holds its banner.
    EXPECT_EQ(aided.use_count(), 1);
    ASSERT_EQ(c->forcesAbroad().size(), 2u);
    for(size_t i = 0; i < 2; i++) {
        const auto& [abroad, cityId] = c->forcesAbroad()[i];
        EXPECT_EQ(cityId, i == 0 ? 1 : 3);
        ASSERT_EQ(abroad.banners.size(), 1u) << i;
        ASSERT_NE(b.boardCity(cityId), nullptr) << i;
        ASSERT_EQ(b.boardCity(cityId)->banners().size(), 1u) << i;
        EXPECT_EQ(abroad.banners[0], b.boardCity(cityId)->banners()[0]);
        ASSERT_EQ(abroad.allies.size(), 1u) << i;
        EXPECT_EQ(abroad.allies[0], world.city(i == 0 ? 3 : 1));
    }
    EXPECT_EQ(c->hippodromes().size(), 1u);
    ASSERT_EQ(c->plan().districtCount(), 1);
    ASSERT_EQ(c->districtConditions()[0].size(), 1u);
    EXPECT_EQ(c->districtConditions()[0][0].value, 200);
    EXPECT_EQ(c->plan().pending().size(), 1u);
    if(plagueHouse) {
        ASSERT_EQ(c->plagues().size(), 1u);
        ASSERT_EQ(c->plagues()[0]->houses().size(), 1u);
        EXPECT_EQ(c->plagues()[0]->houses()[0]->tileRect().x, plagueHouse->tileRect().x);
    }
    // The vendor stands in its agora's space; the pier and its post know
    // each other.
    int vendors = 0;
    int piers = 0;
    for(eBuilding* const x : b.buildings()) {
        if(auto* const v = dynamic_cast<eVendor*>(x)) {
            ASSERT_TRUE(v->agora());
            EXPECT_EQ(v->agora()->space(1), v);
            vendors++;
        }
        if(auto* const p = dynamic_cast<ePier*>(x)) {
            ASSERT_TRUE(p->tradePost());
            EXPECT_EQ(p->tradePost()->unpackBuilding(), p);
            piers++;
        }
    }
    EXPECT_EQ(vendors, 7);
    EXPECT_GE(piers, 1);
}

// ---- damaged input ----

// The bytes of a small board with a little of everything its lists hold.
eBytes smallSavedBoard(eGameBoard& board, eBoardCity& city) {
    city.counts()[1][2] = 3;
    city.extraInts() = {4};
    auto goal = std::make_shared<eEpisodeGoal>();
    board.goals().push_back(goal);
    board.plannedActions().push_back(createPlannedAction(0));
    board.yearlyStatistics()[eResourceType::wheat] = {3, 2, 1};
    return writeBoardBytes(board);
}

TEST_F(eBoardSaveTest, EveryCutOfASavedBoardFailsCleanly) {
    smallBoard(2, 3);
    const auto b = banner(eSoldierBannerType::hoplite);
    city->registerBanner(b);
    auto e = createGameEvent(0, 1, 0, board.get());
    ASSERT_TRUE(e);
    city->rootEvents().push_back(e);
    const eBytes bytes = smallSavedBoard(*board, *city);
    for(size_t cut = 0; cut < bytes.size(); cut++) {
        const eBytes part(bytes.begin(), bytes.begin() + cut);
        const eLoadedBoard back = loadBoardBytes(&world, part);
        EXPECT_FALSE(back.board) << "cut at " << cut;
        EXPECT_FALSE(back.error.empty()) << "cut at " << cut;
    }
    const eLoadedBoard whole = loadBoardBytes(&world, bytes);
    EXPECT_TRUE(whole.board) << whole.error;
}

// A saved value patched into a board: the load fails naming the field and
// the board that was running plays on.
TEST_F(eBoardSaveTest, ValuesPlayCannotUseFailTheLoadNamingTheField) {
    smallBoard(2, 3);
    board->addBoardCity(1);
    board->updateCityTiles();
    board->yearlyStatistics()[eResourceType::wheat] = {7, 5, 6};
    const eBytes good = writeBoardBytes(*board);
    // Offsets of fields found by writing a second board that differs in
    // the field alone.
    const auto offsetOf = [&](const std::function<void()>& change) {
        change();
        const eBytes changed = writeBoardBytes(*board);
        return firstDifference(good, changed);
    };
    const size_t wageLevel = offsetOf([&] { city->setWageLevel(1); });
    city->setWageLevel(3);
    const size_t taxLevel = offsetOf([&] { city->setTaxLevel(1); });
    city->setTaxLevel(3);
    const size_t taxes = offsetOf([&] { city->setTaxesThisYear(1); });
    city->setTaxesThisYear(0);
    const size_t unrest = offsetOf([&] { city->setArmyUnrest(1); });
    city->setArmyUnrest(0);
    // The statistics: the good, then its highest, this year's and last
    // year's amounts.
    const size_t wheatMaximum = offsetOf([&] {
        board->yearlyStatistics()[eResourceType::wheat].maximum = 8;
    });
    board->yearlyStatistics()[eResourceType::wheat].maximum = 7;
    // Last: the priority map is not left as it was.
    const size_t priority = offsetOf([&] { city->sectors().priority()[2] = 1; });
    city->sectors().priority().erase(2);
    // The header is 126 bytes; the city count, the first id and record
    // follow, then the second city's id.
    const size_t secondId = 126 + 4 + 4 + writeCity(*city).size();
    struct eCase {
        const char* name;
        size_t at;
        int32_t value;
        const char* message;
    };
    const eCase cases[] = {
        {"columns", 0, 0, "board size"},
        {"rows", 4, -3, "board size"},
        {"huge size", 0, 100000, "larger than the input"},
        {"frame counter", 8 + 2 + 8 + 80 + 12, -1, "frame counter"},
        {"day time", 8 + 2 + 8 + 80 + 16, -5, "day time"},
        {"day time past the longest day", 8 + 2 + 8 + 80 + 16, INT32_MAX, "day time"},
        {"taxes this year", taxes, -1, "city taxes this year"},
        {"army unrest above its start", unrest, 3, "city army unrest"},
        {"statistics of no good", wheatMaximum - 4, 0, "yearly statistics of 0"},
        {"statistics of two goods", wheatMaximum - 4, 3, "yearly statistics of 3"},
        {"statistics highest amount", wheatMaximum, -1, "highest amount"},
        {"statistics last year", wheatMaximum + 4, -1, "yearly statistics last year"},
        {"price", 8 + 2 + 8 + 4, -1, "price"},
        {"wage level", wageLevel, 6, "wage level"},
        {"tax level", taxLevel, 7, "tax level"},
        {"priority", priority, 6, "priority"},
        {"city id twice", secondId, 0, "saved twice"},
        {"city naming no city", secondId, 9, "names no city"},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        eBytes bad = good;
        ASSERT_NO_FATAL_FAILURE(patchInt(bad, c.at, c.value));
        const eLoadedBoard back = loadBoardBytes(&world, bad);
        EXPECT_FALSE(back.board);
        EXPECT_NE(back.error.find(c.message), std::string::npos) << back.error;
    }
    // A wage multiplier that is not a number.
    {
        eBytes bad = good;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        std::memcpy(bad.data() + 10, &nan, 8);
        const eLoadedBoard back = loadBoardBytes(&world, bad);
        EXPECT_FALSE(back.board);
        EXPECT_NE(back.error.find("wage multiplier"), std::string::npos) << back.error;
    }
    // The running board was not touched and plays on.
    for(int i = 0; i < 5; i++) {
        board->incStateCounter();
        board->incTime(100);
    }
    EXPECT_EQ(board->boardCity(0), city);
}

// The widest sums a load accepts play on without overflowing: taxes and
// statistics stop at the int's limit, unrest counts down no further.
TEST_F(eBoardSaveTest, TheWidestAcceptedSumsPlayOn) {
    smallBoard(2, 3);
    city->setTaxesThisYear(INT32_MAX);
    city->setArmyUnrest(INT32_MIN);
    board->yearlyStatistics()[eResourceType::drachmas] = {INT32_MAX, INT32_MIN, INT32_MAX};
    const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
    ASSERT_TRUE(back.board) << back.error;
    eBoardCity* const c = back.board->boardCity(0);
    EXPECT_EQ(c->armyUnrest(), INT32_MIN);
    c->addTaxes(5, 1);
    EXPECT_EQ(c->taxesThisYear(), INT32_MAX);
    // Two months: unrest counts down at each.
    for(int i = 0; i < 2 * 31 * eNumbers::day_length_i / 50; i++) {
        back.board->incStateCounter();
        back.board->incTime(50);
    }
    EXPECT_EQ(c->armyUnrest(), INT32_MIN);
}

// The type numbers of the polymorphic lists: the first unknown one stops
// the load.
TEST_F(eBoardSaveTest, UnknownTypesStopTheLoad) {
    board->resize(1, 1);
    const eBytes empty = writeBoardBytes(*board);
    // The lists after the tiles: buildings, characters, missiles, goals,
    // flag, four disasters, requesters, planned actions, statistics, year.
    const size_t buildings = empty.size() - (4 * 4 + 1 + 32 + 4 * 4);
    const size_t planned = empty.size() - 12;
    struct eCase {
        const char* name;
        size_t at;
        std::vector<int32_t> ints;
        const char* message;
    };
    const eCase cases[] = {
        {"building", buildings, {1, 500, 0}, "building type"},
        {"character", buildings + 4, {1, 0}, "unknown character type 0"},
        {"character", buildings + 4, {1, 999}, "unknown character type 999"},
        {"missile", buildings + 8, {1, 99}, "missile type 99"},
        {"planned action", planned, {1, 7}, "7"},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.name);
        eBytes bad(empty.begin(), empty.begin() + c.at);
        for(const int32_t v : c.ints) {
            const size_t at = bad.size();
            bad.resize(at + 4);
            std::memcpy(bad.data() + at, &v, 4);
        }
        bad.insert(bad.end(), empty.begin() + c.at + 4, empty.end());
        bad.resize(bad.size() + 256, 0);
        const eLoadedBoard back = loadBoardBytes(&world, bad);
        EXPECT_FALSE(back.board);
        EXPECT_NE(back.error.find(c.message), std::string::npos) << back.error;
    }
}

// A loaded board ticks: the game view raises the state counter itself.
// Vendors read after their agoras take the empty spaces the agoras made
// when read; the spaces they replaced leave the board's and the city's
// lists together once the fix-ups end, and the lists keep their order.
TEST_F(eBoardSaveTest, VendorsTakeTheirSpacesAndTheReplacedSpacesLeaveEveryList) {
    smallBoard(24, 24);
    for(const int row : {4, 14}) {
        eTile* const corner = tile(8, row);
        ASSERT_TRUE(corner);
        const auto agora = placeTestAgora<eCommonAgora>(*board, corner->x(), corner->y(), 0, 0);
        keep.push_back(agora);
        const auto [fx, fy] = agora->spacePosition(0);
        const auto [ox, oy] = agora->spacePosition(2);
        const auto food = placeTestVendor<eFoodVendor>(*board, fx, fy, eResourceType::food, 0);
        const auto oil = placeTestVendor<eOilVendor>(*board, ox, oy, eResourceType::oliveOil, 0);
        ASSERT_TRUE(food && oil);
        keep.push_back(food);
        keep.push_back(oil);
    }
    const eBytes first = writeBoardBytes(*board);
    const eLoadedBoard back = loadBoardBytes(&world, first);
    ASSERT_TRUE(back.board) << back.error;
    const eBytes second = writeBoardBytes(*back.board);
    EXPECT_EQ(firstDifference(first, second), first.size());
    EXPECT_EQ(first.size(), second.size());

    const auto typesOf = [](const std::vector<eBuilding*>& list) {
        std::vector<eBuildingType> types;
        for(const eBuilding* const b : list) types.push_back(b->type());
        return types;
    };
    EXPECT_EQ(typesOf(back.board->buildings()), typesOf(board->buildings()));
    int spaces = 0;
    for(eBuilding* const b : back.board->buildings()) {
        if(b->type() != eBuildingType::agoraSpace) continue;
        spaces++;
        const auto space = dynamic_cast<eAgoraSpace*>(b);
        ASSERT_TRUE(space && space->agora());
        EXPECT_GE(space->agora()->spaceIndexOf(b), 0);
        for(eTile* const t : b->underTiles()) EXPECT_EQ(t->building().get(), b);
    }
    EXPECT_EQ(spaces, 2);
    eBoardCity* const loaded = back.board->boardCity(0);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(typesOf(loaded->allBuildings()), typesOf(city->allBuildings()));
    for(const eBuilding* const b : back.board->tickedBuildings()) {
        EXPECT_NE(b->type(), eBuildingType::agoraSpace);
    }
    // The workers copy the city with its first task, not during the load.
    EXPECT_FALSE(back.board->threadPool().hasCity(0));
}

TEST_F(eBoardSaveTest, LoadedBoardPlays) {
    smallBoard(10, 10);
    city->registerBanner(banner(eSoldierBannerType::hoplite));
    const eLoadedBoard back = loadBoardBytes(&world, writeBoardBytes(*board));
    ASSERT_TRUE(back.board) << back.error;
    for(int i = 0; i < 20; i++) {
        back.board->incStateCounter();
        back.board->incTime(100);
        back.board->clearPendingDeletes();
    }
    EXPECT_EQ(back.board->stateCounter(), 20);
    EXPECT_GT(back.board->totalTime(), 0);
}

} // namespace
