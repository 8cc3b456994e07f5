/*
 * Checks the cities and players of a game board and the share-out of workers, against a small
 * world that the fixtures take from eWorldTestBase. A test adds its city first, then buildings
 * held by shared pointers: creating one enters it in the city's lists, counters and job totals,
 * and resetting the pointer takes it out again, so tests compare the city before and after. Tile
 * lists are caches that are rebuilt after a change flag is raised. Ownership lives in the world
 * board, and the game board answers player and team look-ups through it. Negative ids stand for
 * neutral sides, not for real cities or players.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/etile.h"
#include "buildings/eemployingbuilding.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"
#include "worldtestutil.h"

namespace {
bool contains(const std::vector<eBuilding*>& list, const eBuilding* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

class eBoardCityTest : public ::testing::Test, public eWorldTestBase {};
}

TEST_F(eBoardCityTest, NewCityHoldsTheTableDefaults) {
    eBoardCity* const c = addCity(1, 0);
    EXPECT_EQ(c->id(), 1);
    EXPECT_EQ(c->board(), board.get());
    EXPECT_EQ(c->initialValue(), 5000);
    EXPECT_FALSE(c->atlantean());
    EXPECT_FALSE(c->armyCalledOut());
    EXPECT_EQ(c->currentDistrict(), -1);
    EXPECT_EQ(c->plan().cityId(), 1);
    EXPECT_EQ(c->plan().currentDistrict(), -1);
    EXPECT_EQ(c->nextDistrictCostCache(), -1);
    EXPECT_EQ(c->sanctuaryExtraCost(), -1);
    EXPECT_EQ(c->wageLevel(), 3);
    EXPECT_EQ(c->taxLevel(), 3);
    EXPECT_EQ(c->status(), 1);
    EXPECT_EQ(c->sanctuaryLimit(), 16);
    ASSERT_EQ(c->stock().size(), 20u);
    for(int i = 0; i < 20; i++) {
        // Each good is one bit: entry 0 has type 1 and entry 19 has type 524288. All twenty
        // together make 0xfffff, the mask that acceptedGoods() starts with, so a new city accepts
        // each good it stocks.
        EXPECT_EQ(c->stock()[i].type, 1 << i);
        EXPECT_EQ(c->stock()[i].count, 0);
    }
    EXPECT_EQ(c->goodsInTransit().size(), 20u);
    EXPECT_TRUE(c->towersManned());
    // The resource and forest flags start raised, so the first read of those lists builds them
    // without any announcement. The animal flag starts lowered and goes up when the first animal
    // building registers.
    EXPECT_TRUE(c->resourceTilesChanged());
    EXPECT_TRUE(c->forestTilesChanged());
    EXPECT_FALSE(c->animalBuildingsChanged());
    EXPECT_EQ(c->staffingTimer(), 100000);
    EXPECT_TRUE(c->populationChanged());
    EXPECT_EQ(c->acceptedGoods(), 0xfffff);
    EXPECT_EQ(c->recountTimer(), 999999);
    EXPECT_EQ(c->statsTimer(), 10000);
    EXPECT_EQ(c->workforce().jobs(), 0);
    for(int s = 0; s < 8; s++) EXPECT_EQ(c->sectors().priority().at(s), 3);
    for(const bool m : c->populationMilestones()) EXPECT_FALSE(m);
    EXPECT_FALSE(c->available().isAvailable(eBuildingType::eliteHousing));
    // The record points back at its own city, so a city that was copied or moved would leave this
    // pointer at the old object.
    EXPECT_EQ(c->foodRecord().city, c);
}

TEST_F(eBoardCityTest, RegistrationSortsBuildingsByType) {
    eBoardCity* const c = addCity(0, 0);
    struct eCase {
        eBuildingType type;
        // False does not mean unregistered: a road still appears in allBuildings() and still moves
        // the change counter, but buildings() leaves it out.
        bool real;        // in buildings()
        // Pointer to the city's accessor for the list that should hold this type. Null means that
        // the case checks no special list; it does not claim that the type is in none.
        const std::vector<eBuilding*>& (eBoardCity::*list)() const;
    };
    const eCase cases[] = {
        {eBuildingType::road, false, nullptr},
        {eBuildingType::commonHouse, true, &eBoardCity::houses},
        {eBuildingType::eliteHousing, true, &eBoardCity::houses},
        {eBuildingType::goat, true, &eBoardCity::animalBuildings},
        {eBuildingType::vine, true, &eBoardCity::resourceBuildings},
        {eBuildingType::wheatFarm, true, &eBoardCity::producers},
        {eBuildingType::tradePost, true, &eBoardCity::producers},
        {eBuildingType::timberMill, true, &eBoardCity::producers},
        {eBuildingType::mint, true, nullptr},
        {eBuildingType::horseRanchEnclosure, true, &eBoardCity::producers},
        {eBuildingType::blackMarbleWorkshop, true, &eBoardCity::producers},
        {eBuildingType::hedgeMaze, false, &eBoardCity::decorations},
        {eBuildingType::spring, false, &eBoardCity::decorations},
        {eBuildingType::commemorative, false, &eBoardCity::commemoratives},
        {eBuildingType::godMonument, false, &eBoardCity::commemoratives},
        {eBuildingType::temple, true, &eBoardCity::templeParts},
        {eBuildingType::templeTile, false, &eBoardCity::templeParts},
        {static_cast<eBuildingType>(185), true, &eBoardCity::templeParts},
        {eBuildingType::wall, false, nullptr},
        {eBuildingType::gatehouse, false, nullptr},
        {eBuildingType::agoraSpace, false, nullptr},
        {eBuildingType::palaceTile, false, nullptr},
        {eBuildingType::bridge, false, nullptr},
        {eBuildingType::park, false, nullptr},
        {eBuildingType::godMonumentTile, false, nullptr},
        {eBuildingType::ruins, false, nullptr},
        {eBuildingType::placeholder, false, nullptr},
        {eBuildingType::palace, true, nullptr},
        {eBuildingType::sanctuaryAres, true, nullptr},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        // Taken anew for each case, since the counter is not reset between cases: one case adds 2,
        // one for the arrival and one for the departure.
        const int changes = c->buildingChanges();
        auto b = addBuilding(k.type, 0);
        EXPECT_EQ(c->buildingChanges(), changes + 1);
        EXPECT_TRUE(contains(c->allBuildings(), b.get()));
        EXPECT_EQ(contains(c->buildings(), b.get()), k.real);
        if(k.list) {
            EXPECT_TRUE(contains((c->*k.list)(), b.get()));
        }
        // The test holds the last owner, so this destroys the building. The city's lists keep raw
        // pointers, so the building must leave each of them now or they would dangle. The checks
        // for empty lists also prove that the next case starts from a city without buildings.
        b.reset();
        EXPECT_EQ(c->buildingChanges(), changes + 2);
        EXPECT_TRUE(c->allBuildings().empty());
        EXPECT_TRUE(c->buildings().empty());
        if(k.list) {
            EXPECT_TRUE((c->*k.list)().empty());
        }
    }
}

TEST_F(eBoardCityTest, RoadsRaiseTheRoadCounterBothWays) {
    eBoardCity* const c = addCity(0, 0);
    auto road = addBuilding(eBuildingType::road, 0);
    EXPECT_EQ(c->roadChanges(), 1);
    auto house = addBuilding(eBuildingType::commonHouse, 0);
    // Still 1: the house moves the general building counter but not the road counter, so whatever
    // watches roads is not woken by houses.
    EXPECT_EQ(c->roadChanges(), 1);
    road.reset();
    EXPECT_EQ(c->roadChanges(), 2);
}

TEST_F(eBoardCityTest, AnimalBuildingsMarkThePastureCache) {
    eBoardCity* const c = addCity(0, 0);
    board->assignAllTilesToCity(0);
    auto pen = addBuilding(eBuildingType::sheep, 0);
    pen->setCentreTile(board->tileAtCell(2, 2));
    EXPECT_TRUE(c->animalBuildingsChanged());
    // Reading the list rebuilds it and lowers the flag, which is why the flag is checked before
    // and after. The result is copied here, so the reset of the pen below cannot change it.
    const auto tiles = c->pastureTiles();
    EXPECT_FALSE(tiles.empty());
    EXPECT_FALSE(c->animalBuildingsChanged());
    pen.reset();
    EXPECT_TRUE(c->animalBuildingsChanged());
    EXPECT_TRUE(c->pastureTiles().empty());
}

TEST_F(eBoardCityTest, NewBuildingsCarryTheCurrentDistrictAndNationality) {
    eBoardCity* const c = addCity(0, 0);
    c->setAtlantean(true);
    // Both the nationality and the current district are set before the building exists, because it
    // takes them over when it is created.
    board->setCurrentDistrict(2);
    auto b = addBuilding(eBuildingType::wheatFarm, 0);
    EXPECT_EQ(b->districtId(), 2);
    EXPECT_TRUE(b->atlantean());
}

TEST_F(eBoardCityTest, RemovingAPlannedBuildingQueuesItsRebuild) {
    eBoardCity* const c = addCity(0, 1);
    auto& districts = c->plan().districts();
    // Makes indices 0 and 1 valid. The reference matters: the entries added below must land in the
    // city's own plan, not in a copy.
    districts.resize(2);
    eAIBuilding other;
    other.type = eBuildingType::granary;
    other.rect = {5, 5, 4, 4};
    eAIBuilding farm;
    farm.type = eBuildingType::wheatFarm;
    farm.rect = {1, 2, 3, 3};
    districts[1].addBuilding(other);
    districts[1].addBuilding(farm);

    board->setCurrentDistrict(1);
    auto b = addBuilding(eBuildingType::wheatFarm, 0, {1, 2, 3, 3});
    // The board's district is cleared before the farm goes, so the match in the plan has to come
    // from the district that the farm took over when it was built. The granary entry stands first
    // in that district and must be passed over.
    board->setCurrentDistrict(-1);
    b.reset();
    ASSERT_EQ(c->plan().pending().size(), 1u);
    EXPECT_EQ(c->plan().pending()[0].first, 1);
    EXPECT_EQ(c->plan().pending()[0].second.type, eBuildingType::wheatFarm);

    // No matching rectangle, a district the plan lacks, or the editor:
    // nothing is queued.
    board->setCurrentDistrict(1);
    auto moved = addBuilding(eBuildingType::wheatFarm, 0, {0, 0, 3, 3});
    board->setCurrentDistrict(7);
    auto stray = addBuilding(eBuildingType::wheatFarm, 0, {1, 2, 3, 3});
    board->setCurrentDistrict(1);
    // Agrees with the plan in district, type and rectangle, just like the first farm. Editor mode
    // alone keeps its removal out of the queue.
    auto edited = addBuilding(eBuildingType::wheatFarm, 0, {1, 2, 3, 3});
    board->setCurrentDistrict(-1);
    moved.reset();
    stray.reset();
    // Switched on after the other two are gone, so that those are turned away for their own
    // reasons, the shifted rectangle and the district 7 of a plan with two districts, and not
    // because of the editor.
    board->setEditorMode(true);
    edited.reset();
    EXPECT_EQ(c->plan().pending().size(), 1u);
}

TEST_F(eBoardCityTest, BannerRegistration) {
    eBoardCity* const c = addCity(0, 0);
    auto own = std::make_shared<eSoldierBanner>(1, board.get());
    own->setCityId(0);
    auto foreign = std::make_shared<eSoldierBanner>(0, board.get());
    foreign->setCityId(1);
    auto ares = std::make_shared<eSoldierBanner>(5, board.get());
    ares->setCityId(0);
    auto other = std::make_shared<eSoldierBanner>(3, board.get());
    other->setCityId(0);
    // Four banners go in and two stay. The one of city 1 and the one made with 5 enter neither
    // list; the one made with 3 enters banners() but not ownBanners(). The lists keep the order of
    // registration.
    for(const auto& b : {own, foreign, ares, other}) c->registerBanner(b);
    ASSERT_EQ(c->banners().size(), 2u);
    EXPECT_EQ(c->banners()[0], own);
    EXPECT_EQ(c->banners()[1], other);
    ASSERT_EQ(c->ownBanners().size(), 1u);
    EXPECT_EQ(c->ownBanners()[0], own);
    c->banners().clear();
    c->ownBanners().clear();
}

TEST_F(eBoardCityTest, CountForLeavesAnEmptyInnerMap) {
    eBoardCity* const c = addCity(0, 0);
    // The look-up itself creates the outer entry for 4 but no inner entry for 2. Code that walks
    // counts() must therefore expect empty inner maps, and a mere query can change the size of the
    // outer map.
    EXPECT_EQ(c->countFor(4, 2), 0);
    ASSERT_EQ(c->counts().count(4), 1u);
    EXPECT_TRUE(c->counts()[4].empty());
    c->counts()[4][2] = 7;
    EXPECT_EQ(c->countFor(4, 2), 7);
    EXPECT_EQ(c->countFor(4, 3), 0);
}

TEST_F(eBoardCityTest, SanctuaryOfAGod) {
    eBoardCity* const c = addCity(0, 0);
    EXPECT_EQ(c->sanctuaryOf(13), nullptr);
    auto tesk = addBuilding(eBuildingType::sanctuaryTesk, 0);
    auto odd = addBuilding(eBuildingType::temple, 0);
    // Registration as a building is not relied on here: the list is filled by hand. The temple
    // goes in first, so finding the other one for 13 shows that the search compares and does not
    // just take the first entry.
    c->sanctuaries().push_back(odd.get());
    c->sanctuaries().push_back(tesk.get());
    EXPECT_EQ(c->sanctuaryOf(13), tesk.get());
    // A type outside the sanctuaries counts as the first god.
    EXPECT_EQ(c->sanctuaryOf(0), odd.get());
    EXPECT_EQ(c->sanctuaryOf(5), nullptr);
    // A building that goes leaves the list.
    tesk.reset();
    // The list holds raw pointers, so an entry left behind by the destroyed building would be read
    // here after its memory was freed.
    EXPECT_EQ(c->sanctuaryOf(13), nullptr);
}

TEST_F(eBoardCityTest, HouseShareFactor) {
    eBoardCity* const c = addCity(0, 0);
    struct eCase {
        int population;
        int share;
        double factor;
    };
    // x * f below 15 gives 0; otherwise f * (x / 100)^2.
    const eCase cases[] = {
        {100, 20, 0.},          // 20 x 0.125 < 15
        {249, 100, 0.},         // 100 x 0.125 = 12.5
        {250, 60, 0.25 * 0.36}, // 15 reaches the threshold
        {300, 50, 0.},          // 12.5
        {700, 40, 0.375 * 0.16},
        {999, 40, 0.375 * 0.16},
        {1000, 50, 0.5 * 0.25},
    };
    for(const auto& k : cases) {
        // Packs both inputs into one number for the failure message: 250 people with a share of 60
        // read as 250060. Shares stay below 1000, so the two never mix.
        SCOPED_TRACE(k.population * 1000 + k.share);
        // changePopulation() adds to the present number, so the difference to the wanted number is
        // passed, which may be negative.
        c->changePopulation(k.population - c->population());
        c->setCultureShares(0, k.share, 0, 0);
        EXPECT_DOUBLE_EQ(c->houseShareFactor(0), k.factor);
    }
    // Kind 0 reads share A, 1 share C, 2 share B, 3 the average.
    c->changePopulation(1000 - c->population());
    // The arguments come in the order C, A, B, average, unlike the order of the kinds. At 1000
    // people f is 0.5, so kind 0 reads 60 and gives 0.5 x 0.36, while kind 1 reads 40 and gives
    // 0.5 x 0.16. Four different values make a swapped pair show up.
    c->setCultureShares(40, 60, 80, 100);
    EXPECT_DOUBLE_EQ(c->houseShareFactor(0), 0.5 * 0.36);
    EXPECT_DOUBLE_EQ(c->houseShareFactor(1), 0.5 * 0.16);
    EXPECT_DOUBLE_EQ(c->houseShareFactor(2), 0.5 * 0.64);
    EXPECT_DOUBLE_EQ(c->houseShareFactor(3), 0.5);
    EXPECT_DOUBLE_EQ(c->houseShareFactor(4), 0.);
}

TEST_F(eBoardCityTest, AllowTellsTheBuildMenu) {
    eBoardCity* const c = addCity(0, 0);
    c->allow(eBuildingType::eliteHousing);
    EXPECT_TRUE(c->available().isAvailable(eBuildingType::eliteHousing));
    int calls = 0;
    // Set after the first allow(), so that call is not counted. The lambda refers to a local
    // variable and may not be called once the test body has ended.
    board->setAvailableBuildingsChanged([&]() { calls++; });
    c->allow(eBuildingType::timberMill);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(c->available().isAvailable(eBuildingType::timberMill));
}

TEST_F(eBoardCityTest, BuildingQueries) {
    eBoardCity* const c = addCity(0, 0);
    auto f1 = addBuilding(eBuildingType::wheatFarm, 0);
    auto road = addBuilding(eBuildingType::road, 0);
    auto h = addBuilding(eBuildingType::commonHouse, 0);
    auto f2 = addBuilding(eBuildingType::wheatFarm, 0);
    const auto farms = c->buildingsOfType(eBuildingType::wheatFarm);
    ASSERT_EQ(farms.size(), 2u);
    EXPECT_EQ(farms[0], f1.get());
    EXPECT_EQ(farms[1], f2.get());
    EXPECT_EQ(c->countBuildingsMatching(eBuildingType::wheatFarm), 2);
    // Roads are not among the city's real buildings.
    EXPECT_EQ(c->countBuildingsMatching(eBuildingType::road), 0);
    // The condition accepts everything, so the result shows what is searched: the two farms and
    // the house, 3 of the 4 buildings, without the road.
    const auto all = c->buildingsMatching([](eBuilding*) { return true; });
    EXPECT_EQ(all.size(), 3u);
}

TEST_F(eBoardCityTest, TilesAndRandomTile) {
    eBoardCity* const c = addCity(0, 0);
    EXPECT_EQ(c->randomTile(), nullptr);
    board->tileAtCell(1, 1)->setCityId(0);
    board->tileAtCell(3, 4)->setCityId(0);
    // Setting a tile's city does not by itself fill the city's tile list and bounds; this call
    // collects them. The bounds include both end cells: columns 1 to 3 give a width of 3 and rows
    // 1 to 4 a height of 4.
    board->updateCityTiles();
    ASSERT_EQ(c->tiles().size(), 2u);
    EXPECT_EQ(c->bounds().x, 1);
    EXPECT_EQ(c->bounds().y, 1);
    EXPECT_EQ(c->bounds().w, 3);
    EXPECT_EQ(c->bounds().h, 4);
    for(int i = 0; i < 10; i++) {
        eTile* const t = c->randomTile();
        EXPECT_TRUE(t == c->tiles()[0] || t == c->tiles()[1]);
    }
}

TEST_F(eBoardCityTest, ResourceAndForestTilesFollowTheirFlags) {
    eBoardCity* const c = addCity(0, 0);
    board->assignAllTilesToCity(0);
    board->tileAtCell(0, 0)->setTerrain(eTerrain::forest);
    board->tileAtCell(1, 0)->setTerrain(eTerrain::marble);
    board->tileAtCell(2, 0)->setFish(true);
    EXPECT_EQ(c->resourceTiles().size(), 3u);
    EXPECT_EQ(c->forestTiles().size(), 1u);
    board->tileAtCell(3, 0)->setTerrain(eTerrain::choppedForest);
    // Cached until a change is announced.
    EXPECT_EQ(c->resourceTiles().size(), 3u);
    const int changes = c->resourceTileChanges();
    // Each cache has its own announcement. The chopped forest belongs to both lists, so both calls
    // are needed: resources go from 3 to 4 and forests from 1 to 2. The resource counter is up by
    // just one after the two calls.
    c->incResourceTileChanges();
    c->incForestTileChanges();
    EXPECT_EQ(c->resourceTileChanges(), changes + 1);
    EXPECT_EQ(c->resourceTiles().size(), 4u);
    EXPECT_EQ(c->forestTiles().size(), 2u);
}

TEST_F(eBoardCityTest, OwnerLookUps) {
    eBoardCity* const owned = addCity(0, 3);
    eBoardCity* const free = board->addBoardCity(1);
    eBoardCity* const peaceful = board->addBoardCity(-1);
    eBoardCity* const hostile = board->addBoardCity(-2);
    // The player joins after the city was made, yet the city finds it below: the owner is looked
    // up when asked for, not stored at creation.
    board->addBoardPlayer(3);
    EXPECT_EQ(owned->ownerPlayer(), 3);
    ASSERT_NE(owned->ownerBoardPlayer(), nullptr);
    EXPECT_EQ(owned->ownerBoardPlayer()->playerId(), 3);
    EXPECT_EQ(free->ownerPlayer(), -1);
    EXPECT_EQ(free->ownerBoardPlayer(), nullptr);
    EXPECT_EQ(peaceful->ownerPlayer(), -1);
    EXPECT_EQ(hostile->ownerPlayer(), -2);
    EXPECT_EQ(hostile->ownerBoardPlayer(), nullptr);
}

TEST_F(eBoardCityTest, EndPlagueDropsIt) {
    eBoardCity* const c = addCity(0, 0);
    auto p = std::make_shared<ePlague>(board.get(), 0);
    p->addHouse(nullptr);
    c->plagues().push_back(p);
    // The test keeps its own pointer, so the plague outlives its removal from the list and its
    // houses can still be checked afterwards.
    c->endPlague(p);
    EXPECT_TRUE(c->plagues().empty());
    EXPECT_TRUE(p->houses().empty());
}

// ---- cities and players on the board ----

namespace {
class eBoardCitiesTest : public ::testing::Test, public eWorldTestBase {};
}

TEST_F(eBoardCitiesTest, OwnersAndTeamsPassTheNeutralSidesThrough) {
    world.setCityPlayer(0, 4);
    world.setPlayerTeam(4, 1);
    EXPECT_EQ(playerOfCity(board.get(), -2), -2);
    EXPECT_EQ(playerOfCity(board.get(), -1), -1);
    EXPECT_EQ(playerOfCity(board.get(), 2), -1);
    EXPECT_EQ(playerOfCity(board.get(), 0), 4);
    // Goes in two steps, from city 0 to player 4 and from player 4 to team 1. City 2 has no owner,
    // so the first step gives -1, which passes through the second unchanged.
    EXPECT_EQ(board->teamOfCity(0), 1);
    EXPECT_EQ(board->teamOfCity(-2), -2);
    EXPECT_EQ(board->teamOfCity(2), -1);
    EXPECT_EQ(board->teamOfPlayer(-1), -1);
    EXPECT_EQ(board->teamOfPlayer(9), -1);
    EXPECT_EQ(board->boardCity(2), nullptr);
    // Player 4 is known to the world board, but no board player was added for it. An owner id is
    // thus no promise that boardPlayer() finds an object.
    EXPECT_EQ(board->boardPlayer(4), nullptr);

    // Without a world board every look-up answers a neutral value.
    auto lone = makeSelfRef<eGameBoard>(nullptr);
    EXPECT_EQ(playerOfCity(lone.get(), 0), -1);
    EXPECT_EQ(lone->teamOfCity(0), -1);
    EXPECT_EQ(lone->activePlayerId(), -1);
    EXPECT_TRUE(lone->alliedWorldCityIds(0).empty());
}

TEST_F(eBoardCitiesTest, ActiveCitiesAndSetCityPlayer) {
    eBoardCity* const owned = addCity(0, 2);
    eBoardCity* const c = board->addBoardCity(1);
    ASSERT_EQ(board->activeCities().size(), 1u);
    EXPECT_EQ(board->activeCities()[0], owned);

    auto e = createGameEvent(1, 0, 0, board.get());
    e->setDelay(3, 0, 0, 0);
    c->rootEvents().push_back(e);
    // The date must be set before the city gets its owner, because the event's delay is counted
    // from the day of the hand-over: 10 + 3 gives day 13 of the same month and year.
    board->setDate(eDate(10, 4, -1400));
    board->setCityPlayer(1, 0);
    ASSERT_EQ(board->activeCities().size(), 2u);
    EXPECT_EQ(board->activeCities()[1], c);
    EXPECT_EQ(e->date(), eDate(13, 4, -1400));
    EXPECT_EQ(world.cityPlayer(1), 0);
    EXPECT_EQ(world.cities()[1]->playerId(), 0);

    // A change from one owner to another must not list the city a second time. Player 0 is a real
    // owner, so the city was already active before this call.
    board->setCityPlayer(1, 1);
    EXPECT_EQ(board->activeCities().size(), 2u);
    EXPECT_EQ(world.cityPlayer(1), 1);

    // Giving a free city to nobody does not make it active.
    board->addBoardCity(2);
    board->setCityPlayer(2, -1);
    EXPECT_EQ(board->activeCities().size(), 2u);

    // A city off the board only changes the world board.
    board->setCityPlayer(3, 5);
    EXPECT_EQ(world.cityPlayer(3), 5);
    EXPECT_EQ(board->activeCities().size(), 2u);
}

TEST_F(eBoardCitiesTest, SyncPlayersKeepsTheOwnersOfBoardCities) {
    addCity(0, 3);
    board->addBoardPlayer(2);
    board->addBoardPlayer(5);
    // Players 2 and 5 own no city on the board and are dropped; player 3 owns city 0 and remains.
    // The second call below must neither drop the player nor add it twice.
    board->syncPlayers();
    ASSERT_EQ(board->players().size(), 1u);
    EXPECT_EQ(board->players()[0]->playerId(), 3);
    board->syncPlayers();
    EXPECT_EQ(board->players().size(), 1u);
}

TEST_F(eBoardCitiesTest, CityListsKeepCreationOrder) {
    addCity(2, 1);
    addCity(0, 7);
    addCity(3, 1);
    addCity(1, 1);
    EXPECT_EQ(board->cityIds(), (std::vector<eCityId>{2, 0, 3, 1}));
    EXPECT_EQ(board->cityIdsOfPlayer(1), (std::vector<eCityId>{2, 3, 1}));
    EXPECT_TRUE(board->cityIdsOfPlayer(4).empty());
    // Takes the city out of the list of all cities and out of the active ones, 4 down to 3, and
    // leaves the others in their order.
    board->removeBoardCity(3);
    EXPECT_EQ(board->cityIds(), (std::vector<eCityId>{2, 0, 1}));
    EXPECT_EQ(board->activeCities().size(), 3u);
    EXPECT_EQ(board->boardCity(3), nullptr);
}

TEST_F(eBoardCitiesTest, AlliesAndTargets) {
    for(int i = 4; i < 7; i++) world.addCity(std::make_shared<eWorldCity>(i));
    addCity(0, 0);
    addCity(1, 1);
    addCity(2, 2);
    world.setPlayerTeam(0, 0);
    world.setPlayerTeam(1, 0);
    world.setPlayerTeam(2, 1);
    world.setPlayerTeam(3, 0);
    world.setCityPlayer(4, 3);  // ally off the board
    world.setCityPlayer(5, 0);  // the player's own city off the board
    world.setCityPlayer(6, 2);  // another team
    world.setCityPlayer(3, 3);  // ally off the board
    // Takes a player id. City 1 belongs to an ally too but is on the board, so it is left out. The
    // result follows the order of the world's cities: 3 comes before 4 although it was given away
    // last.
    EXPECT_EQ(board->alliedWorldCityIds(0), (std::vector<eCityId>{3, 4}));
    EXPECT_EQ(board->activeCityIdsOfOtherTeams(0), (std::vector<eCityId>{2}));
    // Takes a team id, not a player id: player 1 is in team 0, for which the answer would be city
    // 2 alone. Asked for team 1, it gives the cities of players 0 and 1.
    EXPECT_EQ(board->activeCityIdsOfOtherTeams(1), (std::vector<eCityId>{0, 1}));
}

TEST_F(eBoardCitiesTest, WorldCitiesOfAPlayer) {
    world.setCityPlayer(3, 1);
    world.setCityPlayer(1, 1);
    world.setCityPlayer(2, 1);
    world.cities()[2]->setVisible(false);
    world.setCityPlayer(0, 1);
    world.cities()[0]->setInactive(1);
    // Four cities belong to player 1, but the hidden city 2 and the inactive city 0 are left out.
    // The order is the world's, not that in which the cities were given.
    EXPECT_EQ(world.playerCities(1), (std::vector<eCityId>{1, 3}));
    EXPECT_EQ(world.playerCities(-2), (std::vector<eCityId>{-2}));
    EXPECT_TRUE(world.playerCities(4).empty());
    world.cities()[1]->setName("Hilltown");
    EXPECT_EQ(world.cityName(1), "Hilltown");
    EXPECT_EQ(world.cityName(4), "Invalid");
    EXPECT_EQ(world.cityName(-1), "Invalid");
    EXPECT_EQ(world.city(9), nullptr);
}

// ---- workforce ----

namespace {
class eWorkforceTest : public ::testing::Test, public eWorldTestBase {
protected:
    // The building joins city 0 as it is constructed, so its jobs count before any further call,
    // and they leave when the returned pointer is dropped. Callers must add the city first and
    // hold on to the pointer.
    std::shared_ptr<eEmployingBuilding> employer(eBuildingType type, int maxEmployees) {
        return std::make_shared<eEmployingBuilding>(board.get(), type, 2, 2, maxEmployees, 0);
    }
};
}

TEST_F(eWorkforceTest, WorkersAndWages) {
    eBoardCity* const c = addCity(0, 1);
    eBoardPlayer* const p = board->addBoardPlayer(1);
    c->changePopulation(1000);
    p->setDifficulty(2);
    EXPECT_EQ(c->workforce().workers(), 420);
    c->setWageLevel(0);
    // Difficulty belongs to the owner and is read when workers() is called, so this change counts
    // at once: of 1000 people 270 work, where wage level 3 at difficulty 2 gave 420.
    p->setDifficulty(4);
    EXPECT_EQ(c->workforce().workers(), 270);
    auto mill = employer(eBuildingType::timberMill, 500);
    EXPECT_EQ(c->workforce().jobs(), 500);
    EXPECT_EQ(c->workforce().wages(), 0);
    c->setWageLevel(4);
    // min(500 jobs, 400 workers) x 3.4
    EXPECT_EQ(c->workforce().wages(), 1360);
    // Wage levels stay within 0-5; the table gives 0 outside.
    c->setWageLevel(9);
    EXPECT_EQ(c->wageLevel(), 5);
    EXPECT_EQ(c->workforce().workers(), 420);
    c->setWageLevel(-1);
    EXPECT_EQ(c->wageLevel(), 0);
    EXPECT_EQ(workerFraction(9, 2), 0.);
    // A city without an owner counts at the first difficulty.
    eBoardCity* const free = board->addBoardCity(1);
    free->changePopulation(100);
    // At the default wage level 3, 52 of 100 people work without an owner, against 42 in 100 at
    // difficulty 2.
    EXPECT_EQ(free->workforce().workers(), 52);
}

TEST_F(eWorkforceTest, SectorsShareWorkersByPriority) {
    eBoardCity* const c = addCity(0, 1);
    auto farm = employer(eBuildingType::wheatFarm, 420);
    auto mill = employer(eBuildingType::timberMill, 420);
    auto& sectors = c->sectors();
    sectors.priority()[0] = 5;
    sectors.priority()[1] = 1;
    // Only stores the number; the allocations change when distribute() runs, so the two calls
    // belong together.
    sectors.setWorkers(420);
    sectors.distribute();
    // Priority weighs far more than its plain ratio: 5 to 1 would give 350 and 70. The rounded
    // parts still add up to the 420 workers.
    EXPECT_EQ(sectors.allocated()[0], 388);
    EXPECT_EQ(sectors.allocated()[1], 32);
    sectors.setWorkers(1000);
    sectors.distribute();
    // No sector gets more than its jobs, so with 1000 workers 160 stay without a place.
    EXPECT_EQ(sectors.allocated()[0], 420);
    EXPECT_EQ(sectors.allocated()[1], 420);
    // Sectors without jobs take part without harm.
    sectors.setWorkers(100);
    sectors.distribute();
    EXPECT_EQ(sectors.allocated()[0] + sectors.allocated()[1], 100);
    EXPECT_EQ(sectors.allocated()[2], 0);
}

TEST_F(eWorkforceTest, StoppingAGoodShutsItsProducersDown) {
    eBoardCity* const c = addCity(0, 1);
    c->changePopulation(1000);
    auto lodge = employer(eBuildingType::growersLodge, 12);
    EXPECT_EQ(lodge->employees(), 12);
    c->stopProduction(eResourceType::grapes);
    // The lodge produces both grapes and olives, so it runs on while one of them is allowed. It
    // shuts down when both are stopped, and resuming either one opens it again.
    EXPECT_FALSE(lodge->shutDown());
    EXPECT_EQ(c->workforce().jobs(), 12);
    c->stopProduction(eResourceType::olives);
    EXPECT_TRUE(lodge->shutDown());
    EXPECT_EQ(lodge->employees(), 0);
    EXPECT_EQ(c->workforce().jobs(), 0);
    c->resumeProduction(eResourceType::grapes);
    EXPECT_FALSE(lodge->shutDown());
    EXPECT_EQ(c->workforce().jobs(), 12);
    EXPECT_EQ(lodge->employees(), 12);
    // A new producer of a stopped good starts shut down.
    c->stopProduction(eResourceType::wood);
    auto mill = employer(eBuildingType::timberMill, 10);
    EXPECT_TRUE(mill->shutDown());
    EXPECT_EQ(c->workforce().jobs(), 12);
    // The mill was shut down from the start and never added its 10 jobs. Taking them off now would
    // leave 2 in place of 12.
    mill.reset();
    EXPECT_EQ(c->workforce().jobs(), 12);
    // Unmanned towers shut down at their next staffing.
    auto tower = employer(eBuildingType::tower, 6);
    EXPECT_EQ(tower->employees(), 6);
    c->setTowersManned(false);
    c->distributeWorkforce();
    EXPECT_TRUE(tower->shutDown());
    EXPECT_EQ(tower->employees(), 0);
}

TEST_F(eWorkforceTest, JobsLeaveOnceAndAsManyAsCame) {
    eBoardCity* const c = addCity(0, 1);
    c->changePopulation(1000);
    auto mill = employer(eBuildingType::timberMill, 10);
    auto tower = employer(eBuildingType::tower, 6);
    EXPECT_EQ(c->workforce().jobs(), 16);
    // A tower counted while manned takes its jobs along when it goes
    // unmanned.
    c->setTowersManned(false);
    c->distributeWorkforce();
    EXPECT_TRUE(tower->shutDown());
    // The tower is gone from the totals exactly once: 16 - 6 = 10. Subtracting at the shutdown and
    // again here would give 4.
    tower.reset();
    EXPECT_EQ(c->workforce().jobs(), 10);
    EXPECT_EQ(c->sectors().sectorJobs()[7], 0);
    // A good stopped twice stops once.
    c->stopProduction(eResourceType::wood);
    c->stopProduction(eResourceType::wood);
    EXPECT_EQ(c->workforce().jobs(), 0);
    EXPECT_EQ(c->stoppedGoods(), std::vector<eResourceType>{eResourceType::wood});
    EXPECT_EQ(c->sectors().sectorJobs()[1], 0);
    // One resume undoes both stops, because the good is listed once. The mill's 10 jobs return to
    // the total and to its sector together.
    c->resumeProduction(eResourceType::wood);
    EXPECT_EQ(c->workforce().jobs(), 10);
    EXPECT_EQ(c->sectors().sectorJobs()[1], 10);
    // A building whose maximum changed since it registered takes back what
    // it brought.
    auto agoraLike = employer(eBuildingType::commonAgora, 0);
    agoraLike->setMaxEmployees(8);
    // It registered with 0 jobs and now has a maximum of 8. Subtracting the present maximum would
    // leave a total of 2 and put sector 2 at -8, so the number brought at registration is what
    // counts.
    agoraLike.reset();
    EXPECT_EQ(c->workforce().jobs(), 10);
    EXPECT_EQ(c->sectors().sectorJobs()[2], 0);
    mill.reset();
    EXPECT_EQ(c->workforce().jobs(), 0);
    EXPECT_EQ(c->sectors().sectorJobs()[1], 0);
}
