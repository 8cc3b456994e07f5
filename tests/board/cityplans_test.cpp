/*
 * Checks what a city makes of its buildings, banners and tracks: the plan it rebuilds from
 * standing buildings, whether its current district is ready, when its army leaves or returns, and
 * how hippodrome pieces join into a loop. Tests set up objects by hand, call a city method and
 * read the result back. A building joins the district that is current on the board while it is
 * constructed, so that district is set first and put back to -1 afterwards. City tests share a
 * fixture with three cities; track tests use a long, narrow board where pieces and roads are
 * linked to tiles by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/efishery.h"
#include "buildings/production/eurchinquay.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/einvasionevent.h"
#include "boardtestutil.h"
#include "worldtestutil.h"

namespace {
// Cities 0 and 1 of the human player 1 and city 2 of the computer player 2
// on a 20 x 20 board.
class eCityPlansTest : public ::testing::Test, public eWorldTestBase {
protected:
    // The defaults are loaded here and again in the destructor because eNumbers is global state:
    // values changed elsewhere must not reach these tests, nor leak out of them. World city 3 is
    // used too, as a trade partner and as the city of another player, but it gets no board city
    // here.
    eCityPlansTest() : eWorldTestBase(4, 20) {
        eNumbers::setDefaults();
        world.setActivePlayerId(1);
        city = addCity(0, 1);
        other = addCity(1, 1);
        computer = addCity(2, 2);
        player = board->addBoardPlayer(1);
    }
    ~eCityPlansTest() override { eNumbers::setDefaults(); }

    // A building of the type in city 0, registered in the district.
    std::shared_ptr<eBuilding> planned(eBuildingType type, int district, SDL_Rect rect) {
        // The district has to be current before the constructor runs, and the -1 afterwards keeps
        // later buildings out of it. Callers may drop the returned pointer, so the fixture's list
        // shares ownership and the building still stands when the plan is rebuilt.
        board->setCurrentDistrict(district);
        auto b = makeSelfRef<eBuilding>(board.get(), type, rect.w, rect.h, 0);
        b->setTileRect(rect);
        board->setCurrentDistrict(-1);
        kept.push_back(b);
        return b;
    }

    // The banner starts in its own city, with home city and current city the same, and is
    // registered by hand so that the city's army calls can find it.
    std::shared_ptr<eSoldierBanner> plansBanner(eCityId id, int count) {
        auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
        b->setCityId(id);
        b->setCurrentCityId(id);
        b->setCount(count);
        board->boardCity(id)->registerBanner(b);
        return b;
    }

    eBoardCity* city = nullptr;
    eBoardCity* other = nullptr;
    eBoardCity* computer = nullptr;
    eBoardPlayer* player = nullptr;
    std::vector<std::shared_ptr<eBuilding>> kept;
};
}

// Sets up one building for each way a record can be kept, skipped or extended, then rebuilds the
// plan once and compares it district by district.
TEST_F(eCityPlansTest, ThePlanRecordsWhatStandsDistrictByDistrict) {
    eDistrictReadyCondition condition;
    condition.type = eDistrictReadyCondition::eType::totalPopulation;
    condition.value = 300;
    // Conditions are stored with the city, apart from the plan, so they survive a rebuild.
    // District 2 has no buildings at all and is in the new plan with these conditions alone.
    city->districtConditions()[2] = {condition};
    planned(eBuildingType::wheatFarm, 0, {1, 2, 3, 3});
    // Made by the buildings they belong to: never recorded.
    for(const int t : {38, 41, 42, 48, 62, 69, 110, 114, 124}) {
        planned(static_cast<eBuildingType>(t), 0, {0, 0, 1, 1});
    }
    // A placeholder leaves no record, yet as the sole building of district 3 it still stretches
    // the plan to that district. This is why four districts are expected although the last one
    // with a record is district 1.
    planned(eBuildingType::placeholder, 3, {0, 0, 1, 1});
    // A building in district -1 belongs to no district, so it must not turn up in any list.
    planned(eBuildingType::timberMill, -1, {0, 0, 2, 2});
    board->setCurrentDistrict(1);
    // The post is owned by city 0 but trades with world city 3. Its record carries the partner, so
    // cityId reads 3 below, and the last argument comes back as tradePostKind.
    auto post = makeSelfRef<eTradePost>(board.get(), world.city(3).get(), 0, 1);
    post->setTileRect({5, 5, 4, 4});
    post->setGetMask(0x4);
    auto sanctuary = createSanctuary(static_cast<eBuildingType>(98), 3, 3, board.get(), 0);
    sanctuary->setTileRect({10, 2, 3, 3});
    sanctuary->setRotated(true);
    board->setCurrentDistrict(-1);
    // A pending entry and a current district are left behind on purpose: the rebuild has to drop
    // both, leaving the pending list empty and the current district at -1.
    city->plan().addPending(0, {});
    city->plan().setCurrentDistrict(2);

    city->rebuildPlanFromBuildings();
    const auto& plan = city->plan();
    EXPECT_EQ(plan.cityId(), 0);
    EXPECT_EQ(plan.currentDistrict(), -1);
    EXPECT_TRUE(city->plan().pending().empty());
    // Districts 2 and 3 stay, 2 with its conditions, both without
    // buildings.
    ASSERT_EQ(plan.districtCount(), 4);
    ASSERT_EQ(plan.districts()[0].buildings.size(), 1u);
    const auto& farm = plan.districts()[0].buildings[0];
    EXPECT_EQ(farm.type, eBuildingType::wheatFarm);
    EXPECT_EQ(farm.rect.x, 1);
    EXPECT_EQ(farm.rect.h, 3);
    // Records follow the order in which the buildings were made: the trade post first, the
    // sanctuary second.
    ASSERT_EQ(plan.districts()[1].buildings.size(), 2u);
    const auto& p = plan.districts()[1].buildings[0];
    EXPECT_EQ(p.type, static_cast<eBuildingType>(37));
    EXPECT_EQ(p.getMask, 0x4);
    EXPECT_EQ(p.cityId, 3);
    EXPECT_EQ(p.tradePostKind, 1);
    EXPECT_EQ(p.otherRect.x, 5);
    EXPECT_EQ(plan.districts()[1].buildings[1].parameter, 3);
    EXPECT_TRUE(plan.districts()[2].buildings.empty());
    ASSERT_EQ(plan.districts()[2].readyConditions.size(), 1u);
    EXPECT_EQ(plan.districts()[2].readyConditions[0].value, 300);
    EXPECT_TRUE(plan.districts()[3].buildings.empty());
}

// Three buildings stand in the district but two records come out, because the enclosure is folded
// into the record of its ranch instead of getting its own.
TEST_F(eCityPlansTest, AHorseRanchRecordsItsEnclosure) {
    board->setCurrentDistrict(0);
    const auto ranch = makeSelfRef<eHorseRanch>(board.get(), 0);
    ranch->setTileRect({2, 3, 3, 3});
    const auto enclosure = makeSelfRef<eHorseRanchEnclosure>(board.get(), 0);
    enclosure->setTileRect({5, 3, 4, 4});
    // This link is what the rebuild follows to fill otherRect with the enclosure's rectangle. The
    // second ranch never gets one, so its otherRect keeps a width of 0.
    ranch->setEnclosure(enclosure.get());
    const auto lone = makeSelfRef<eHorseRanch>(board.get(), 0);
    lone->setTileRect({10, 10, 3, 3});
    board->setCurrentDistrict(-1);
    city->rebuildPlanFromBuildings();
    const auto& built = city->plan().districts().at(0).buildings;
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[0].type, eBuildingType::horseRanch);
    EXPECT_EQ(built[0].rect.x, 2);
    EXPECT_EQ(built[0].otherRect.x, 5);
    EXPECT_EQ(built[0].otherRect.y, 3);
    EXPECT_EQ(built[0].otherRect.w, 4);
    EXPECT_EQ(built[0].otherRect.h, 4);
    EXPECT_EQ(built[1].otherRect.w, 0);
}

TEST_F(eCityPlansTest, QuaysRecordTheSideFacingTheWater) {
    board->setCurrentDistrict(0);
    // The second constructor argument is the side, 2 here and 3 for the quay. It has to come back
    // as the record's parameter, while a building without a side records 0.
    const auto fishery = makeSelfRef<eFishery>(board.get(), 2, 0);
    const auto quay = makeSelfRef<eUrchinQuay>(board.get(), 3, 0);
    const auto plain = makeSelfRef<eBuilding>(board.get(), eBuildingType::timberMill, 2, 2, 0);
    fishery->setTileRect({2, 2, 2, 2});
    quay->setTileRect({5, 2, 2, 2});
    plain->setTileRect({8, 2, 2, 2});
    board->setCurrentDistrict(-1);
    city->rebuildPlanFromBuildings();
    ASSERT_EQ(city->plan().districtCount(), 1);
    const auto& records = city->plan().districts()[0].buildings;
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].type, eBuildingType::fishery);
    EXPECT_EQ(records[0].parameter, 2);
    EXPECT_EQ(records[1].type, eBuildingType::urchinQuay);
    EXPECT_EQ(records[1].parameter, 3);
    EXPECT_EQ(records[2].parameter, 0);
}

// Each kind of condition is met when the amount equals the wanted value and fails at one more, so
// the rows come in pairs such as 10 and 11. Different stocks in two districts tell a district
// count from a city total.
TEST_F(eCityPlansTest, ReadinessOfEveryConditionType) {
    using eType = eDistrictReadyCondition::eType;
    auto& districts = city->plan().districts();
    districts.resize(2);
    board->setCurrentDistrict(1);
    auto store = makeSelfRef<eStorageBuilding>(board.get(), eBuildingType::granary, 4, 4, 0,
                                               0xfffff, 0, 8);
    auto house = makeSelfRef<eSmallHouse>(board.get(), 0);
    board->setCurrentDistrict(0);
    auto otherStore = makeSelfRef<eStorageBuilding>(board.get(), eBuildingType::granary, 4, 4,
                                                    0, 0xfffff, 0, 8);
    auto otherHouse = makeSelfRef<eSmallHouse>(board.get(), 0);
    board->setCurrentDistrict(-1);
    // District 1 holds 10 wheat and 5 people, district 0 holds 20 wheat and 7 people. A district
    // count for district 1 must therefore see 10 and 5, a total 30 and 12.
    store->add(eResourceType::wheat, 10);
    otherStore->add(eResourceType::wheat, 20);
    house->setPeople(5);
    otherHouse->setPeople(7);
    // Drachmas are not looked up in a store: a district condition on them compares with the
    // player's treasury, so 900 passes and 901 does not.
    player->setTreasury(900);

    struct eCase {
        eType type;
        eResourceType resource;
        int value;
        bool ready;
    };
    const eCase cases[] = {
        {eType::districtResourceCount, eResourceType::wheat, 10, true},
        {eType::districtResourceCount, eResourceType::wheat, 11, false},
        {eType::districtResourceCount, eResourceType::drachmas, 900, true},
        {eType::districtResourceCount, eResourceType::drachmas, 901, false},
        {eType::totalResourceCount, eResourceType::wheat, 30, true},
        {eType::totalResourceCount, eResourceType::wheat, 31, false},
        {eType::districtPopulation, eResourceType::drachmas, 5, true},
        {eType::districtPopulation, eResourceType::drachmas, 6, false},
        {eType::totalPopulation, eResourceType::drachmas, 12, true},
        {eType::totalPopulation, eResourceType::drachmas, 13, false},
        // Type 5 names no condition: ignored.
        {static_cast<eType>(5), eResourceType::drachmas, 1000000, true},
    };
    // Readiness is judged by the conditions of the current district, so the loop below writes its
    // condition to that same entry.
    city->plan().setCurrentDistrict(1);
    for(const auto& c : cases) {
        eDistrictReadyCondition condition;
        condition.type = c.type;
        condition.resource = c.resource;
        condition.value = c.value;
        // The whole list is replaced in each round. Adding to it instead would let an unmet
        // condition of an earlier row decide the later ones.
        districts[1].readyConditions = {condition};
        EXPECT_EQ(city->currentDistrictReady(), c.ready)
            << static_cast<int>(c.type) << " " << c.value;
    }
    // A sanctuary that is missing or not complete is not ready.
    eDistrictReadyCondition sanctuaryCondition;
    sanctuaryCondition.type = eType::sanctuaryReady;
    // Sanctuary types are numbered from 96 in these tests, so id 2 goes with the type 98 created
    // below.
    sanctuaryCondition.id = 2;
    districts[1].readyConditions = {sanctuaryCondition};
    EXPECT_FALSE(city->currentDistrictReady());
    auto ares = createSanctuary(static_cast<eBuildingType>(98), 3, 3, board.get(), 0);
    // The sanctuary now exists but has not been built up, which must count the same as having
    // none.
    EXPECT_FALSE(city->currentDistrictReady());
    // Before the first district every condition holds.
    city->plan().setCurrentDistrict(-1);
    // The unmet sanctuary condition is still in district 1, but with -1 as the current district it
    // is not consulted.
    EXPECT_TRUE(city->currentDistrictReady());
    house->setPeople(0);
    otherHouse->setPeople(0);
}

TEST_F(eCityPlansTest, TheArmyRoutineAimsAtTheFirstThreat) {
    const auto home = plansBanner(2, 8);
    const auto away = plansBanner(2, 8);
    // A banner abroad is out of the routine's reach: it must still be abroad after the banner at
    // home has been called out.
    away->setAbroad(true);
    away->setHome(false);

    // No threat: the banners stay home.
    computer->setArmyCalledOut(true);
    computer->armyRoutine();
    EXPECT_FALSE(computer->armyCalledOut());
    EXPECT_TRUE(home->isHome());

    // An invasion that lands within 120 days.
    auto invasion = makeSelfRef<eInvasionEvent>(2, 0, board.get());
    // The routine needs three things to see this threat: a landing tile, a date close enough, here
    // 100 days ahead against a limit of 120, and an entry in the board's list.
    invasion->setLandingTile(board->tileAtCell(3, 3));
    eDate soon = board->date();
    soon.addDays(100);
    invasion->setDate(soon);
    invasion->addToBoardList();
    computer->armyRoutine();
    EXPECT_TRUE(computer->armyCalledOut());
    EXPECT_FALSE(home->isHome());
    EXPECT_TRUE(away->isAbroad());

    // Sent home again once it is gone.
    invasion->removeFromBoardList();
    computer->armyRoutine();
    EXPECT_FALSE(computer->armyCalledOut());
    EXPECT_TRUE(home->isHome());

    // An invasion under way comes first.
    {
        // The event is off the list by now, so the handler alone causes the call. It lives in its
        // own block and is destroyed at the closing brace, before the fixture goes.
        eInvasionHandler handler(board.get(), 2, nullptr, nullptr);
        handler.setLandingTile(board->tileAtCell(4, 4));
        computer->armyRoutine();
        EXPECT_TRUE(computer->armyCalledOut());
        EXPECT_FALSE(home->isHome());
    }
}

// City 0 holds the list of forces, but the banner belongs to city 1, and the return event has to
// appear there.
TEST_F(eCityPlansTest, ForcesAbroadComeHomeOnce) {
    const auto b1 = plansBanner(1, 8);
    eEnlistedForces empty;
    eEnlistedForces forces;
    forces.banners.push_back(b1);
    eEnlistedForces lost;
    // The third entry names the same banner again. Three entries must still give a single return
    // event.
    lost.banners.push_back(b1);
    // An entry without banners first: the entries after it still come home.
    city->forcesAbroad() = {{empty, 0}, {forces, 1}, {lost, 3}};
    // The date is fixed so that the arrival can be computed: the event is due 50 days after the
    // recall.
    board->setDate(eDate(20, 4, -1000));
    city->recallForcesAbroad();
    // Emptying the list is what makes a second recall harmless: with no entry left, no further
    // event is made.
    EXPECT_TRUE(city->forcesAbroad().empty());
    EXPECT_TRUE(city->rootEvents().empty());
    ASSERT_EQ(other->rootEvents().size(), 1u);
    const auto e = dynamic_cast<eArmyReturnEvent*>(other->rootEvents()[0].get());
    ASSERT_NE(e, nullptr);
    eDate due(20, 4, -1000);
    due.addDays(50);
    EXPECT_EQ(e->date(), due);
    // The period is a single value, 50 to 50, and the event runs once, so nothing about the
    // arrival is left to chance.
    EXPECT_EQ(e->periodMin(), 50);
    EXPECT_EQ(e->periodMax(), 50);
    EXPECT_EQ(e->repeats(), 1);
    EXPECT_EQ(e->forces().banners, forces.banners);
    EXPECT_EQ(e->worldCity(), world.city(1));
    // Called again, nothing comes twice.
    city->recallForcesAbroad();
    EXPECT_EQ(other->rootEvents().size(), 1u);
}

TEST_F(eCityPlansTest, BannersGoHome) {
    const auto out = plansBanner(0, 8);
    const auto atHome = plansBanner(0, 8);
    // One banner is out and one at home. The assertion after this call makes sure there is a
    // change to undo; the banner already at home must pass through the same call unchanged.
    out->callOut();
    ASSERT_FALSE(out->isHome());
    city->sendBannersHome();
    EXPECT_TRUE(out->isHome());
    EXPECT_TRUE(atHome->isHome());
    EXPECT_FALSE(atHome->isAbroad());
}

TEST_F(eCityPlansTest, RemovingPopulationEmptiesHousesInTurn) {
    auto a = makeSelfRef<eSmallHouse>(board.get(), 0);
    auto b = makeSelfRef<eSmallHouse>(board.get(), 0);
    // The farm is no house. It stands among them so that the search for residents has to pass over
    // it.
    auto farm = planned(eBuildingType::wheatFarm, 0, {0, 0, 1, 1});
    a->setPeople(4);
    b->setPeople(3);
    city->removePopulation(0);
    EXPECT_EQ(city->population(), 7);
    // 10 asked, 7 there: both empty, 3 short.
    city->removePopulation(10);
    EXPECT_EQ(a->people(), 0);
    EXPECT_EQ(b->people(), 0);
    EXPECT_EQ(city->population(), 0);

    // 5 of 7 must go. Taking from the first house until it is empty gives 0 and 2, or 2 and 0 if
    // the other house comes first, so the test fixes the sum and one empty house but not the
    // order.
    a->setPeople(4);
    b->setPeople(3);
    city->removePopulation(5);
    EXPECT_EQ(city->population(), 2);
    EXPECT_TRUE(a->people() == 0 || b->people() == 0);
    a->setPeople(0);
    b->setPeople(0);
}

TEST_F(eCityPlansTest, FriendlyGodsKeepBuiltSanctuaries) {
    // The sanctuary of god 3 has type 96 + 3 = 99. Marked as built it has state 2, and the visit
    // must not lower it to 1, the state god 4 gets for type 100.
    city->available().setBuilt(static_cast<eBuildingType>(96 + 3));
    // The -1 names no god and must do no harm. The whole list gives one root event, not one for
    // each god.
    city->addFriendlyGodVisits({3, 4, -1});
    EXPECT_EQ(*city->available().stateOf(static_cast<eBuildingType>(99)), 2);
    EXPECT_EQ(*city->available().stateOf(static_cast<eBuildingType>(100)), 1);
    ASSERT_EQ(city->rootEvents().size(), 1u);
    EXPECT_EQ(city->rootEvents()[0]->type(), 0);
}

// Covers who counts as an enemy. In the table, team -2 is hostile to the others but not to itself,
// -1 is hostile to -2 alone, and ordinary teams are hostile when they differ.
TEST_F(eCityPlansTest, DefendersSeeOnlyHostileTeams) {
    world.setPlayerTeam(1, 3);
    world.setCityPlayer(3, 5);
    world.setPlayerTeam(5, 5);
    world.setPlayerTeam(2, 5);
    eTile* const t = board->tileAtCell(6, 6);
    board->assignAllTilesToCity(0);
    const auto walker = makeSelfRef<eTestCharacter>(board.get());
    walker->changeTile(t);
    struct eCase {
        // This column is a team while the next one is a city, so the row {3, 3, true} is no
        // contradiction: team 3 looks for a walker of city 3, whose team is 5.
        int searcher;
        eCityId walkerCity; // its team: -1, -2, 3 (city 0) or 5 (city 3)
        bool enemy;
    };
    const eCase cases[] = {
        {-2, 3, true}, {5, -2, true}, {-1, -2, true}, {-2, -2, false},
        {-1, 3, false}, {5, -1, false}, {-1, -1, false},
        {3, 3, true}, {5, 0, true}, {5, 3, false},
    };
    for(const auto& c : cases) {
        walker->setCityId(c.walkerCity);
        bool found = false;
        int fx = 0;
        int fy = 0;
        // The search is centred one tile to the side, at x - 1, so a ring of radius 1 passes over
        // the walker's tile. The callback writes its hit through the three references, which is
        // why they are declared afresh for each case.
        const auto search = defenderEnemySearch(board.get(), t->x() - 1, t->y(), 0, c.searcher,
                                                found, fx, fy);
        const bool hit = iterateSquareRing(1, search);
        EXPECT_EQ(hit, c.enemy) << c.searcher << " " << c.walkerCity;
        EXPECT_EQ(found, c.enemy);
        if(c.enemy) {
            EXPECT_EQ(fx, t->x());
            EXPECT_EQ(fy, t->y());
        }
    }
    // Only tiles of the city count.
    t->setCityId(1);
    // A walker of city -2 would be an enemy here. The search still fails, because the tile now
    // belongs to city 1 and the search is for city 0.
    walker->setCityId(-2);
    bool found = false;
    int fx = 0;
    int fy = 0;
    EXPECT_FALSE(iterateSquareRing(1, defenderEnemySearch(board.get(), t->x() - 1, t->y(), 0,
                                                          3, found, fx, fy)));
    walker->changeTile(nullptr);
}

namespace {
// A board of 8 columns and 820 rows for long tracks: a staircase of pieces
// going +x, +y in turn from (4, 0), closed by a road after the last piece
// that crosses the first one.
class eHippodromeTest : public ::testing::Test {
protected:
    eHippodromeTest() {
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setCityPlayer(0, 1);
        world.setActivePlayerId(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        // The size follows from the longest staircase: 199 pieces take 99 steps of 4 in x and 99
        // in y, ending at (400, 396). The corners stay near the diagonal, with x - y at 4 or 8, so
        // few columns are enough.
        board->resize(8, 820);
        city = board->addBoardCity(0);
    }
    // Roads go first because they refer to pieces by plain pointer, then the pieces, and last the
    // board they were all created with.
    ~eHippodromeTest() override {
        roads.clear();
        pieces.clear();
        board.reset();
    }

    // Stands in for normal placement. Tile and building are linked in both directions, since
    // neighbours are found through the tiles and the tests later clear a building by walking its
    // tile list. The centre tile is simply the corner at (x, y).
    template <typename T>
    std::shared_ptr<T> trackPut(const std::shared_ptr<T>& b, int x, int y) {
        b->setTileRect({x, y, b->width(), b->height()});
        b->setCentreTile(tileAtXY(board.get(), x, y));
        for(int i = 0; i < b->width(); i++) {
            for(int j = 0; j < b->height(); j++) {
                eTile* const t = tileAtXY(board.get(), x + i, y + j);
                // A fatal assertion is not possible in a function that returns a value, so a
                // missing tile is reported here and then skipped.
                EXPECT_NE(t, nullptr);
                if(!t) continue;
                t->setBuilding(b);
                b->addUnderTile(t);
            }
        }
        return b;
    }

    std::shared_ptr<eHippodromePiece> piece(int kind, int x, int y) {
        auto p = trackPut(makeSelfRef<eHippodromePiece>(board.get(), 0), x, y);
        p->setKind(kind);
        pieces.push_back(p);
        return p;
    }

    // The staircase of n pieces; closed when close is set.
    void staircase(int n, bool close) {
        piece(0, 4, 0);
        int x = 4;
        int y = 0;
        for(int i = 1; i < n; i++) {
            // Odd steps go along x and even ones along y. Four pieces lie at (4, 0), (8, 0), (8,
            // 4) and (12, 4).
            if(i % 2 == 1) x += 4;
            else y += 4;
            piece(i % 2 == 1 ? 1 : 5, x, y);
        }
        if(!close) return;
        auto road = trackPut(makeSelfRef<eRoad>(board.get(), 0), x + 4, y);
        // The last piece is nowhere near the first. The crossing on this road is what leads the
        // walk from the end back to the start.
        road->setCrossedPiece(pieces.front().get());
        roads.push_back(road);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eHippodromePiece>> pieces;
    std::vector<std::shared_ptr<eRoad>> roads;
};
}

TEST_F(eHippodromeTest, FourPiecesInASquareCloseTheLoop) {
    // The corners are placed in the order the track runs, so the index in the fixture's list is
    // also the index expected in the track.
    piece(7, 8, 0);
    piece(1, 12, 0);
    piece(3, 12, 4);
    piece(5, 8, 4);
    city->rebuildHippodromes();
    ASSERT_EQ(city->hippodromes().size(), 1u);
    const auto track = city->hippodromes()[0];
    ASSERT_EQ(track->pieceCount(), 4);
    for(int i = 0; i < 4; i++) {
        EXPECT_EQ(track->pieces()[i].piece, pieces[i].get()) << i;
        EXPECT_EQ(pieces[i]->index(), i);
        EXPECT_EQ(pieces[i]->hippodrome(), track.get());
    }
    // The side towards the next piece: larger x, larger y, smaller x,
    // smaller y.
    EXPECT_EQ(track->pieces()[0].direction, 1);
    EXPECT_EQ(track->pieces()[1].direction, 2);
    EXPECT_EQ(track->pieces()[2].direction, 3);
    EXPECT_EQ(track->pieces()[3].direction, 0);
    EXPECT_EQ(track->finishIndex(), 3);
    EXPECT_TRUE(track->isComplete());
    // A complete track without horses does not work and counts as 0. With the 4 horses it needs
    // the result is its length in pieces, which here happens to be 4 as well.
    EXPECT_EQ(city->longestWorkingHippodrome(), 0);
    track->setHorses(4);
    EXPECT_EQ(city->longestWorkingHippodrome(), 4);

    // A piece taken away stops the race at once; the city then makes an
    // open track of the rest, which does not count.
    for(eTile* const t : std::vector<eTile*>(pieces[3]->tiles())) t->setBuilding(nullptr);
    pieces.pop_back();
    // No rebuild is called after the removal. The old track, still held here, has lost its pieces,
    // and the city already lists a different one made of the three that remain.
    EXPECT_EQ(track->pieceCount(), 0);
    ASSERT_EQ(city->hippodromes().size(), 1u);
    EXPECT_NE(city->hippodromes()[0], track);
    EXPECT_EQ(city->hippodromes()[0]->pieceCount(), 3);
    EXPECT_FALSE(city->hippodromes()[0]->isComplete());
    EXPECT_EQ(city->longestWorkingHippodrome(), 0);
}

TEST_F(eHippodromeTest, HorsesNeededByTrackLength) {
    struct eCase {
        int pieces;
        bool complete;
        int horses;
    };
    // The rows sit on both sides of each limit: 4 to 22 pieces need 4 horses, 23 to 58 need 8, 59
    // to 198 need 12, and from 199 on it is 24. Three pieces are too few even when closed.
    const eCase cases[] = {{3, false, 0}, {4, true, 4}, {22, true, 4}, {23, true, 8},
                           {58, true, 8}, {59, true, 12}, {198, true, 12}, {199, true, 24}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.pieces);
        // Each case starts again at (4, 0), so what the last one left must be gone first: its
        // roads and pieces, the board's pending deletes and the city's tracks.
        roads.clear();
        pieces.clear();
        board->clearPendingDeletes();
        city->hippodromes().clear();
        staircase(c.pieces, true);
        city->rebuildHippodromes();
        ASSERT_EQ(city->hippodromes().size(), 1u);
        const auto track = city->hippodromes()[0];
        EXPECT_EQ(track->pieceCount(), c.pieces);
        EXPECT_EQ(track->isComplete(), c.complete);
        EXPECT_EQ(track->horsesNeeded(), c.horses);
        track->setHorses(c.horses);
        EXPECT_EQ(city->longestWorkingHippodrome(), c.complete ? c.pieces : 0);
        for(const auto& r : roads) {
            // The tile list is copied because clearing a tile's building may change the list being
            // walked.
            for(eTile* const t : std::vector<eTile*>(r->tiles())) t->setBuilding(nullptr);
        }
        for(const auto& p : pieces) {
            for(eTile* const t : std::vector<eTile*>(p->tiles())) t->setBuilding(nullptr);
        }
    }
}

TEST_F(eHippodromeTest, AWalkRoundACircleWithoutTheStartEnds) {
    // A closed square and a piece whose road leads into it: a walk from
    // that piece enters the square and would go round it for ever.
    piece(7, 8, 0);
    piece(1, 12, 0);
    piece(3, 12, 4);
    piece(5, 8, 4);
    const auto tail = piece(0, 16, 8);
    auto road = trackPut(makeSelfRef<eRoad>(board.get(), 0), 15, 8);
    road->setCrossedPiece(pieces.front().get());
    roads.push_back(road);
    // The track is built directly and not through the city, so that the test decides at which
    // piece the walk begins.
    auto track = std::make_shared<eHippodrome>(0, board.get());
    track->buildLoop(tail.get());
    // The walk takes the tail and the four corners, then meets a corner it already has and stops.
    // It never returned to the tail, so the track is not complete.
    EXPECT_EQ(track->pieceCount(), 5);
    EXPECT_FALSE(track->isComplete());
}

TEST_F(eCityPlansTest, NoDistrictBeyondTheLastCostsNothing) {
    auto& plan = city->plan();
    int extra = -5;
    // An empty plan has no next district, not even district 0.
    EXPECT_EQ(city->nextDistrictCost(&extra), 0);
    // With two districts and district 1 current, the next would be 2, which does not exist. With
    // -2 the next would be -1, which is no district either.
    plan.districts().resize(2);
    plan.setCurrentDistrict(1);
    EXPECT_EQ(city->nextDistrictCost(&extra), 0);
    plan.setCurrentDistrict(-2);
    EXPECT_EQ(city->nextDistrictCost(&extra), 0);
    // None of these calls may leave a cost in the cache, which still reads -1.
    EXPECT_EQ(city->nextDistrictCostCache(), -1);
}
