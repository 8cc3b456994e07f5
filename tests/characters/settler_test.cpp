#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/pooltestutil.h"
#include "buildings/houses/esmallhouse.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esettleraction.h"
#include "characters/citizens/esettler.h"
#include "support/charactertestutil.h"
#include "ui/game/eeraseselection.h"

namespace {
// Test coordinates (x, y) stand for board coordinates (x + kSettlerX, y).
constexpr int kSettlerX = 20;

class eSettlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        board = makePoolBoard(40, 80);
        city = addWholeBoardCity(*board, 0);
    }
    void TearDown() override { board->waitForWorkers(); }

    eTile* tile(int x, int y) const { return tileAtXY(board.get(), x + kSettlerX, y); }

    // A 1 x 1 common house at (x, y) with residents and room for more.
    std::shared_ptr<eSmallHouse> house(int x, int y, int people, int level = 0) {
        const auto h = placeNew<eSmallHouse>(*board, x + kSettlerX, y, 1, 1, board.get(), 0);
        h->setLevel(level);
        h->setPeople(people);
        return h;
    }

    // A settler of city 0 standing on (x, y) with its action carrying
    // people.
    std::shared_ptr<eSettlerAction> settler(int x, int y, int people, eCityId owner = 0) {
        const auto s = makeSettler(board.get());
        s->setCityId(owner);
        s->setBoardCityId(0);
        s->changeTile(tile(x, y));
        const auto a = makeSelfRef<eSettlerAction>(s.get());
        a->setPeople(people);
        s->setAction(a);
        walkers.push_back(s);
        return a;
    }

    // Ticks the walker and delivers the searches until it has left the
    // board; the last tile it stood on.
    eTile* runUntilGone(eCharacter& c, int limit = 2000) {
        eTile* last = c.tile();
        for(int i = 0; i < limit && c.tile(); i++) {
            last = c.tile();
            c.incTime(50);
            board->waitForWorkers();
        }
        board->clearPendingDeletes();
        return last;
    }

    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    std::vector<std::shared_ptr<eCharacter>> walkers;
};

TEST_F(eSettlerTest, PeopleUnderWayAndImmigrantsStayExact) {
    auto a = settler(0, 0, 8);
    EXPECT_EQ(city->houseCounter(), 8);
    EXPECT_EQ(city->monthlyCounter(), 8);
    a->setPeople(5);
    EXPECT_EQ(city->houseCounter(), 5);
    EXPECT_EQ(city->monthlyCounter(), 8);
    a->setPeople(7);
    EXPECT_EQ(city->monthlyCounter(), 10);
    // The record goes through setPeople: a read copy counts as well.
    const auto copy = roundTrip(*a, walkers.back().get());
    ASSERT_TRUE(copy);
    const auto* const read = static_cast<eSettlerAction*>(copy.get());
    EXPECT_EQ(read->people(), 7);
    EXPECT_FALSE(read->houseSearchFailed());
    EXPECT_EQ(city->houseCounter(), 14);
    // Destroying an action that still carries people removes them.
    walkers.back()->setAction(nullptr);
    a.reset();
    EXPECT_EQ(city->houseCounter(), 7);
    // A walker of no city on the board (evicted residents) touches nothing.
    auto evicted = settler(4, 0, 6, -1);
    EXPECT_EQ(city->houseCounter(), 7);
    evicted->setPeople(2);
    EXPECT_EQ(city->houseCounter(), 7);
}

TEST_F(eSettlerTest, PeopleOutsideAWalkersLoadFailTheLoadNamingTheField) {
    // The city's people under way follow the count: below 0 or above a
    // full common house (60) fails; at the edges the settler walks, houses
    // what it can, and its end leaves the counters as they were.
    house(3, 0, 0, 6);
    auto a = settler(0, 0, 8);
    std::vector<char> bytes;
    roundTrip(*a, walkers.back().get(), &bytes);
    walkers.back()->setAction(nullptr);
    a.reset();
    ASSERT_EQ(city->houseCounter(), 0);
    const size_t at = bytes.size() - 5;
    for(const int32_t people : {INT32_MIN, -1, 61, INT32_MAX, 0, 60}) {
        SCOPED_TRACE(people);
        auto data = bytes;
        std::memcpy(&data[at], &people, 4);
        const auto walker = makeSettler(board.get());
        walker->setCityId(0);
        walker->setBoardCityId(0);
        walker->changeTile(tile(0, 0));
        eReadStream src(data.data(), data.size());
        testing::internal::CaptureStdout();
        const auto read = readCharacterAction(src, walker.get());
        testing::internal::GetCapturedStdout();
        const bool loads = people >= 0 && people <= 60;
        EXPECT_EQ(src.failed(), !loads);
        if(loads) {
            ASSERT_TRUE(read);
            src.handleFixups();
            walker->setAction(read);
            runUntilGone(*walker, 60);
        } else {
            EXPECT_EQ(src.error().rfind("settler people", 0), 0u) << src.error();
        }
        walker->changeTile(nullptr);
        walker->setAction(nullptr);
        board->clearPendingDeletes();
        EXPECT_EQ(city->houseCounter(), 0);
    }
}

