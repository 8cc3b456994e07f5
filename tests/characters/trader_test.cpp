/*
 * Plays a trader's round trip on a live board: it comes in at the entry point, walks up to the
 * trade post, buys one unit per wait and walks off the board again. The fixture ties a post of
 * board city 0 to a world city that buys wine, and the tests step the board until the trip reports
 * arrived, unreachable or finishedTrading. Progress is polled under a step limit because the path
 * search is queued and its answer comes later. The last test saves a trip in mid-walk, reads it
 * back and lets the copy go on to the post.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardplayer.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/eterrain.h"
#include "board/etile.h"
#include "board/pooltestutil.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/etraderaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"

namespace {
// Board city 0 of player 0 covers the board (tiles with x in 20..45 and y
// in 0..12); world city 1 buys wine at 200. A land post on (34, 4) and the
// entry point on (21, 6).
class eTraderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These numbers are static and shared by the whole test program, so they are set to their
        // defaults on both sides of a test.
        eNumbers::setDefaults();
        seedRandom(5);
        for(int i = 0; i < 2; i++) fWorld.addCity(std::make_shared<eWorldCity>(i));
        fWorld.setCityPlayer(0, 0);
        fWorld.setActivePlayerId(0);
        fBoard = makeSelfRef<eGameBoard>(&fWorld);
        fBoard->threadPool().setHardwareConcurrency(2);
        fBoard->resize(40, 80);
        fCity = addWholeBoardCity(*fBoard, 0);
        fPlayer = fBoard->addBoardPlayer(0);
        // Starting from 0 makes the final treasury equal to what the post has earned.
        fPlayer->setTreasury(0);
        fBoard->prices()[eResourceType::wine] = 200;
        fPartner = fWorld.city(1).get();
        eResourceTrade wine;
        wine.type = eResourceType::wine;
        // The limit of 100 and the 8 units stored below both exceed the 5 units that a budget of
        // 1000 buys at 200, so the budget is what ends the trade.
        wine.max = 100;
        fPartner->buys().push_back(wine);
        fPost = makeSelfRef<eTradePost>(fBoard.get(), fPartner, 0, 0);
        placeOnTiles(*fBoard, fPost, 34, 4, 4, 4);
        fPost->setAcceptMask(eResourceType::wine);
        fPost->add(eResourceType::wine, 8);
        createBanner(0, at(21, 6), fBoard.get(), 3);
    }
    void TearDown() override {
        // The wait has to come before clear(), so that no worker is still busy with the board
        // while it is emptied.
        fBoard->waitForWorkers();
        fBoard->clear();
        eNumbers::setDefaults();
    }

    eTile* at(int x, int y) const { return tileAtXY(fBoard.get(), x, y); }
    void tick() { playStep(*fBoard, 50, false); }
    bool runUntil(const std::function<bool()>& done, int limit = 4000) {
        return playUntil(done, limit, [this] { tick(); });
    }
    // The trader the post sends now.
    eCharacter* sendTrader() {
        // The search below returns the first character of type 24, so an earlier trader must have
        // left the board before this is called again.
        fPost->spawnTrader();
        for(eCharacter* const c : fBoard->characters()) {
            if(c->type() == 24) return c;
        }
        return nullptr;
    }
    static eTraderAction* tripOf(eCharacter* c) {
        // The pointer is borrowed from the character and is good only while this action stays set;
        // it is null when the action is of another type.
        return dynamic_cast<eTraderAction*>(c->action().get());
    }

    eWorldBoard fWorld;
    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
    eBoardPlayer* fPlayer = nullptr;
    eWorldCity* fPartner = nullptr;
    std::shared_ptr<eTradePost> fPost;
};
}

TEST_F(eTraderTest, ATraderBuysWithinItsBudgetAndGoesHome) {
    fPost->setSellMask(eResourceType::wine);
    eCharacter* const trader = sendTrader();
    ASSERT_TRUE(trader);
    // This goes empty once the trader is destroyed, which the raw pointers trader and trip cannot
    // show; after that neither may be used.
    eStdPointer<eCharacter> watch(trader);
    eTraderAction* const trip = tripOf(trader);
    ASSERT_TRUE(runUntil([&] { return trip->arrived(); }));
    // One step short of the post: next to it, not on it.
    const eTile* const t = trader->tile();
    // Distance to the post on each axis, 0 when the tile lies within its span. With the post on x
    // 34 to 37 and y 4 to 7, a trader on (33, 6) gives dx = 1 and dy = 0, so the maximum is 1; on
    // the post itself it would be 0.
    const SDL_Rect& r = fPost->tileRect();
    const int dx = std::max({r.x - t->x(), 0, t->x() - (r.x + r.w - 1)});
    const int dy = std::max({r.y - t->y(), 0, t->y() - (r.y + r.h - 1)});
    EXPECT_EQ(std::max(dx, dy), 1);
    // Each trade step is a wait of 500 ms, standing.
    const auto waiting = [&] {
        return std::dynamic_pointer_cast<eWaitAction>(trip->currentAction());
    };
    ASSERT_TRUE(runUntil([&] { return waiting() != nullptr; }));
    EXPECT_EQ(waiting()->time(), 500);
    EXPECT_EQ(trader->actionType(), eCharacterActionType::stand);

    // Five steps at 200 spend the budget of 1000; the sixth moves nothing.
    std::vector<int> budgets;
    // Only a changed budget is recorded, so the waits between two steps add no entries, and
    // neither does the last step, which finds the budget at 0.
    ASSERT_TRUE(runUntil([&] {
        if(budgets.empty() || budgets.back() != trip->sellBudget()) {
            budgets.push_back(trip->sellBudget());
        }
        return trip->finishedTrading();
    }));
    EXPECT_EQ(budgets, (std::vector<int>{1000, 800, 600, 400, 200, 0}));
    // The five units show up on every side: 8 - 5 = 3 left in the post, 5 x 200 = 1000 in the
    // treasury and 5 used up of the partner's wine limit.
    EXPECT_EQ(fPost->count(eResourceType::wine), 3);
    EXPECT_EQ(fPlayer->treasury(), 1000);
    EXPECT_EQ(fPartner->buys()[0].used[0], 5);
    // Home again it leaves the board.
    ASSERT_TRUE(runUntil([&] { return !watch; }));
}

TEST_F(eTraderTest, NothingToTradeEndsAfterTheFirstStep) {
    // No sell mask is set here, so the post accepts wine but offers none to the trader.
    eCharacter* const trader = sendTrader();
    ASSERT_TRUE(trader);
    eStdPointer<eCharacter> watch(trader);
    eTraderAction* const trip = tripOf(trader);
    ASSERT_TRUE(runUntil([&] { return trip->arrived(); }));
    int steps = 0;
    ASSERT_TRUE(runUntil([&] {
        // This is a flag, not a counter: it turns to 1 when a wait is seen and stays there,
        // showing that the trader waits even with nothing to trade.
        if(std::dynamic_pointer_cast<eWaitAction>(trip->currentAction())) steps = 1;
        return trip->finishedTrading();
    }));
    EXPECT_EQ(steps, 1);
    // The trip needs one more tick after trading ends to take up the walk that is checked next.
    tick();
    EXPECT_EQ(trader->actionType(), eCharacterActionType::walk) << "walking home";
    ASSERT_TRUE(runUntil([&] { return !watch; }));
    EXPECT_EQ(fPost->count(eResourceType::wine), 8);
}

TEST_F(eTraderTest, AnUnreachablePostOrAGonePostSendsTheTraderHome) {
    // Water all round the post: no way there.
    for(int x = 32; x <= 39; x++) {
        // The water forms a ring two tiles wide, for example (33, 4) but not (34, 4), which is the
        // post's. The entry point at x = 21 stays dry.
        for(int y = 2; y <= 9; y++) {
            const SDL_Rect& r = fPost->tileRect();
            const bool post = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
            if(!post) at(x, y)->setTerrain(eTerrain::water);
        }
    }
    eCharacter* const trader = sendTrader();
    eStdPointer<eCharacter> watch(trader);
    eTraderAction* const trip = tripOf(trader);
    ASSERT_TRUE(runUntil([&] { return trip->unreachable(); }));
    EXPECT_FALSE(trip->arrived());
    ASSERT_TRUE(runUntil([&] { return !watch; }));

    // A post destroyed while its trader walks: home at the next decision.
    for(int x = 32; x <= 39; x++) {
        // The ground is opened again only after the first trader has gone, so the second one
        // starts with a clear way.
        for(int y = 2; y <= 9; y++) at(x, y)->setTerrain(eTerrain::dry);
    }
    eCharacter* const second = sendTrader();
    eStdPointer<eCharacter> watch2(second);
    eTraderAction* const trip2 = tripOf(second);
    ASSERT_TRUE(runUntil([&] { return trip2->arrived(); }));
    fPost->erase();
    // The fixture's own reference must go too, or it would keep the post alive and tradePost()
    // would not turn null.
    fPost.reset();
    fBoard->clearPendingDeletes();
    EXPECT_EQ(trip2->tradePost(), nullptr);
    ASSERT_TRUE(runUntil([&] { return !watch2; }));
    EXPECT_EQ(fPlayer->treasury(), 0);
}

TEST_F(eTraderTest, ATraderSavedOnItsWayFindsThePostAgain) {
    fPost->setSellMask(eResourceType::wine);
    eCharacter* const trader = sendTrader();
    eTraderAction* const trip = tripOf(trader);
    // The search is queued: save before its result comes.
    trader->incTime(50);
    // Ids are given out before writing, since the saved trip refers to its post by id. Only the
    // trader has been stepped, not the board, so the walk is still the current action.
    fBoard->assignIoIds();
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    writeCharacterAction(dst, trip);
    buffer.resize(dst.length());
    ASSERT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(trip->currentAction()));

    eReadStream src(buffer.data(), buffer.size());
    const auto loaded = readCharacterAction(src, trader);
    ASSERT_TRUE(loaded);
    // The post is found again in the fixups, so they run before the trip is used, and failed() is
    // read after them to cover both stages.
    src.handleFixups();
    ASSERT_FALSE(src.failed());
    // This replaces the old trip, so from here on only back may be used, not trip.
    trader->setAction(loaded);
    auto* const back = dynamic_cast<eTraderAction*>(loaded.get());
    ASSERT_TRUE(runUntil([&] { return back->arrived(); }));
    EXPECT_FALSE(back->unreachable());
}
