/*
 * Checks trade posts and their piers: when trade with a world city is open, when traders and boats
 * are sent, how goods and money move, and how a post is drawn, saved and erased. The fixture
 * builds one land post that trades with a foreign city, and tests add sea posts, piers or a second
 * board city as they need them. Selling and buying go step by step: a call gets the trader's
 * budget, moves at most one unit of each good and returns its worth, which the caller takes off
 * the budget. Limits, stock and treasury carry over from step to step, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ewalkableobject.h"
#include "buildings/buildingtestutil.h"
#include "buildings/markers/ebanner.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eworldcity.h"
#include "characters/actions/etraderaction.h"
#include "characters/actions/etraderactioncallbacks.h"
#include "characters/boats/etradeboat.h"
#include "characters/citizens/etrader.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
// World cities 0-2: 0 is the board's city of player 0, 1 a foreign city,
// 2 a second board city of player 0. A land post on (16, 2) trades with
// the foreign city, prices 200 for wine and 50 for wood.
class eTradePostTest : public eBuildingFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since the world, the board and the player used below are
        // its own.
        eBuildingFixture::SetUp();
        for(int i = 0; i < 3; i++) world.addCity(std::make_shared<eWorldCity>(i));
        // Plain pointers are enough here, because the world keeps the cities it was given.
        foreign = world.city(1).get();
        sister = world.city(2).get();
        world.setCityPlayer(2, 0);
        sisterCity = board->addBoardCity(2);
        board->prices()[eResourceType::wine] = 200;
        board->prices()[eResourceType::wood] = 50;
        // A price of zero lets a good pass through any budget that is not negative, which the
        // trade between sister cities makes use of.
        board->prices()[eResourceType::sculpture] = 0;
        // The last argument picks the kind of post: 0 for land, 1 for sea. The one before it is
        // the id of the post's own city.
        post = place(makeSelfRef<eTradePost>(board.get(), foreign, 0, 0), 16, 2);
        player->setTreasury(1000);
    }
    void TearDown() override {
        // The end of a post is reported to its board and city, so the post is released before the
        // base fixture takes them down.
        post.reset();
        eBuildingFixture::TearDown();
    }

    // A record of a world city's goods list.
    static eResourceTrade goods(eResourceType type, int max, int used = 0) {
        eResourceTrade t;
        t.type = type;
        t.max = max;
        // The used amounts are kept per player id. With nothing used there is no entry at all, as
        // in a record of a good not yet traded.
        if(used > 0) t.used[0] = used;
        return t;
    }
    int drachmaStatistic() { return board->yearlyStatistics()[eResourceType::drachmas].thisYear; }

    eWorldCity* foreign = nullptr;
    eWorldCity* sister = nullptr;
    eBoardCity* sisterCity = nullptr;
    std::shared_ptr<eTradePost> post;
};
}

TEST_F(eTradePostTest, ANewPostTakesNothingInAndJoinsItsCity) {
    EXPECT_EQ(post->type(), eBuildingType::tradePost);
    EXPECT_EQ(post->width(), 4);
    EXPECT_EQ(post->height(), 4);
    EXPECT_EQ(post->maxEmployees(), 24);
    EXPECT_EQ(post->spaceCount(), 15);
    // The lowest 20 bits: the post can store that many kinds of goods, while the masks below start
    // at 0 and so let none of them in.
    EXPECT_EQ(post->storableMask(), 0xfffff);
    EXPECT_EQ(post->getMask(), 0);
    EXPECT_EQ(post->emptyMask(), 0);
    EXPECT_EQ(post->acceptMask(), 0);
    EXPECT_EQ(post->buyMask(), 0);
    EXPECT_EQ(post->sellMask(), 0);
    EXPECT_EQ(post->pierOrientation(), 3);
    // A land post is its own place for unloading; a sea post uses its pier instead.
    EXPECT_EQ(post->unpackBuilding(), post.get());
    EXPECT_FALSE(post->working());
    EXPECT_TRUE(post->activityTest());
    ASSERT_TRUE(post->walkable());
    EXPECT_EQ(post->walkable()->kind(), 0);
    // This sea post lives only until the end of the statement, so the city is back to one post
    // when it is counted next.
    EXPECT_EQ(makeSelfRef<eTradePost>(board.get(), foreign, 0, 1)->walkable()->kind(), 10);
    ASSERT_EQ(city->tradePosts().size(), 1u);
    EXPECT_EQ(city->tradePosts()[0], post.get());
    EXPECT_EQ(city->storages().size(), 1u);

    // The board hears of posts that come and go.
    int changes = 0;
    board->setTradePostsChanged([&changes]() { changes++; });
    {
        // The post exists only within this block. Its creation is the first change and its end at
        // the closing brace the second.
        const auto second = makeSelfRef<eTradePost>(board.get(), foreign, 0, 1);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(city->tradePosts().size(), 2u);
    }
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(city->tradePosts().size(), 1u);
    // A post of a city that is not on the board joins nothing.
    const auto stray = makeSelfRef<eTradePost>(board.get(), foreign, 7, 0);
    EXPECT_EQ(changes, 2);
}

TEST_F(eTradePostTest, TradeIsOpenOnlyWithAWillingVisibleCity) {
    struct eCase {
        const char* name;
        std::function<void()> change;
        bool land, sea;
    };
    // Each case changes one thing about an otherwise open trade. Rivalry closes trade with a
    // foreign city but not with a colony, and a halt touches only its own kind of post, land or
    // sea.
    const std::vector<eCase> cases = {
            {"open", [] {}, true, true},
            {"rebellion", [&] { foreign->setRebellion(true); }, false, false},
            {"rival foreign city",
             [&] { foreign->setRelationship(eWorldCityRelationship::rival); }, false, false},
            {"rival colony",
             [&] {
                 foreign->setType(eWorldCityType::colony);
                 foreign->setRelationship(eWorldCityRelationship::rival);
             },
             true, true},
            {"trade shut down", [&] { foreign->setTradeShutDown(true); }, false, false},
            {"conquered", [&] { foreign->setConqueror(world.city(0)); }, false, false},
            {"invisible", [&] { foreign->setVisible(false); }, false, false},
            {"inactive", [&] { foreign->setInactive(1); }, false, false},
            {"land trade halted", [&] { city->setLandTradeHalted(true); }, false, true},
            {"sea trade halted", [&] { city->setSeaTradeHalted(true); }, true, false},
    };
    // Not placed on the board, as the question whether trade is open needs no tiles.
    const auto sea = makeSelfRef<eTradePost>(board.get(), foreign, 0, 1);
    // Undoes what the cases do to the foreign city. Without it a rebellion from one case would
    // keep trade closed in the following ones and hide their own effect.
    const auto reset = [&] {
        foreign->setRebellion(false);
        foreign->setType(eWorldCityType::foreignCity);
        foreign->setRelationship(eWorldCityRelationship::ally);
        foreign->setTradeShutDown(false);
        foreign->setConqueror(nullptr);
        foreign->setVisible(true);
        foreign->setInactive(0);
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        city->setLandTradeHalted(false);
        city->setSeaTradeHalted(false);
        c.change();
        EXPECT_EQ(post->tradeOpen(), c.land);
        EXPECT_EQ(sea->tradeOpen(), c.sea);
    }
    // No partner: closed. A post whose city is not on the board asks only
    // the world city.
    EXPECT_FALSE(makeSelfRef<eTradePost>(board.get(), nullptr, 0, 0)->tradeOpen());
    reset();
    // The halt is set on city 0, and the post of city 7 does not look at it, so its trade stays
    // open.
    city->setLandTradeHalted(true);
    EXPECT_TRUE(makeSelfRef<eTradePost>(board.get(), foreign, 7, 0)->tradeOpen());
}

TEST_F(eTradePostTest, TradersComeEveryPeriodWhileTradeIsOpen) {
    eNumbers::trader_spawn_period_i = 1000;
    // Adds up comparisons, each worth 0 or 1, to count the characters of one type on the board.
    const auto count = [&](int type) {
        int n = 0;
        for(eCharacter* const c : board->characters()) n += c->type() == type;
        return n;
    };
    // No entry point: the period passes without a trader.
    post->timeChanged(1001);
    EXPECT_EQ(post->traderTime(), 0);
    EXPECT_EQ(count(24), 0);

    // Marks the tile where land traders enter the board.
    createBanner(0, at(15, 8), board.get(), 3);
    // Counting from 0, this reaches exactly 1,000 ms and brings nobody; the single millisecond
    // below is what sends the trader.
    post->timeChanged(1000);
    EXPECT_EQ(count(24), 0);
    // Not working does not matter.
    post->timeChanged(1);
    ASSERT_EQ(count(24), 1);
    eCharacter* trader = nullptr;
    for(eCharacter* const c : board->characters()) {
        if(c->type() == 24) trader = c;
    }
    EXPECT_EQ(trader->tile(), at(15, 8));
    // The trader belongs to the foreign city, while the board city he visits is the post's own.
    EXPECT_EQ(trader->cityId(), 1);
    EXPECT_EQ(trader->boardCityId(), 0);
    const auto* const t = dynamic_cast<const eTrader*>(trader);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->donkeys().size(), 2u);
    for(const auto& d : t->donkeys()) {
        EXPECT_EQ(d->cityId(), 1);
        EXPECT_EQ(d->tile(), at(15, 8));
    }
    const auto* const a = dynamic_cast<const eTraderAction*>(trader->action().get());
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->finishOnComeback());
    EXPECT_EQ(a->homeTile(), at(15, 8));
    EXPECT_EQ(a->tradePost(), post.get());
    EXPECT_EQ(a->unpackBuilding(), post.get());
    EXPECT_EQ(a->sellBudget(), 1000);
    EXPECT_EQ(a->buyBudget(), 1000);
    ASSERT_TRUE(a->walkable());
    // The tile (17, 3) lies under the post, so the trader's rules for walking must let him onto
    // the building he is heading for.
    EXPECT_TRUE(a->walkable()->test(at(17, 3)));
    EXPECT_EQ(a->walkable()->kind(), 8);

    // Closed trade keeps traders away.
    foreign->setTradeShutDown(true);
    // The period is over, but the count stays at the one trader sent before.
    post->timeChanged(1001);
    EXPECT_EQ(count(24), 1);

    // A sea post sends a boat from the river entry to its pier.
    foreign->setTradeShutDown(false);
    const auto sea = place(makeSelfRef<eTradePost>(board.get(), foreign, 0, 1), 21, 2);
    const auto pier = place(makeSelfRef<ePier>(board.get(), 2, 0), 26, 2);
    // Post and pier are linked from both sides: the post must know where its boats unload, and the
    // pier which post it serves.
    sea->setUnpackBuilding(pier.get());
    pier->setTradePost(sea.get());
    // With a pier but no river entry the period passes without a boat, just as it did for the land
    // post.
    sea->timeChanged(1001);
    EXPECT_EQ(count(80), 0);
    createBanner(0, at(27, 9), board.get(), 11);
    sea->timeChanged(1001);
    ASSERT_EQ(count(80), 1);
    for(eCharacter* const c : board->characters()) {
        if(c->type() != 80) continue;
        EXPECT_EQ(c->tile(), at(27, 9));
        const auto* const boat = dynamic_cast<const eTraderAction*>(c->action().get());
        ASSERT_TRUE(boat);
        // The boat unloads at the pier and not at the post behind it.
        EXPECT_EQ(boat->unpackBuilding(), pier.get());
        EXPECT_EQ(boat->walkable()->kind(), 8);
        EXPECT_TRUE(boat->walkable()->test(at(27, 3)));
        // Arrived, the boat lies alongside its pier: 6 at piers facing 0 or
        // 2, else 0.
        auto* const trip = const_cast<eTraderAction*>(boat);
        // Pairs of the pier's facing and the orientation the boat must end up with.
        for(const auto& [facing, lies] : std::vector<std::pair<int, int>>{{0, 6}, {1, 0},
                                                                          {2, 6}, {3, 0}}) {
            SCOPED_TRACE(facing);
            sea->setPierOrientation(facing);
            // Starts from 3, which is neither 0 nor 6, so a boat that was not turned at all would
            // fail the check.
            c->setOrientation(3);
            trip->setArrived(false);
            // Calls the arrival step directly, which saves walking the boat to its pier four
            // times.
            eTA_goToTradePostFinish(*board, trip).call();
            EXPECT_TRUE(trip->arrived());
            EXPECT_EQ(c->orientation(), lies);
        }
    }
    // A land trader keeps the way it faces.
    for(eCharacter* const c : board->characters()) {
        if(c->type() != 24) continue;
        auto* const trip = dynamic_cast<eTraderAction*>(c->action().get());
        ASSERT_TRUE(trip);
        c->setOrientation(3);
        eTA_goToTradePostFinish(*board, trip).call();
        EXPECT_TRUE(trip->arrived());
        EXPECT_EQ(c->orientation(), 3);
    }
}

TEST_F(eTradePostTest, ForeignTradeWithinLimitsAndBudgets) {
    // The goods must be accepted before they can be stored by add; masks of several goods are
    // joined with a bitwise or.
    post->setAcceptMask(eResourceType::wine | eResourceType::wood);
    post->add(eResourceType::wine, 8);
    post->setSellMask(eResourceType::wine);
    foreign->buys().push_back(goods(eResourceType::wine, 3));
    // A trader with budget 1000 buys at most 5 at 200 each; here the
    // yearly limit of 3 stops it first.
    int budget = 1000;
    std::vector<int> steps;
    // Plays the trader's part: one call per step, with the returned worth taken off his budget.
    for(int i = 0; i < 5; i++) {
        const int got = post->sell(budget);
        budget -= got;
        steps.push_back(got);
    }
    // Three units at 200 use up the yearly limit of 3. The last two steps bring nothing, although
    // 400 of the budget and 5 units of wine are left.
    EXPECT_EQ(steps, (std::vector<int>{200, 200, 200, 0, 0}));
    EXPECT_EQ(post->count(eResourceType::wine), 5);
    EXPECT_EQ(foreign->buys()[0].used[0], 3);
    EXPECT_EQ(player->treasury(), 1600);
    // Entry 1 of the year's finances takes the income from sales; purchases go to entry 6, as
    // checked further down.
    EXPECT_EQ(player->thisYearFinances()[1], 600);
    EXPECT_EQ(drachmaStatistic(), 600);

    // Without the limit the budget stops it after 5.
    foreign->buys()[0] = goods(eResourceType::wine, 100);
    post->add(eResourceType::wine, 3);
    budget = 1000;
    int sold = 0;
    for(int i = 0; i < 8; i++) {
        const int got = post->sell(budget);
        budget -= got;
        sold += got > 0;
    }
    EXPECT_EQ(sold, 5);
    EXPECT_EQ(budget, 0);

    // Each resource is held against the budget as it stood at the start of
    // the step: 250 buys both goods and the budget goes below 0.
    foreign->buys() = {goods(eResourceType::wine, 10), goods(eResourceType::wood, 10)};
    post->setSellMask(eResourceType::wine | eResourceType::wood);
    post->add(eResourceType::wine, 2);
    post->add(eResourceType::wood, 2);
    // One unit of each good in one step: 200 for the wine and 50 for the wood.
    EXPECT_EQ(post->sell(250), 250);
    EXPECT_EQ(post->sell(-1), 0);
    // A good that is not in the sell mask is not sold.
    post->setSellMask(eResourceType::wood);
    // The wine stays at the 4 units left by the step before, and only one wood is sold.
    EXPECT_EQ(post->sell(1000), 50);
    EXPECT_EQ(post->count(eResourceType::wine), 4);

    // Imports: the accepted mask is not asked, the room and maxima are.
    post->take(eResourceType::wine, 100);
    post->setAcceptMask(0);
    post->setBuyMask(eResourceType::wine);
    foreign->sells().push_back(goods(eResourceType::wine, 2));
    // Enough for one purchase and half of the next, so the second one takes the treasury below
    // zero.
    player->setTreasury(300);
    // An old date, so that the change to today's date shows when the treasury falls into debt.
    player->setDebtDate(eDate(1, 0, -2000));
    const eDate today(5, 3, -1400);
    board->setDate(today);
    EXPECT_EQ(post->buy(1000), 200);
    EXPECT_EQ(post->count(eResourceType::wine), 1);
    // The treasury holds only 100 now and the purchase still goes through: the step looks at the
    // trader's budget, not at the player's money.
    EXPECT_EQ(post->buy(1000), 200);
    EXPECT_EQ(player->treasury(), -100);
    EXPECT_EQ(player->debtDate(), today);
    EXPECT_EQ(player->thisYearFinances()[6], 400);
    EXPECT_EQ(post->buy(1000), 0) << "yearly limit";
    foreign->sells()[0] = goods(eResourceType::wine, 100);
    // The post holds 2 units, so a maximum of 3 leaves room for one more purchase and stops the
    // next, although the yearly limit is far away.
    post->setMaxCounts({{eResourceType::wine, 3}});
    EXPECT_EQ(post->buy(1000), 200);
    EXPECT_EQ(post->buy(1000), 0) << "maximum";
    EXPECT_EQ(post->count(eResourceType::wine), 3);

    // Closed trade moves nothing.
    foreign->setTradeShutDown(true);
    post->setSellMask(eResourceType::wine);
    EXPECT_EQ(post->sell(1000), 0);
    EXPECT_EQ(post->count(eResourceType::wine), 3);
}

TEST_F(eTradePostTest, ForeignTradeOfAnotherPlayersPost) {
    // The money and counts go to the owner of the post's city; the board's
    // statistic counts only its own player.
    world.setCityPlayer(0, 4);
    eBoardPlayer* const owner = board->addBoardPlayer(4);
    owner->setTreasury(0);
    post->setAcceptMask(eResourceType::wine);
    post->add(eResourceType::wine, 4);
    post->setSellMask(eResourceType::wine);
    foreign->buys().push_back(goods(eResourceType::wine, 2, 0));
    // Player 0 has used up the limit of 2. The sale below still works, because the limit is
    // counted for the post's owner, player 4, who has used nothing yet.
    foreign->buys()[0].used[0] = 2;
    EXPECT_EQ(post->sell(1000), 200);
    EXPECT_EQ(foreign->buys()[0].used[4], 1);
    EXPECT_EQ(owner->treasury(), 200);
    EXPECT_EQ(player->treasury(), 1000);
    // The sale was not made by the board's own player, so the yearly statistic does not move.
    EXPECT_EQ(drachmaStatistic(), 0);
}

TEST_F(eTradePostTest, TradeBetweenTwoCitiesOfOnePlayerMovesNoMoney) {
    const auto toSister = place(makeSelfRef<eTradePost>(board.get(), sister, 0, 0), 21, 2);
    toSister->setAcceptMask(eResourceType::wine | eResourceType::sculpture);
    // With 4 units of wine to a space and one sculpture to a space this takes 8 + 6 = 14 of the 15
    // spaces, so both goods fit in full.
    toSister->add(eResourceType::wine, 30);
    toSister->add(eResourceType::sculpture, 6);
    toSister->setSellMask(eResourceType::wine | eResourceType::sculpture);
    // At most 4 x 4 + 1 units of wine wait for the sister city, 1 x 4 + 1
    // sculptures.
    int worth = 0;
    // Thirty steps are more than the goods can use; the waiting limit stops both before the stock
    // runs out, with 13 wine and 1 sculpture left over.
    for(int i = 0; i < 30; i++) worth += toSister->sell(1000);
    EXPECT_EQ(city->countFor(2, eResourceType::wine), 17);
    EXPECT_EQ(city->countFor(2, eResourceType::sculpture), 5);
    // The steps still report the worth of the wine, so the trader's budget shrinks as in foreign
    // trade, but no money reaches the treasury. The sculptures add nothing at a price of 0.
    EXPECT_EQ(worth, 17 * 200);
    EXPECT_EQ(player->treasury(), 1000);
    EXPECT_EQ(drachmaStatistic(), 0);
    EXPECT_EQ(toSister->sell(100), 0) << "the budget is still asked";

    // The sister city's post to this city takes them in, ascending by
    // resource, one unit of each per step, whatever its accepted mask.
    const auto fromHome = makeSelfRef<eTradePost>(board.get(), world.city(0).get(), 2, 0);
    EXPECT_EQ(fromHome->acceptMask(), 0);
    EXPECT_EQ(fromHome->buy(1000), 200);
    EXPECT_EQ(fromHome->count(eResourceType::wine), 1);
    EXPECT_EQ(fromHome->count(eResourceType::sculpture), 1);
    EXPECT_EQ(city->countFor(2, eResourceType::wine), 16);
    EXPECT_EQ(city->countFor(2, eResourceType::sculpture), 4);
    // Within a budget of 100 only the sculpture (no price) comes.
    EXPECT_EQ(fromHome->buy(100), 0);
    EXPECT_EQ(city->countFor(2, eResourceType::wine), 16);
    EXPECT_EQ(city->countFor(2, eResourceType::sculpture), 3);

    // Once two units of wine are gone the seller may send one more.
    for(int i = 0; i < 2; i++) fromHome->buy(1000);
    EXPECT_EQ(toSister->sell(1000), 200);
    EXPECT_EQ(city->countFor(2, eResourceType::wine), 15);
}

TEST_F(eTradePostTest, CountMapIncrement) {
    // A key that is missing counts from 0, a negative value goes up by one like any other, and the
    // result is the new value. Only the keys 7 and 3 exist at the end.
    std::map<int, int> m;
    EXPECT_EQ(intCountMapIncrement(m, 7), 1);
    EXPECT_EQ(intCountMapIncrement(m, 7), 2);
    m[3] = -4;
    EXPECT_EQ(intCountMapIncrement(m, 3), -3);
    EXPECT_EQ(m.size(), 2u);
}

TEST_F(eTradePostTest, PostAndPierAreErasedTogether) {
    // Runs once with the post erased first and once with the pier, since either one must take the
    // other with it.
    for(const bool fromPost : {true, false}) {
        SCOPED_TRACE(fromPost);
        const auto sea = place(makeSelfRef<eTradePost>(board.get(), foreign, 0, 1), 21, 2);
        const auto pier = place(makeSelfRef<ePier>(board.get(), 1, 0), 26, 2);
        sea->setUnpackBuilding(pier.get());
        pier->setTradePost(sea.get());
        EXPECT_EQ(sea->unpackBuilding(), pier.get());
        (fromPost ? static_cast<eBuilding*>(sea.get()) : pier.get())->erase();
        EXPECT_TRUE(sea->deleted());
        EXPECT_TRUE(pier->deleted());
        // Both buildings must let go of their tiles; the second round places a new pair on the
        // same ones.
        EXPECT_EQ(at(21, 2)->building(), nullptr);
        EXPECT_EQ(at(27, 3)->building(), nullptr);
        // Both are already marked as deleted here, and erasing them again must do no harm.
        sea->erase();
        pier->erase();
        board->clearPendingDeletes();
    }
    // A land post erases itself alone; a post whose pier is gone has no
    // place for traders.
    post->erase();
    EXPECT_TRUE(post->deleted());
    const auto sea = makeSelfRef<eTradePost>(board.get(), foreign, 0, 1);
    {
        // This pier goes out of existence at the end of the block without being erased, and the
        // post must forget it instead of keeping a pointer to it.
        const auto pier = makeSelfRef<ePier>(board.get(), 0, 0);
        sea->setUnpackBuilding(pier.get());
    }
    EXPECT_EQ(sea->unpackBuilding(), nullptr);
    // A river entry is there, so the missing pier is the only reason left why no boat appears.
    createBanner(0, at(27, 9), board.get(), 11);
    sea->spawnTrader();
    EXPECT_TRUE(board->characters().empty());
}

TEST_F(eTradePostTest, SpritesOfPostAndPier) {
    eTestTextureRegistry registry;
    eBuildingTextures& t = eGameTextures::buildingTextures[1];
    t.tradingPost = std::make_shared<eTexture>();
    t.pier2 = std::make_shared<eTexture>();
    // Four frames each for the animation and the pier, so the remainders modulo 4 below pick a
    // definite sprite.
    fillTextureCollection(t.tradingPostOverlay, 4);
    fillTextureCollection(t.pier1, 4);
    t.emptyStorage = std::make_shared<eTexture>();
    fillTextureCollection(t.wineStorage, 4);
    t.sculptureStorage = std::make_shared<eTexture>();
    const auto sea = makeSelfRef<eTradePost>(board.get(), foreign, 0, 1);
    EXPECT_EQ(post->getTexture(1), t.tradingPost);
    EXPECT_EQ(sea->getTexture(1), t.pier2);

    post->setAcceptMask(eResourceType::wine | eResourceType::sculpture);
    // Six units of wine fill one space with 4 and put 2 into the next, which the sprites 3 and 1
    // stand for: a sprite's index is the number of units less one.
    post->add(eResourceType::wine, 6);
    post->add(eResourceType::sculpture, 1);
    auto o = post->getOverlays(1);
    // One overlay for each of the 15 spaces, including the empty ones, which get a sprite of their
    // own.
    ASSERT_EQ(o.size(), 15u);
    EXPECT_EQ(o[0].texture, t.wineStorage.getTexture(3));
    EXPECT_EQ(o[1].texture, t.wineStorage.getTexture(1));
    EXPECT_EQ(o[2].texture, t.sculptureStorage);
    EXPECT_EQ(o[3].texture, t.emptyStorage);
    EXPECT_EQ(o[0].x, -1.5);
    EXPECT_EQ(o[0].y, -3.5);
    EXPECT_EQ(o[14].x, 1.5);
    EXPECT_EQ(o[14].y, -1.5);
    EXPECT_TRUE(o[7].alignBottom);
    // The animation while working, at the post's kind's place.
    post->setWorking(true);
    sea->setWorking(true);
    board->setFrameCounter(5);
    o = post->getOverlays(1);
    // The animation is one more overlay and comes first, which moves the goods of the spaces back
    // by one.
    ASSERT_EQ(o.size(), 16u);
    EXPECT_EQ(o[0].x, -3.1);
    EXPECT_EQ(o[0].y, -7.2);
    // The post's own frame shift is added to the board's counter of 5 before the remainder is
    // taken.
    EXPECT_EQ(o[0].texture, t.tradingPostOverlay.getTexture((5 + post->frameShift()) % 4));
    o = sea->getOverlays(1);
    EXPECT_EQ(o[0].x, -1.75);
    EXPECT_EQ(o[0].y, -5.85);

    // The pier turns with the view.
    const auto pier = makeSelfRef<ePier>(board.get(), 3, 0);
    EXPECT_EQ(pier->type(), eBuildingType::pier);
    EXPECT_EQ(pier->width(), 2);
    for(int rotation = 0; rotation < 4; rotation++) {
        board->setRotation(rotation);
        // The view's rotation is added to the pier's own orientation of 3 and wraps round, so the
        // four views give the sprites 3, 0, 1 and 2.
        EXPECT_EQ(pier->getTexture(1), t.pier1.getTexture((3 + rotation) % 4));
    }
}

TEST_F(eTradePostTest, SavedBodyAndDamagedTime) {
    post->setBuyMask(0x30);
    post->setSellMask(0x4400);
    // Values unlike those of a new post, so a field that is left out when saving or loading shows
    // in the copy.
    post->setTraderTime(1234);
    post->setAcceptMask(eResourceType::wine);
    post->add(eResourceType::wine, 3);
    const auto bytes = buildingBytesOf(*post);
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    // Writes just the storage part by naming the base class. The full body is 12 bytes longer, the
    // room taken by the two masks and the trader time.
    post->eStorageBuilding::write(dst);
    EXPECT_EQ(bytes.size(), dst.length() + 12);
    // The original gives up its tiles before a copy is read from the record of the same building.
    for(eTile* const t : post->underTiles()) t->setBuilding(nullptr);
    const auto copy = makeSelfRef<eTradePost>(board.get(), foreign, 0, 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->buyMask(), 0x30);
    EXPECT_EQ(copy->sellMask(), 0x4400);
    EXPECT_EQ(copy->traderTime(), 1234);
    EXPECT_EQ(copy->count(eResourceType::wine), 3);
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // The negative time can be set and written; it is the reading side that reports it and keeps
    // the timer at 0.
    post->setTraderTime(-5);
    const auto damaged = makeSelfRef<eTradePost>(board.get(), foreign, 0, 0);
    const auto bad = buildingBytesOf(*post);
    eReadStream src(bad.data(), bad.size());
    damaged->read(src);
    EXPECT_EQ(src.error(), "trade post trader time -5 is negative");
    EXPECT_EQ(damaged->traderTime(), 0);
    // Nothing is checked after these ticks. A post whose read failed only has to take time without
    // trouble.
    for(int i = 0; i < 3; i++) damaged->timeChanged(20000);
}