TEST_F(eSettlerTest, MoveInFillsTheFirstNeighbourWithRoom) {
    // Neighbours in direction order 0-7 around (5, 5); the first two hold
    // no room and a full house.
    eTile* const centre = tile(5, 5);
    std::vector<eTile*> around;
    for(int d = 0; d < 8; d++) around.push_back(centre->neighbour(static_cast<eOrientation>(d)));
    const auto full = placeNew<eSmallHouse>(*board, around[1]->x(), around[1]->y(), 1, 1,
                                            board.get(), 0);
    full->setPeople(8);
    const auto second = placeNew<eSmallHouse>(*board, around[3]->x(), around[3]->y(), 1, 1,
                                              board.get(), 0);
    second->setPeople(5);
    const auto third = placeNew<eSmallHouse>(*board, around[6]->x(), around[6]->y(), 1, 1,
                                             board.get(), 0);
    const auto a = settler(5, 5, 8);
    EXPECT_TRUE(a->moveIn());
    EXPECT_EQ(second->people(), 8);
    EXPECT_EQ(third->people(), 0);
    EXPECT_EQ(a->people(), 5);
    EXPECT_EQ(city->houseCounter(), 5);
    EXPECT_TRUE(a->moveIn());
    EXPECT_EQ(third->people(), 5);
    EXPECT_EQ(a->people(), 0);
    EXPECT_EQ(city->houseCounter(), 0);
    // Nothing with room: nothing changes.
    const auto b = settler(5, 5, 4);
    third->setPeople(8);
    EXPECT_FALSE(b->moveIn());
    EXPECT_EQ(b->people(), 4);
    // Without a tile the action fails.
    walkers.back()->changeTile(nullptr);
    EXPECT_FALSE(b->moveIn());
    EXPECT_EQ(b->state(), eCharacterActionState::failed);
}

TEST_F(eSettlerTest, ASettlerWalksToHousesUntilEveryoneLives) {
    const auto near = house(5, 0, 5);
    const auto far = house(5, 9, 0);
    const auto a = settler(0, 0, 8);
    eCharacter& s = *walkers.back();
    s.setVisible(false);
    // The first advance starts the search; the walker shows itself once
    // its way is found.
    s.incTime(50);
    EXPECT_FALSE(s.visible());
    board->waitForWorkers();
    EXPECT_TRUE(s.visible());
    runUntilGone(s);
    EXPECT_EQ(near->people(), 8);
    EXPECT_EQ(far->people(), 5);
    EXPECT_EQ(city->houseCounter(), 0);
    EXPECT_EQ(city->monthlyCounter(), 8);
    EXPECT_EQ(city->population(), 13);
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
}

TEST_F(eSettlerTest, AnImmigrantWithNoHouseWalksBackAndVanishes) {
    // The only house is full: no target on the workers' copy.
    const auto full = house(6, 0, 8);
    auto a = settler(0, 0, 8);
    eCharacter& s = *walkers.back();
    s.changeTile(tile(3, 3));
    const auto seen = std::make_shared<eCountingCallback>(*board);
    eTile* arrivedAt = nullptr;
    seen->fProbe = [&]() { arrivedAt = s.tile(); };
    a->setFinishAction(seen);
    runUntilGone(s);
    EXPECT_TRUE(a->houseSearchFailed());
    EXPECT_EQ(seen->fCalls, 1);
    EXPECT_EQ(arrivedAt, tile(0, 0));
    EXPECT_EQ(s.tile(), nullptr);
    EXPECT_EQ(full->people(), 8);
    // Its people count as under way until the action goes.
    EXPECT_EQ(city->houseCounter(), 8);
    a.reset();
    walkers.clear();
    EXPECT_EQ(city->houseCounter(), 0);
}

