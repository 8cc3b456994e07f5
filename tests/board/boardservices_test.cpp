/*
 * Tests the board's queries and updates that take a city id or a player id, such as availability,
 * markers, treasury, forces and invasions. A fixture puts city 0 and player 1 on the board. The
 * tests set state directly on the city, the player or the world cities, then ask the board and
 * compare the answer. City lists such as monuments and markers take raw pointers, so the tests or
 * the fixture have to keep those objects alive while the board may look at them. Some tests also
 * count callback calls, which makes the number and order of the updates before a check part of
 * what is tested.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "board/boardtestutil.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuildingmode.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eworldboard.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/einvasionevent.h"
#include "worldtestutil.h"

namespace {
// Lets the tests reach modes by number, which suits the runs of consecutive modes: commemorative
// kind 3 is mode 77 + 3 = 80.
eBuildingMode serviceMode(int m) { return static_cast<eBuildingMode>(m); }

// City 0 of the human player 1.
class eBoardServicesTest : public ::testing::Test, public eWorldTestBase {
protected:
    // Player 1 is both the active player and the owner of city 0, so queries by city id and by
    // player id meet in the same state.
    eBoardServicesTest() {
        world.setActivePlayerId(1);
        city = addCity(0, 1);
        player = board->addBoardPlayer(1);
    }

    // Puts a marker on row 1 at the given column. The city list gets a raw pointer while the
    // fixture's vector owns the object; growth of that vector moves the shared pointers but not
    // the banners, so pointers returned earlier stay valid.
    eBanner* marker(int type, int id, int column) {
        eTile* const t = board->tileAtCell(column, 1);
        markers.push_back(std::make_shared<eBanner>(type, id, t, board.get()));
        city->markers().push_back(markers.back().get());
        return markers.back().get();
    }

    // Registers a soldier banner with city 0 as both its own and its current city. The count is
    // set before registering, and a count of 0 is allowed, for testing empty banners.
    std::shared_ptr<eSoldierBanner> banner(int type, int count) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(0);
        b->setCurrentCityId(0);
        b->setCount(count);
        city->registerBanner(b);
        return b;
    }

    eBoardCity* city = nullptr;
    eBoardPlayer* player = nullptr;
    // Owns what the city's marker list points to; clearing it in the middle of a test would leave
    // that list dangling.
    std::vector<std::shared_ptr<eBanner>> markers;
};

// A building that still needs given amounts of materials.
class eNeedyBuilding : public eBuildingWithResource {
public:
    // Built with a null board, so it takes part in a test just by being put in the city's monument
    // list by hand.
    explicit eNeedyBuilding(const std::map<int, int>& needs)
        : eBuildingWithResource(nullptr, eBuildingType::pyramid1, 1, 1, 0), mNeeds(needs) {}
    // Replaces the real stock calculation with the fixed table. A material that is not in the
    // table needs 0, so an empty table stands for a monument that needs nothing.
    int spaceLeft(eResourceType type) const override {
        const auto it = mNeeds.find(type.value());
        return it == mNeeds.end() ? 0 : it->second;
    }

private:
    std::map<int, int> mNeeds;
};
}

// City 9 and player 9 do not exist here. Lookups have to give a harmless default and updates have
// to do nothing. The neutral tax rate is 1.0 rather than 0.
TEST_F(eBoardServicesTest, ACityOrPlayerNotOnTheBoardGivesTheNeutralAnswers) {
    const eCityId none = 9;
    EXPECT_EQ(board->taxRate(none), 1.0);
    EXPECT_FALSE(board->cityHasBuilding(none, eBuildingType::road));
    EXPECT_EQ(board->freeAnimalSlots(none, eBuildingType::goat), 0);
    EXPECT_EQ(board->randomCityBuilding(none, nullptr), nullptr);
    // Starts the out pointer at a known building to show that a missing city leaves it untouched.
    // A city that exists but needs nothing sets it to null instead.
    eNeedyBuilding sentinel({});
    eBuilding* out = &sentinel;
    EXPECT_EQ(board->neediestMonument(none, out), 0);
    EXPECT_EQ(out, &sentinel);
    EXPECT_TRUE(board->agorasOf(none).empty());
    EXPECT_FALSE(board->cityIsAtlantean(none));
    EXPECT_FALSE(board->cityHasInvasions(none));
    EXPECT_FALSE(board->isProductionStopped(none, eResourceType::wood));
    EXPECT_FALSE(board->cityHasFlag(none));
    EXPECT_EQ(board->cityHouseFlagShare(none), 0);
    EXPECT_EQ(board->cityHouseAverageA(none), 0);
    EXPECT_EQ(board->cityHouseAverage(none), 0);
    EXPECT_FALSE(board->isBuildingAvailable(none, serviceMode(4)));
    // Updates for a missing city must not report a change either, so the counter has to stay 0
    // after the three calls.
    int changed = 0;
    board->setAvailableBuildingsChanged([&]() { changed++; });
    board->buildingBuilt(none, eBuildingType::road, -1);
    board->buildingDestroyed(none, eBuildingType::road);
    board->allowBuilding(none, eBuildingType::eliteHousing, -1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(board->entryPointTile(none), nullptr);
    EXPECT_EQ(board->exitPointTile(none), nullptr);
    EXPECT_EQ(board->riverEntryTile(none), nullptr);
    EXPECT_EQ(board->monsterPointTile(none, 0), nullptr);
    EXPECT_EQ(board->disasterPointTile(none, 0), nullptr);
    EXPECT_EQ(board->landslidePointTile(none, 0), nullptr);
    EXPECT_EQ(board->invasionPointTile(none, 0), nullptr);
    EXPECT_EQ(board->bannerOfKind(none, 3, 0), nullptr);
    EXPECT_EQ(board->playerDrachmas(9), 0);
    board->addPlayerDrachmas(9, 100, 2);
    EXPECT_TRUE(board->playerConquestEvents(9).empty());
    board->eliteHopliteLost(none);
    board->eliteHorsemanLost(none);
    EXPECT_TRUE(board->availableForces(9).banners.empty());
    EXPECT_EQ(board->imminentInvasion(none), nullptr);
    // The markers of the city on the board are missing too.
    EXPECT_EQ(board->entryPointTile(0), nullptr);
}

TEST_F(eBoardServicesTest, TaxRatesByLevel) {
    // The index is the tax level. The doubles are compared exactly, so a rate that passed through
    // float on its way would fail.
    const double rates[7] = {0.0, 0.07, 0.03, 0.09, 0.11, 0.15, 0.2};
    for(int level = 0; level <= 6; level++) {
        city->setTaxLevel(level);
        EXPECT_EQ(board->taxRate(0), rates[level]) << level;
    }
    // Levels outside the table are kept within 0-6.
    city->setTaxLevel(9);
    EXPECT_EQ(city->taxLevel(), 6);
    city->setTaxLevel(-3);
    EXPECT_EQ(city->taxLevel(), 0);
}

TEST_F(eBoardServicesTest, BuildingQueries) {
    // Keeps the buildings alive for the whole test. The carding shed is added last so that it can
    // be found again as the last element.
    std::vector<std::shared_ptr<eBuilding>> made;
    for(int i = 0; i < 2; i++) made.push_back(addBuilding(eBuildingType::dairy, 0));
    for(int i = 0; i < 13; i++) made.push_back(addBuilding(eBuildingType::goat, 0));
    made.push_back(addBuilding(eBuildingType::cardingShed, 0));
    // Each dairy gives 8 goat slots: 2 * 8 - 13 goats = 3 free. The one carding shed gives 8 for
    // sheep with none taken, cattle have no corral and so get 0, and a dairy is not an animal,
    // which also gives 0.
    EXPECT_EQ(board->freeAnimalSlots(0, eBuildingType::goat), 3);
    EXPECT_EQ(board->freeAnimalSlots(0, eBuildingType::sheep), 8);
    EXPECT_EQ(board->freeAnimalSlots(0, eBuildingType::cattle), 0);
    EXPECT_EQ(board->freeAnimalSlots(0, eBuildingType::dairy), 0);
    EXPECT_TRUE(board->cityHasBuilding(0, eBuildingType::dairy));
    EXPECT_FALSE(board->cityHasBuilding(0, eBuildingType::corral));
    // The filter leaves a single candidate, which makes the random choice certain. A filter that
    // accepts nothing gives null.
    eBuilding* const shed = board->randomCityBuilding(0, [](eBuilding* b) {
        return b->type() == eBuildingType::cardingShed;
    });
    EXPECT_EQ(shed, made.back().get());
    EXPECT_EQ(board->randomCityBuilding(0, [](eBuilding*) { return false; }), nullptr);

    // No call adds the agoras to the city here; creating them with the board and city id is enough
    // for the board to list them. The one made first is expected first.
    auto agora = std::make_shared<eCommonAgora>(0, board.get(), 0);
    auto grand = std::make_shared<eGrandAgora>(2, board.get(), 0);
    EXPECT_EQ(board->agorasOf(0), (std::vector<eBuilding*>{agora.get(), grand.get()}));
    EXPECT_EQ(agora->width(), 3);
    EXPECT_EQ(grand->height(), 5);

    EXPECT_FALSE(board->cityHasFlag(0));
    // The city takes a raw pointer to the stadium, so this shared pointer has to outlive the
    // queries below. Having the stadium is what turns the flag answer from false to true.
    auto stadium = makeSelfRef<eBuilding>(board.get(), eBuildingType::stadium, 5, 5, 0);
    city->setStadium(stadium.get());
    EXPECT_TRUE(board->cityHasFlag(0));
    // A stop applies to one resource: wood is stopped while marble goes on.
    city->stopProduction(eResourceType::wood);
    EXPECT_TRUE(board->isProductionStopped(0, eResourceType::wood));
    EXPECT_FALSE(board->isProductionStopped(0, eResourceType::marble));
}

// The need of a monument is the sum of its missing materials, and the largest sum wins.
TEST_F(eBoardServicesTest, TheNeediestMonumentNeedsTheMostMaterials) {
    eNeedyBuilding little({{eResourceType::wood, 5}});
    eNeedyBuilding much({{eResourceType::marble, 4}, {eResourceType::blackMarble, 4},
                         {eResourceType::drachmas, 100}});
    eNeedyBuilding equal({{eResourceType::sculpture, 8}});
    city->monuments() = {&little, &much, &equal};
    eBuilding* out = nullptr;
    // 8 of marble and black marble; drachmas do not count; the first of
    // equal needs wins.
    EXPECT_EQ(board->neediestMonument(0, out), 8);
    EXPECT_EQ(out, &much);
    // With nothing needed the result is 0 and the out pointer is reset to null, so a caller does
    // not keep the monument from an earlier query.
    eNeedyBuilding none({});
    city->monuments() = {&none};
    EXPECT_EQ(board->neediestMonument(0, out), 0);
    EXPECT_EQ(out, nullptr);
    // The monuments are locals that are destroyed before the fixture's city, so their raw pointers
    // have to leave the list first.
    city->monuments().clear();
}

// Follows the availability state through allowing, building and destroying, and counts how often
// the change callback runs along the way.
TEST_F(eBoardServicesTest, AvailabilityOfBuildModes) {
    int changed = 0;
    board->setAvailableBuildingsChanged([&]() { changed++; });
    // Commemorative modes 77-85 name kinds 0-8.
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(80)));
    // The third argument picks the kind: allowing kind 3 opens mode 80 but leaves mode 77, which
    // is kind 0, closed.
    board->allowBuilding(0, eBuildingType::commemorative, 3);
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(80)));
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(77)));
    EXPECT_EQ(changed, 1);
    // God monuments 86-99 name gods 0-13.
    board->allowBuilding(0, eBuildingType::godMonument, 13);
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(99)));
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(86)));

    // Horse vendor only outside, chariot vendor and factory only inside an
    // Atlantean city.
    board->allowBuilding(0, eBuildingType::chariotFactory, -1);
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(63)));
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(64)));
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(35)));
    // Nothing but this flag changes between the two groups of checks, so the three answers flip
    // because of it alone.
    city->setAtlantean(true);
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(63)));
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(64)));
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(35)));
    // The queries leave the callback alone.
    EXPECT_EQ(changed, 3);

    // A sanctuary goes from allowed to built and back when destroyed.
    board->allowBuilding(0, eBuildingType::sanctuaryAphrodite, -1);
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(117)));
    // Building the sanctuary closes its mode, so a second one cannot be placed while it stands.
    board->buildingBuilt(0, eBuildingType::sanctuaryAphrodite, -1);
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(117)));
    board->buildingDestroyed(0, eBuildingType::sanctuaryAphrodite);
    EXPECT_TRUE(board->isBuildingAvailable(0, serviceMode(117)));
    // A hall that was never allowed stays so.
    board->buildingDestroyed(0, eBuildingType::herosHallJason);
    // Destroying must not grant a building: the state stays 0 instead of becoming allowed.
    EXPECT_EQ(*city->available().stateOf(eBuildingType::herosHallJason), 0);
    // Counted kinds are used up.
    board->buildingBuilt(0, eBuildingType::commemorative, 3);
    EXPECT_FALSE(board->isBuildingAvailable(0, serviceMode(80)));
    // The callback runs once per update, even when the state stays the same: 3 calls so far, then
    // allow, build and destroy for the sanctuary, destroy for the hall and build for the
    // commemorative make 8.
    EXPECT_EQ(changed, 8);
}

TEST_F(eBoardServicesTest, MarkersByKindAndId) {
    // This marker has the kind of the monster point below but another id and comes earlier in the
    // list, so a search that stopped at the first of its kind would fail.
    marker(5, 2, 0);
    eBanner* const monster = marker(5, 1, 1);
    eBanner* const entry = marker(3, 0, 2);
    marker(3, 1, 3);
    eBanner* const exit = marker(4, 0, 4);
    eBanner* const river = marker(11, 0, 0);
    eBanner* const land = marker(2, 7, 1);
    eBanner* const sea = marker(8, 8, 2);
    eBanner* const disaster = marker(6, 3, 3);
    eBanner* const slide = marker(13, 4, 4);
    EXPECT_EQ(board->entryPointTile(0), entry->tile());
    EXPECT_EQ(board->exitPointTile(0), exit->tile());
    EXPECT_EQ(board->riverEntryTile(0), river->tile());
    EXPECT_EQ(board->monsterPointTile(0, 1), monster->tile());
    // Id 3 exists, but on a marker of kind 6. Kind and id have to match together.
    EXPECT_EQ(board->monsterPointTile(0, 3), nullptr);
    EXPECT_EQ(board->disasterPointTile(0, 3), disaster->tile());
    EXPECT_EQ(board->landslidePointTile(0, 4), slide->tile());
    // Invasion points are searched in two kinds, 2 and 8, by one id.
    EXPECT_EQ(board->invasionPointTile(0, 7), land->tile());
    EXPECT_EQ(board->invasionPointTile(0, 8), sea->tile());
    EXPECT_EQ(board->bannerOfKind(0, 5, 1), monster);
    EXPECT_EQ(board->bannerOfKind(0, 5, 9), nullptr);
    // An id of -1 (a damaged event) names no marker: it is not "any id".
    EXPECT_EQ(board->monsterPointTile(0, -1), nullptr);
    EXPECT_EQ(board->disasterPointTile(0, -1), nullptr);
    EXPECT_EQ(board->landslidePointTile(0, -1), nullptr);
    EXPECT_EQ(board->invasionPointTile(0, -1), nullptr);
    // The id is compared exactly, so -1 finds a marker that really carries -1.
    eBanner* const numbered = marker(5, -1, 2);
    EXPECT_EQ(board->monsterPointTile(0, -1), numbered->tile());
}

TEST_F(eBoardServicesTest, PlayersTreasuryAndEventLists) {
    EXPECT_EQ(board->playerDrachmas(1), 2500);
    // The treasury may go below zero: 2500 - 3000 = -500. The last argument picks the entry in
    // this year's finances, where the expense is booked as a positive 3000.
    board->addPlayerDrachmas(1, -3000, 8);
    EXPECT_EQ(board->playerDrachmas(1), -500);
    EXPECT_EQ(player->thisYearFinances()[8], 3000);

    int changed = 0;
    board->setRequestsChanged([&]() { changed++; });
    auto first = makeSelfRef<eTestEvent>(0, board.get());
    auto second = makeSelfRef<eTestEvent>(0, board.get());
    board->addGodQuest(first.get());
    board->addGodQuest(second.get());
    // Adding a quest that is already there leaves it listed once, yet still counts as a change.
    board->addGodQuest(first.get());
    EXPECT_EQ(player->godQuestEvents(), (std::vector<eGameEvent*>{second.get(), first.get()}));
    board->removeGodQuest(second.get());
    EXPECT_EQ(player->godQuestEvents(), std::vector<eGameEvent*>{first.get()});
    // The same event is put in twice on purpose: one removal takes out the first entry and leaves
    // the later one.
    player->receivedRequests() = {first.get(), second.get(), first.get()};
    board->removeRequestEvent(first.get());
    EXPECT_EQ(player->receivedRequests(), (std::vector<eGameEvent*>{second.get(), first.get()}));
    player->troopsRequests() = {second.get()};
    board->removeTroopsRequest(second.get());
    EXPECT_TRUE(player->troopsRequests().empty());
    // Three additions and three removals, each reported once, make 6.
    EXPECT_EQ(changed, 6);
    // An event of a city without a player changes nothing.
    auto stray = makeSelfRef<eTestEvent>(3, board.get());
    board->addGodQuest(stray.get());
    EXPECT_EQ(changed, 6);
    player->conquestEvents().push_back(first.get());
    EXPECT_EQ(board->playerConquestEvents(1), std::vector<eGameEvent*>{first.get()});
}

// A lost hoplite costs a house 4 people and 1 set of arms; a lost horseman costs 1 horse as well.
TEST_F(eBoardServicesTest, AFallenEliteSoldierCostsOneHouse) {
    auto house = std::make_shared<eEliteHousing>(board.get(), 0);
    house->setLevel(2);
    // Fewer people than the 4 a soldier costs, so the count has to stop at 0 instead of reaching
    // -2.
    house->setPeople(2);
    house->setArms(1);
    board->eliteHopliteLost(0);
    EXPECT_EQ(house->people(), 0);
    EXPECT_EQ(house->arms(), 0);
    // Its level is evaluated again: without goods it drops to 0.
    EXPECT_EQ(house->level(), 0);
    // A loss with nothing left to take must not push the arms below 0.
    board->eliteHopliteLost(0);
    EXPECT_EQ(house->arms(), 0);

    house->setPeople(6);
    house->setArms(2);
    house->setHorses(2);
    // 6 - 4 = 2 people, 2 - 1 = 1 set of arms and 2 - 1 = 1 horse remain.
    board->eliteHorsemanLost(0);
    EXPECT_EQ(house->people(), 2);
    EXPECT_EQ(house->arms(), 1);
    EXPECT_EQ(house->horses(), 1);

    // Only one of several houses pays.
    auto other = std::make_shared<eEliteHousing>(board.get(), 0);
    other->setPeople(6);
    house->setPeople(6);
    board->eliteHopliteLost(0);
    // 6 + 6 - 4 = 8. The sum is checked so that the test does not depend on which house pays.
    EXPECT_EQ(house->people() + other->people(), 8);
}

TEST_F(eBoardServicesTest, ForcesAPlayerCouldSend) {
    // Two of the four banners are expected back: the one of type 1 is empty, and the one of type 2
    // is left out although it has 5 soldiers.
    auto hoplites = banner(0, 8);
    banner(1, 0);
    banner(2, 5);
    auto amazons = banner(3, 4);
    auto hall = makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0);
    auto waiting = makeSelfRef<eHerosHall>(board.get(), eHeroType::perseus, 0);
    // State 2 makes Jason available. The other hall keeps the state it was created with, so
    // Perseus must not be offered.
    hall->setState(2);
    // World cities: 0 the player's own on the board, 1 a colony, 2 an ally
    // that dislikes the player, 3 a rival, 4 a vassal that likes it, 5 an
    // inactive colony.
    world.city(0)->setIsOnBoard(true);
    world.city(1)->setType(eWorldCityType::colony);
    world.city(2)->setAttitude(40, 1);
    world.city(3)->setRelationship(eWorldCityRelationship::rival);
    // Ids 4 and 5 have to be added before their settings below; the world of the fixture already
    // has the lower ids used here.
    for(int id = 4; id <= 5; id++) world.addCity(std::make_shared<eWorldCity>(id));
    world.city(4)->setRelationship(eWorldCityRelationship::vassal);
    // 51 is enough for a vassal to help while the ally's 40 is not. The colony in city 1 is
    // accepted without an attitude being set here.
    world.city(4)->setAttitude(51, 1);
    world.city(5)->setType(eWorldCityType::colony);
    world.city(5)->setInactive(1);
    const eEnlistedForces forces = board->availableForces(1);
    EXPECT_EQ(forces.banners, (std::vector<std::shared_ptr<eSoldierBanner>>{hoplites, amazons}));
    ASSERT_EQ(forces.heroes.size(), 1u);
    EXPECT_EQ(forces.heroes.front().first, 0);
    EXPECT_EQ(forces.heroes.front().second, eHeroType::jason);
    EXPECT_EQ(forces.allies, (std::vector<std::shared_ptr<eWorldCity>>{world.city(1),
                                                                       world.city(4)}));
}

// The window reaches both ways from the board date, with the 119th day still inside.
TEST_F(eBoardServicesTest, InvasionsWithinAHundredAndNineteenDays) {
    board->setDate(eDate(1, 5, 3));
    auto invasion = makeSelfRef<eInvasionEvent>(0, 0, board.get());
    invasion->addToBoardList();
    // Has to match the id of the marker added below, which is how the invasion finds its landing
    // point.
    invasion->setInvasionPointIndex(1);
    eDate date = board->date();
    date.addDays(119);
    invasion->setDate(date);
    // Neither a landing tile nor its invasion marker yet.
    EXPECT_EQ(board->imminentInvasion(0), nullptr);
    marker(2, 1, 0);
    EXPECT_EQ(board->imminentInvasion(0), invasion.get());
    EXPECT_EQ(board->imminentInvasion(2), nullptr);
    // 120 days ahead is one day past the window, so the same invasion is no longer reported.
    date.addDays(1);
    invasion->setDate(date);
    EXPECT_EQ(board->imminentInvasion(0), nullptr);
    date = board->date();
    // An invasion dated 119 days ago still counts.
    date.subDays(119);
    invasion->setDate(date);
    EXPECT_EQ(board->imminentInvasion(0), invasion.get());
    // A sea invasion holding its landing tile needs no marker.
    auto sea = makeSelfRef<eInvasionEvent>(2, 0, board.get());
    // City 2 was not on the board for the earlier query. It has no marker, so the landing tile set
    // below is the one thing that can make its invasion count.
    addCity(2, 1);
    sea->addToBoardList();
    sea->setDate(board->date());
    EXPECT_EQ(board->imminentInvasion(2), nullptr);
    sea->setLandingTile(board->tileAtCell(1, 1));
    EXPECT_EQ(board->imminentInvasion(2), sea.get());
}

// Erasing marks a building as deleted, and the shared pointers held here keep both objects
// readable afterwards. The mill is marked while the vendor is passed over.
TEST_F(eBoardServicesTest, EraseAllKeepsAgoraSpacesAndVendors) {
    auto vendor = std::make_shared<eFoodVendor>(board.get(), 0);
    auto mill = addBuilding(eBuildingType::timberMill, 0);
    board->eraseAllBuildings();
    EXPECT_FALSE(vendor->deleted());
    EXPECT_TRUE(mill->deleted());
    EXPECT_EQ(vendor->resource(), eResourceType::food);
    EXPECT_EQ(vendor->provideKind(), 9);
    EXPECT_EQ(vendor->maxUnits(), 1000);
}
