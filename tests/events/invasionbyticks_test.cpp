/*
 * Plays whole invasions by advancing the board's clock, with no direct call to the event's
 * trigger. An event that falls due sends an offer, the fixture's event handler keeps the answer in
 * pendingFight, and tickUntil() gives it after the tick. From then on the tests follow the city's
 * list of invasion handlers and the recorded event codes until the outcome is reported and the
 * handlers are gone. Waits are bounded by a number of ticks, so a stalled invasion fails the test
 * instead of hanging it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "buildings/markers/ebanner.h"
#include "characters/militarytestutil.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/einvasionevent.h"
#include "events/eplayerconquestevent.h"

// Invasions played by the board's ticks on a board of two cities: city 0
// of the human player 1 and city 1 of the computer player 2. The human
// answers every invasion offer by fighting; nobody defends.

namespace {
class InvasionByTicksTest : public ::testing::Test, public eMilitaryWorld {
protected:
    InvasionByTicksTest() {
        board->setDate(eDate(1, 0, 1));
        board->addBoardCity(1);
        for(const int p : {1, 2}) board->addBoardPlayer(p);
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            codes.push_back(e);
            // The answer is stored and not called here, because the event is still in the middle
            // of sending its offer.
            if(e == eEvent::invasionAttack && ed.thirdChoice) pendingFight = ed.thirdChoice;
        });
        board->incStateCounter();
    }
    ~InvasionByTicksTest() override {
        // The loop walks a copy, since deleting a handler takes it off the city's list.
        for(eInvasionHandler* const h : std::vector<eInvasionHandler*>(city->invasionHandlers())) {
            delete h;
        }
        for(const auto& m : markers) {
            // The tile was given a share in the marker, so clearing the vector alone would not
            // take it off the board.
            if(m->tile()) m->tile()->removeBanner(m.get());
        }
        board->clearPendingDeletes();
    }

    // The kinds used here are 2 for a land point, 8 for a sea point and 9 for the place to
    // disembark. For the first two, the id is what the event's point id must match.
    void marker(int kind, int id, eTile* t) {
        auto m = std::make_shared<eBanner>(kind, id, t, board.get());
        t->addBanner(m);
        markers.push_back(m);
    }

    // Ticks of 50 ms until the test holds or the time runs out; the answer
    // to an offer is given between two ticks, as the view would.
    bool tickUntil(const std::function<bool()>& done, int maxTicks) {
        for(int i = 0; i < maxTicks; i++) {
            // The condition is tested before each tick and once more after the last, so one that
            // already holds costs no time. 200 ticks cover 10,000 ms of game time.
            if(done()) return true;
            board->incTime(50);
            board->waitForWorkers();
            if(pendingFight) {
                const auto fight = pendingFight;
                // Cleared before the call, so that an offer made while the fight starts is kept
                // and not wiped out.
                pendingFight = nullptr;
                fight();
            }
        }
        return done();
    }

    int count(eEvent code) const {
        return static_cast<int>(std::count(codes.begin(), codes.end(), code));
    }
    // A defence that holds is reported under one of two codes, with or without a monument, so
    // three codes have to be added up.
    int outcomes() const {
        return count(eEvent::invasionDefeat) + count(eEvent::invasionRepelled) +
               count(eEvent::invasionRepelledMonument);
    }

    // An invasion of city 0 from the point by world city 3 of player 2,
    // which is not on the board, dated two days on.
    std::shared_ptr<eInvasionEvent> dueInvasion(int pointId) {
        world.setCityPlayer(3, 2);
        auto e = std::dynamic_pointer_cast<eInvasionEvent>(
                createGameEvent(0, eInvasionEvent::sType, 0, board.get()));
        e->setCity(world.city(3));
        // The range and the chosen id are both set to the same point, which leaves planning
        // nothing else to choose.
        e->setPointRange(pointId, pointId);
        e->setPointId(pointId);
        e->setCount(8);
        eDate due = board->date();
        due.addDays(2);
        e->setDateAndRepeats(due, 0, 1);
        city->rootEvents().push_back(e);
        return e;
    }

    std::vector<eEvent> codes;
    std::function<void()> pendingFight;
    std::vector<std::shared_ptr<eBanner>> markers;
};
}

TEST_F(InvasionByTicksTest, AForeignArmyByLandFightsAndTheOutcomeIsReportedOnce) {
    marker(2, 1, tile(6, 6));
    auto e = dueInvasion(1);
    ASSERT_TRUE(tickUntil([&] { return count(eEvent::invasionAttack) > 0; }, 200));
    EXPECT_EQ(codes.front(), eEvent::invasionAttack);
    // The tick that brought the offer has already had its answer inside tickUntil(), so these five
    // ticks are just slack.
    ASSERT_TRUE(tickUntil([&] { return !city->invasionHandlers().empty(); }, 5));
    ASSERT_TRUE(tickUntil([&] { return outcomes() > 0; }, 20000));
    // No defender: the invaders take the city.
    EXPECT_EQ(count(eEvent::invasionDefeat), 1);
    ASSERT_TRUE(tickUntil([&] { return city->invasionHandlers().empty(); }, 4000));
    // A condition that never holds makes this run all 200 ticks, giving a second report the time
    // to appear before the count is checked.
    tickUntil([] { return false; }, 200);
    EXPECT_EQ(outcomes(), 1);
    EXPECT_TRUE(e->finished());
}

TEST_F(InvasionByTicksTest, AForeignArmyBySeaLandsAtTheDisembarkMarker) {
    for(int c = 10; c < 30; c++) {
        for(int r = 20; r < 40; r++) board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    // The boats keep off the water's edge: both markers lie in open water.
    marker(8, 8, board->tileAtCell(20, 35));
    marker(9, 0, board->tileAtCell(20, 23));
    auto e = dueInvasion(8);
    ASSERT_TRUE(tickUntil([&] { return !city->invasionHandlers().empty(); }, 200));
    eInvasionHandler* const h = city->invasionHandlers()[0];
    // The names cross over: the event's landing tile is the water tile where the boats stop, which
    // the handler calls its disembark tile.
    EXPECT_EQ(h->disembarkTile(), e->landingTile());
    ASSERT_TRUE(tickUntil([&] { return h->stage() != 0 || !isInvasionHandlerOnBoard(board.get(), h); },
                          8000));
    ASSERT_TRUE(isInvasionHandlerOnBoard(board.get(), h));
    bool landed = false;
    for(const auto& b : h->banners()) landed = landed || !b->soldiers().empty();
    EXPECT_TRUE(landed);
    ASSERT_TRUE(tickUntil([&] { return outcomes() > 0; }, 20000));
    ASSERT_TRUE(tickUntil([&] { return city->invasionHandlers().empty(); }, 4000));
    EXPECT_EQ(outcomes(), 1);
}

TEST_F(InvasionByTicksTest, AComputerCitysConquestInvadesTheOtherCityAndComesHome) {
    marker(2, 1, tile(6, 6));
    eBoardCity* const attacker = board->boardCity(1);
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
    eEnlistedForces forces;
    for(int i = 0; i < 2; i++) {
        auto b = soldierBanner(1, 8);
        banners.push_back(b);
        forces.banners.push_back(b);
    }
    // What the computer player's monthly army routine does once it is
    // ready: the banners leave, and the conquest is dated by the travel.
    board->sendForcesAbroad(forces);
    const auto conquest = makeSelfRef<ePlayerConquestEvent>(1, 0, board.get());
    eDate due = board->date();
    due.addDays(3);
    conquest->setDate(due);
    conquest->setPeriod(3, 3);
    conquest->setRepeats(1);
    // Because the target is a city of the board, this also puts an invasion among that city's root
    // events, which is the one counted below.
    conquest->setForcesAndCity(due, forces, world.city(0));
    attacker->rootEvents().push_back(conquest);
    ASSERT_EQ(city->rootEvents().size(), 1u);
    EXPECT_EQ(board->boardPlayer(2)->conquestEvents(), std::vector<eGameEvent*>{conquest.get()});

    ASSERT_TRUE(tickUntil([&] { return !city->invasionHandlers().empty(); }, 400));
    EXPECT_TRUE(board->boardPlayer(2)->conquestEvents().empty());
    // The invasion has started, so the conquest is off the open list, but it stays unfinished
    // until that invasion is done.
    EXPECT_FALSE(conquest->finished());
    // Either outcome of the fight is accepted; what matters is that exactly one is reported. The
    // change of owner is checked just for a win.
    ASSERT_TRUE(tickUntil([&] {
        return count(eEvent::cityConqueredByPlayer) + count(eEvent::playerConquestFails) > 0;
    }, 20000));
    EXPECT_EQ(count(eEvent::cityConqueredByPlayer) + count(eEvent::playerConquestFails), 1);
    if(count(eEvent::cityConqueredByPlayer) == 1) {
        EXPECT_EQ(playerOfCity(board.get(), 0), 2);
    }
    // The limit is the travel time plus five days of slack, turned from milliseconds into ticks of
    // 50.
    ASSERT_TRUE(tickUntil([&] { return count(eEvent::armyReturns) > 0; },
                          (eNumbers::army_travel_time_i + 5) * eNumbers::day_length_i / 50));
    EXPECT_EQ(count(eEvent::armyReturns), 1);
    for(const auto& b : banners) EXPECT_FALSE(b->isAbroad());
    ASSERT_TRUE(tickUntil([&] { return conquest->finished(); }, 4000));
}