TEST_F(eSettlerTest, ErasedHouseResidentsMoveToAnotherHouse) {
    eBuilding* const erased = house(0, 0, 6).get();
    const auto other = house(8, 0, 0);
    ASSERT_EQ(city->population(), 6);
    const auto walker = eraseSelectedBuilding(erased);
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->type(), 2);
    EXPECT_EQ(walker->cityId(), -1);
    EXPECT_EQ(walker->boardCityId(), 0);
    EXPECT_EQ(walker->tile(), tile(0, 0));
    const auto* const a = dynamic_cast<eSettlerAction*>(walker->action().get());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->people(), 6);
    // One callback ends the walker whether the action finishes, fails or
    // is dropped while it runs.
    EXPECT_TRUE(a->finishAction());
    EXPECT_EQ(a->failAction(), a->finishAction());
    EXPECT_EQ(a->deleteAction(), a->finishAction());
    EXPECT_EQ(city->houseCounter(), 0);
    board->clearPendingDeletes();
    EXPECT_EQ(city->population(), 0);
    runUntilGone(*walker);
    EXPECT_EQ(other->people(), 6);
    EXPECT_EQ(city->population(), 6);
    EXPECT_EQ(city->houseCounter(), 0);
    EXPECT_EQ(city->monthlyCounter(), 0);
}

TEST_F(eSettlerTest, ErasedHouseResidentsWithNowhereToGoLeaveByTheBorder) {
    eBuilding* const erased = house(0, 4, 6).get();
    const auto walker = eraseSelectedBuilding(erased);
    ASSERT_TRUE(walker);
    board->clearPendingDeletes();
    // Handing over to the walk to the border does not end the walker.
    eTile* const last = runUntilGone(*walker);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(isCityBorderTile(last));
    EXPECT_EQ(walker->tile(), nullptr);
    // An empty house sends nobody.
    const auto empty = house(6, 4, 0);
    EXPECT_FALSE(eraseSelectedBuilding(empty.get()));
}

TEST_F(eSettlerTest, ResidentsLeavingAHouseWalkToTheBoardsEdge) {
    const auto h = house(6, 6, 7);
    h->leave();
    EXPECT_EQ(h->people(), 0);
    EXPECT_EQ(city->homelessThisMonth(), 7);
    EXPECT_EQ(city->population(), 0);
    ASSERT_EQ(h->centreTile()->characters().size(), 1u);
    const auto s = h->centreTile()->characters()[0];
    EXPECT_EQ(s->type(), 1);
    EXPECT_TRUE(static_cast<eSettler*>(s.get())->leaving());
    EXPECT_EQ(s->cityId(), 0);
    EXPECT_EQ(s->actionType(), eCharacterActionType::walk);
    eTile* const last = runUntilGone(*s);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(isCityBorderTile(last));
    // Nobody home: nothing happens.
    h->leave();
    EXPECT_TRUE(h->centreTile()->characters().empty());
}

TEST_F(eSettlerTest, ResidentsWithNoWayOutVanishAtOnce) {
    // A walled-in tile: every tile around the house is water.
    const auto h = house(10, 10, 3);
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            if(dx == 0 && dy == 0) continue;
            tile(10 + dx, 10 + dy)->setTerrain(eTerrain::water);
        }
    }
    h->leave();
    ASSERT_EQ(h->centreTile()->characters().size(), 1u);
    board->waitForWorkers();
    EXPECT_TRUE(h->centreTile()->characters().empty());
}

TEST(CityBorderTile, EdgesAndOtherCities) {
    const auto board = makePoolBoard(10, 20);
    board->addBoardCity(0);
    board->assignAllTilesToCity(0);
    eTile* const inner = tileAtXY(board.get(), 8, 4);
    ASSERT_NE(inner, nullptr);
    EXPECT_FALSE(isCityBorderTile(inner));
    inner->tileRel(1, 0)->setCityId(1);
    EXPECT_TRUE(isCityBorderTile(inner));
    // A diagonal neighbour of another city does not count.
    inner->tileRel(1, 0)->setCityId(0);
    inner->tileRel(1, 1)->setCityId(1);
    EXPECT_FALSE(isCityBorderTile(inner));
    EXPECT_TRUE(isCityBorderTile(board->tileAtCell(0, 0)));
    EXPECT_FALSE(isCityBorderTile(nullptr));
}
}
