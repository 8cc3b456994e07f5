/*
 * Drives invasions of city 0 from landing to victory or defeat and checks the state after each
 * part. A fixture builds the world, the board and an event that counts reports; a test then makes
 * a handler, gives it an army by sea or by land, and moves time on, either in small ticks or by
 * forcing a 10-second step. The handler is owned by the city and may be deleted inside a tick, so
 * tests look it up on the board before they touch it again. Path searches run on worker threads,
 * which tests pause to hold boats still or wait for to get a fixed result. The last tests write
 * the handler to bytes, read it back, and feed it spoilt records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/eterrain.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/eattackcityaction.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/esoldieraction.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "characters/gods/egod.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/eamazon.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldier.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/eenlistedforces.h"
#include "events/einvasionevent.h"
#include "support/tuningoverride.h"

// The invasion handler and the invaders it makes, on a board of two
// cities: the player's city 0 (the left half) and city 1 of another
// player (the right half).

namespace {
// Test coordinates (x, y) stand for board coordinates (x + kInvasionX, y).
constexpr int kInvasionX = 20;

// An invasion event that counts what its handlers report.
class eInvasionTestEvent : public eInvasionEvent {
public:
    using eInvasionEvent::eInvasionEvent;
    // The overrides do not call the base class, so a report has no effect here but the count.
    // Counting, where a flag would do for a single report, lets tests tell one report from two.
    void invasionSucceeded() override { fSucceeded++; }
    void invasionRepelled() override { fRepelled++; }
    int fSucceeded = 0;
    int fRepelled = 0;
};

// World cities: 0 the player's (player 1, team 1), 1 another player's
// (player 2, team 2), 2 an Atlantean city of player 2, 3 a foreign city
// without a player, 4 an allied foreign city. Board cities 0 and 1 split
// the 40 x 80 board at grid column 20.
class InvasionHandlerTest : public ::testing::Test {
protected:
    // The order matters: the world's cities get their players, teams and nationality before the
    // board is built on that world, every tile gets its city id before the city tiles are updated,
    // and the event comes last because it takes the board. The io ids are given by hand, and the
    // round-trip test expects a loaded handler to find city 3 again.
    InvasionHandlerTest() {
        for(int i = 0; i < 5; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setCityPlayer(0, 1);
        world.setCityPlayer(1, 2);
        world.setCityPlayer(2, 2);
        world.setPlayerTeam(1, 1);
        world.setPlayerTeam(2, 2);
        world.setActivePlayerId(1);
        world.city(2)->setNationality(9);
        for(int i = 0; i < 5; i++) world.city(i)->setIoId(i);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(40, 80);
        target = board->addBoardCity(0);
        other = board->addBoardCity(1);
        for(int c = 0; c < 40; c++) {
            for(int r = 0; r < 80; r++) board->tileAtCell(c, r)->setCityId(c < 20 ? 0 : 1);
        }
        board->updateCityTiles();
        event = makeSelfRef<eInvasionTestEvent>(0, 0, board.get());
    }
    ~InvasionHandlerTest() override {
        // Workers may still be searching paths on this board, so they must finish before it is
        // cleared. The tests that pause the pool resume it before they end, so that this wait
        // meets a running pool.
        board->waitForWorkers();
        board->clear();
    }

    eTile* tile(int x, int y) const { return tileAtXY(board.get(), x + kInvasionX, y); }

    // A handler of the invader against city 0, owned by the city.
    eInvasionHandler* handler(eCityId invader = 3) {
        // The caller gets a plain pointer that it does not own. A test either deletes the handler
        // itself, lets a tick end it, or leaves it to the city. The default invader, city 3, has
        // no player; tests that need an invading player pass city 1, which belongs to player 2.
        return new eInvasionHandler(board.get(), 0, world.city(invader), event.get());
    }
    bool onBoard(const eInvasionHandler* h) const {
        // Tests ask this after a tick that may have deleted the handler, so h must serve as an
        // address to look up and must not be followed.
        return isInvasionHandlerOnBoard(board.get(), h);
    }

    // Every soldier of the handler, banner by banner.
    static std::vector<eSoldier*> soldiersOf(const eInvasionHandler& h) {
        // The pointers are collected into a list of their own, so a caller can kill soldiers while
        // walking it without disturbing the banners' lists. They own nothing. Empty slots of a
        // banner are left out.
        std::vector<eSoldier*> result;
        for(const auto& b : h.banners()) {
            for(const auto& s : b->soldiers()) {
                if(s.get()) result.push_back(s.get());
            }
        }
        return result;
    }
    // Sets the pose of every soldier of the handler.
    static void pose(const eInvasionHandler& h, int actionType) {
        for(eSoldier* const s : soldiersOf(h)) {
            s->setActionType(static_cast<eCharacterActionType>(actionType));
        }
    }
    // Lets the next tick take a 10-second step with the army standing.
    static void stepNow(eInvasionHandler* h) {
        // The pose comes first because the step timer grows only while enough soldiers stand. The
        // timer is then put 1 ms short, and the tick of 1 ms brings it from 9999 to 10000. The
        // tick may end the handler and delete it, so h must not be followed after the call unless
        // the test knows that it goes on.
        pose(*h, 1);
        h->setStepTimer(9999);
        h->incTime(1);
    }

    // A banner of the player's kind with a count, off the board.
    std::shared_ptr<eSoldierBanner> playerBanner(int type, int count, eCityId owner) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        // The owner decides as what the soldiers land: a banner of type 0 becomes kind 0 from city
        // 1 and kind 3 from city 2, whose nationality is 9.
        b->setCityId(owner);
        b->setCurrentCityId(owner);
        b->setCount(count);
        return b;
    }

    std::shared_ptr<eCharacter> attackerOfType(const eInvasionHandler& h, int type) const {
        // The cast is needed because the handler comes in as const and attackers() is called on a
        // non-const one. The result shares ownership, so a test can still look at the character
        // after the handler has ended; it is null when no attacker has the type.
        for(const auto& a : const_cast<eInvasionHandler&>(h).attackers()) {
            if(a.get() && a->type() == type) return a->ref<eCharacter>();
        }
        return nullptr;
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* target = nullptr;
    eBoardCity* other = nullptr;
    std::shared_ptr<eInvasionTestEvent> event;
};

// A banner's class as the tests describe it: character type, soldiers,
// and for amazons the form.
struct eInvasionBannerShape {
    int type;
    int count;
    bool archer = false;
    bool operator==(const eInvasionBannerShape&) const = default;
};

std::vector<eInvasionBannerShape> invasionShapes(
        const std::vector<std::shared_ptr<eSoldierBanner>>& banners) {
    std::vector<eInvasionBannerShape> result;
    for(const auto& b : banners) {
        const auto& soldiers = b->soldiers();
        // The first soldier stands for the whole banner, so a banner of mixed types would not show
        // here. A banner without soldiers, or with an empty first slot, gets type 0. The cast
        // gives null for anyone but an amazon, which leaves archer false.
        const eSoldier* const first = soldiers.empty() ? nullptr : soldiers.front().get();
        const auto* const amazon = dynamic_cast<const eAmazon*>(first);
        result.push_back({first ? first->type() : 0, static_cast<int>(soldiers.size()),
                          amazon && amazon->archer()});
    }
    return result;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. A failed comparison then prints "(50, 2, archer)" for two amazon archers instead of raw
// bytes.
void PrintTo(const eInvasionBannerShape& s, std::ostream* os) {
    *os << "(" << s.type << ", " << s.count << (s.archer ? ", archer)" : ")");
}
}

// ---- invading units ----

TEST_F(InvasionHandlerTest, NationsFieldTheirClassesInBannersOfEight) {
    struct eCase {
        int nationality;
        int infantry;
        int cavalry;
        int ranged;
        std::vector<eInvasionBannerShape> banners;
    };
    // Banners come in the order infantry, cavalry, ranged, with a new one after every eight
    // soldiers: 20 infantry make 8, 8 and 4, and 9 ranged make 8 and 1. Where the list is shorter
    // than the counts, the nation does not field the class: the 5 cavalry of nationality 4 give
    // nothing, and the counts for nationalities 3 and 10 give no banner at all.
    const std::vector<eCase> cases = {
        {1, 20, 0, 0, {{52, 8}, {52, 8}, {52, 4}}},
        {3, 20, 0, 0, {}},
        {0, 6, 2, 2, {{73, 6}, {74, 2}, {72, 2}}},
        {4, 3, 5, 2, {{50, 3, false}, {50, 2, true}}},
        {6, 1, 1, 9, {{70, 1}, {71, 8}, {71, 1}}},
        {9, 1, 1, 1, {{65, 1}, {67, 1}, {66, 1}}},
        {10, 5, 5, 5, {}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.nationality);
        eInvasionHandler* const h = handler();
        std::vector<std::shared_ptr<eSoldierBanner>> made;
        h->spawnArmy(tile(5, 5), c.infantry, c.cavalry, c.ranged, 3, c.nationality, made);
        EXPECT_EQ(invasionShapes(made), c.banners);
        // Shared pointers compare by address, so this shows that the handler keeps the very
        // banners it handed out, in the same order. It holds because each case starts with a new
        // handler.
        EXPECT_EQ(h->banners(), made);
        for(const auto& b : made) {
            EXPECT_EQ(b->type(), eSoldierBannerType::invader);
            // The banner belongs to the invader, city 3, but is at present in the attacked city 0,
            // which is why it does not count as being at home.
            EXPECT_EQ(b->cityId(), 3);
            EXPECT_EQ(b->currentCityId(), 0);
            EXPECT_EQ(b->count(), static_cast<int>(b->soldiers().size()));
            EXPECT_EQ(b->tile(), tile(5, 5));
            EXPECT_FALSE(b->isHome());
        }
        for(eSoldier* const s : soldiersOf(*h)) {
            EXPECT_EQ(s->cityId(), 3);
            EXPECT_EQ(s->boardCityId(), 0);
            const auto* const a = dynamic_cast<eSoldierAction*>(s->action().get());
            ASSERT_TRUE(a);
            EXPECT_TRUE(a->marching());
        }
        delete h;
        // Flushes what the case queued for deletion before the next case puts its army on the same
        // tile.
        board->clearPendingDeletes();
    }
}

TEST_F(InvasionHandlerTest, ForcesGroupsByKindInLandingOrder) {
    eInvasionHandler* const h = handler(1);
    eEnlistedForces forces;
    // Owner 1 is Greek, owner 2 Atlantean.
    forces.banners = {playerBanner(0, 8, 1), playerBanner(0, 12, 2), playerBanner(0, 3, 1)};
    // Banners of one kind are merged even when another stands between them: 8 + 3 = 11 for the
    // Greek owner, with the 12 of the Atlantean owner as a group of their own.
    const auto hoplites = h->forcesGroups(forces);
    ASSERT_EQ(hoplites.size(), 2u);
    EXPECT_EQ(hoplites[0].kind, 0);
    EXPECT_EQ(hoplites[0].count, 11);
    EXPECT_EQ(hoplites[1].kind, 3);
    EXPECT_EQ(hoplites[1].count, 12);

    // Every kind once: types 0-2 of both nations, amazons, Ares warriors;
    // foreign banners and empty ones count nothing.
    forces.banners = {playerBanner(4, 6, 1), playerBanner(3, 7, 1), playerBanner(2, 4, 2),
                      playerBanner(2, 2, 1), playerBanner(1, 5, 2), playerBanner(1, 1, 1),
                      playerBanner(0, 3, 2), playerBanner(0, 8, 1), playerBanner(5, 9, 1),
                      playerBanner(0, 0, 1)};
    std::vector<std::pair<int, int>> groups;
    for(const auto& g : h->forcesGroups(forces)) groups.emplace_back(g.kind, g.count);
    // The banners were listed roughly backwards, so this order is the handler's own: types 0, 1
    // and 2 in turn, the Greek kind before the Atlantean one, then amazons (kind 7), then Ares
    // warriors (kind 6). Apart from kind 0 the counts equal the kinds, so a mixed-up mapping shows
    // at once. The 9 of type 5 and the banner with count 0 leave no trace.
    const std::vector<std::pair<int, int>> expected = {{0, 8}, {3, 3}, {1, 1}, {5, 5},
                                                       {2, 2}, {4, 4}, {7, 7}, {6, 6}};
    EXPECT_EQ(groups, expected);
}

TEST_F(InvasionHandlerTest, ForcesLandAsTheirKindsEachInItsOwnBanners) {
    eInvasionHandler* const h = handler(1);
    std::vector<std::shared_ptr<eSoldierBanner>> made;
    h->spawnForces(tile(5, 5),
                   {{0, 2}, {3, 9}, {1, 1}, {5, 1}, {2, 1}, {4, 1}, {7, 2}, {6, 1}}, 1, made);
    // The groups land in the order given, and a new group starts a new banner even if the last one
    // has room. The 9 of kind 3 are split into 8 and 1, and kind 7 lands as amazons in archer
    // form.
    const std::vector<eInvasionBannerShape> expected = {
        {73, 2}, {65, 8}, {65, 1}, {74, 1}, {67, 1}, {72, 1}, {66, 1}, {50, 2, true}, {51, 1}};
    EXPECT_EQ(invasionShapes(made), expected);
}

TEST_F(InvasionHandlerTest, HeroesAndAresTakeTheNearestFreeTilesOfTheCity) {
    eInvasionHandler* const h = handler(1);
    std::vector<std::shared_ptr<eSoldierBanner>> made;
    // Soldiers stand on the landing tile.
    h->spawnArmy(tile(5, 5), 2, 0, 0, 1, 0, made);
    h->spawnAttackers(tile(5, 5), 1, true, {eHeroType::achilles, eHeroType::perseus});
    ASSERT_EQ(h->attackers().size(), 3u);
    // Ares comes first, then the heroes in the order of the list, here Achilles and Perseus. The
    // role check below relies on the god being at index 0.
    const int types[3] = {83, 112, 118};
    std::vector<eTile*> tiles;
    for(int i = 0; i < 3; i++) {
        eCharacter* const c = h->attackers()[static_cast<size_t>(i)].get();
        ASSERT_TRUE(c);
        EXPECT_EQ(c->type(), types[i]);
        EXPECT_EQ(c->cityId(), 1);
        EXPECT_EQ(c->boardCityId(), 0);
        ASSERT_TRUE(c->tile());
        EXPECT_NE(c->tile(), tile(5, 5));
        // Ring 1 around the landing tile.
        EXPECT_LE(std::abs(c->tile()->x() - tile(5, 5)->x()), 1);
        EXPECT_LE(std::abs(c->tile()->y() - tile(5, 5)->y()), 1);
        // A single character on the tile shows that attackers placed earlier count as occupants
        // for later ones, not just the soldiers on the landing tile.
        EXPECT_EQ(c->tile()->characters().size(), 1u);
        EXPECT_TRUE(std::dynamic_pointer_cast<eAttackCityAction>(c->action()));
        tiles.push_back(c->tile());
    }
    EXPECT_EQ(dynamic_cast<eGod*>(h->attackers()[0].get())->role(), 1);
    EXPECT_NE(tiles[0], tiles[1]);
    EXPECT_NE(tiles[1], tiles[2]);

    // A city whose only tile is taken: the search stops where the rings
    // leave the board and the hero stays out.
    board->addBoardCity(4);
    tile(2, 20)->setCityId(4);
    board->updateCityTiles();
    const auto squatter = createCharacter(static_cast<eCharacterType>(17), board.get());
    squatter->changeTile(tile(2, 20));
    // The handler still attacks city 0, which has plenty of free tiles. That the hero stays out
    // shows that the search keeps to the city of the landing tile. A hero without a place is not
    // added to the attackers, so their number stays 3.
    h->spawnAttackers(tile(2, 20), 1, false, {eHeroType::jason});
    EXPECT_EQ(h->attackers().size(), 3u);
}

// ---- landing ----

TEST_F(InvasionHandlerTest, SeaArmyLeavesInBoatsEvery825MsAndLandsByBoatloads) {
    eInvasionHandler* const h = handler();
    // Nationality 0 fields all three classes, as types 73, 74 and 72, so the contents of each
    // boatload can be told apart.
    world.city(3)->setNationality(0);
    h->initializeForeignSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), 20, 30, 20);
    EXPECT_EQ(h->stage(), 0);
    // 20 + 30 + 20 = 70 soldiers at 32 to a boat need three boats, the last one partly filled.
    EXPECT_EQ(h->boatsLeft(), 3);
    EXPECT_EQ(h->stepTimer(), 825);
    // With the pool paused, the boats' path searches get no answer. The boats stay at the sea
    // point, neither landing nor dying, while the launches are timed.
    board->threadPool().setPaused(true);
    std::vector<int> launches;
    // After the first launch the timer equals the time passed, so launches fall on multiples of
    // 825. The loop runs on to 2500 ms, beyond 2475 where a fourth boat would leave, and so also
    // shows that launching stops at three.
    for(int t = 25; t <= 2500; t += 25) {
        const size_t before = h->boats().size();
        h->incTime(25);
        if(h->boats().size() > before) launches.push_back(t);
    }
    // The first on the first tick (825 + 25 ms leave 25 in the timer),
    // then each time the timer passes 824 ms.
    EXPECT_EQ(launches, (std::vector<int>{25, 825, 1650}));
    EXPECT_EQ(h->boatsLeft(), 0);
    for(const auto& b : h->boats()) {
        ASSERT_TRUE(b.get());
        EXPECT_EQ(b->type(), 122);
        EXPECT_EQ(b->cityId(), 3);
        EXPECT_EQ(b->tile(), tile(2, 17));
        const auto* const walk = dynamic_cast<eMoveToAction*>(b->action().get());
        ASSERT_TRUE(walk);
        EXPECT_EQ(walk->changeMask(), 1);
        // Landing hangs on this callback: the boat's walk runs it when it finishes. The test calls
        // disembark itself below because the boats cannot move.
        EXPECT_TRUE(std::dynamic_pointer_cast<eEnemyBoatFinish>(walk->finishAction()));
    }
    // Boats under way: nothing else happens.
    h->incTime(25);
    EXPECT_EQ(h->stage(), 0);

    // Boatloads of 32: the infantry, then the cavalry, then the ranged.
    const auto landed = [&]() {
        std::map<int, int> byType;
        for(eSoldier* const s : soldiersOf(*h)) byType[s->type()]++;
        return byType;
    };
    // The counts add up over the landings. The first boat takes 20 infantry and 12 cavalry, the
    // second the other 18 cavalry and 14 ranged, and the third the remaining 6 ranged.
    h->disembark();
    EXPECT_EQ(landed(), (std::map<int, int>{{73, 20}, {74, 12}}));
    h->disembark();
    EXPECT_EQ(landed(), (std::map<int, int>{{73, 20}, {74, 30}, {72, 14}}));
    h->disembark();
    EXPECT_EQ(landed(), (std::map<int, int>{{73, 20}, {74, 30}, {72, 20}}));
    EXPECT_EQ(h->gatheringTile(), tile(10, 21));
    board->threadPool().setPaused(false);
}

TEST_F(InvasionHandlerTest, AnAllysLargestStrengthIsSizedWithoutOverflow) {
    eInvasionHandler* const h = handler(1);
    eEnlistedForces forces;
    // A saved strength may be any non-negative int: two thirds of INT_MAX,
    // 1431655764, split 0.6, 0.2, 0.2 and rounded up for a Greek ally.
    world.city(4)->setArmyStrength(INT_MAX);
    forces.allies = {world.city(4)};
    h->initializeSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), forces, nullptr);
    ASSERT_EQ(h->allyGroups().size(), 1u);
    // Twice INT_MAX does not fit an int, so the product has to be formed in a wider type. 0.6 of
    // 1431655764 is 858993458.4 and 0.2 of it is 286331152.8, and both are rounded up. The test
    // never ticks or disembarks, so these soldiers are not made.
    EXPECT_EQ(h->allyGroups()[0].infantry, 858993459);
    EXPECT_EQ(h->allyGroups()[0].cavalry, 286331153);
}

TEST_F(InvasionHandlerTest, PlayersSeaArmyLandsGroupsThenAlliesAndHeroesLast) {
    eInvasionHandler* const h = handler(1);
    eEnlistedForces forces;
    forces.banners = {playerBanner(0, 30, 1)};
    // Strength 60 gives 40 soldiers: 24, 8, 8 for a Greek ally.
    world.city(4)->setArmyStrength(60);
    forces.allies = {world.city(4)};
    forces.heroes = {{1, eHeroType::hercules}};
    h->initializeSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), forces, nullptr);
    // 30 hoplites and 40 allied soldiers make 70, which again fill two boats and part of a third.
    EXPECT_EQ(h->boatsLeft(), 3);
    ASSERT_EQ(h->allyGroups().size(), 1u);
    EXPECT_EQ(h->allyGroups()[0].infantry, 24);
    EXPECT_TRUE(h->attackers().empty());

    const auto count = [&](int type, eCityId owner) {
        int n = 0;
        for(eSoldier* const s : soldiersOf(*h)) n += s->type() == type && s->cityId() == owner;
        return n;
    };
    // The player's own groups go first, and the ally fills the space left. The first boat carries
    // 30 hoplites and 2 allied infantry, the second 22 infantry, 8 cavalry and 2 ranged, and the
    // third the last 6 ranged.
    h->disembark();
    EXPECT_EQ(count(73, 1), 30);
    EXPECT_EQ(count(73, 4), 2);
    h->disembark();
    EXPECT_EQ(count(73, 4), 24);
    EXPECT_EQ(count(74, 4), 8);
    EXPECT_EQ(count(72, 4), 2);
    h->disembark();
    EXPECT_EQ(count(72, 4), 8);
    EXPECT_EQ(soldiersOf(*h).size(), 70u);
    // The hero comes once no boat is left to send or under way.
    EXPECT_TRUE(h->attackers().empty());
    // Nothing has been launched, as disembark was called by hand without a tick. Clearing the
    // count lets the next tick find no boat to send and none under way, which is the condition for
    // leaving stage 0.
    h->setBoatsLeft(0);
    h->incTime(10);
    EXPECT_EQ(h->stage(), 1);
    ASSERT_EQ(h->attackers().size(), 1u);
    EXPECT_EQ(h->attackers()[0]->type(), 115);
}

TEST_F(InvasionHandlerTest, BoatsSailLandTheArmyAndTheHandlerGoesOn) {
    // The strip of water holds both the sea point and the disembark tile, so the boats have a way
    // between them, while the landing tile at y = 21 stays outside it.
    for(int x = 0; x <= 12; x++) {
        for(int y = 15; y <= 19; y++) tile(x, y)->setTerrain(eTerrain::water);
    }
    board->incStateCounter();
    eInvasionHandler* const h = handler();
    h->initializeForeignSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), 40, 0, 0);
    // Waiting for the workers after each tick makes the path results arrive at a fixed point, so
    // the outcome does not depend on thread timing. The bound of 400 ticks, 20 seconds of game
    // time, turns a stuck boat into a failed check instead of an endless loop.
    for(int i = 0; i < 400 && h->stage() == 0; i++) {
        board->incTime(50);
        board->waitForWorkers();
    }
    ASSERT_TRUE(onBoard(h));
    EXPECT_EQ(h->stage(), 1);
    EXPECT_EQ(soldiersOf(*h).size(), 40u);
    EXPECT_TRUE(h->boats().empty());
    EXPECT_EQ(event->fRepelled, 0);
}

TEST_F(InvasionHandlerTest, BoatSavedWhileItsWayIsSearchedStillLandsAfterLoading) {
    for(int x = 0; x <= 12; x++) {
        for(int y = 15; y <= 19; y++) tile(x, y)->setTerrain(eTerrain::water);
    }
    board->incStateCounter();
    eInvasionHandler* const h = handler();
    h->initializeForeignSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), 20, 0, 0);
    // The pause keeps the boat's search pending, so the boat is written while it still has no
    // path.
    board->threadPool().setPaused(true);
    h->incTime(25);
    ASSERT_EQ(h->boats().size(), 1u);
    ASSERT_EQ(h->boatsLeft(), 0);
    auto boat = h->boats()[0]->ref<eCharacter>();
    // Ids have to be given before writing, since saved objects refer to one another by them; the
    // boat's landing callback must find its handler again that way.
    board->assignIoIds();
    std::vector<char> bytes(1 << 16);
    eWriteStream dst(bytes.data(), bytes.size());
    boat->write(dst);
    ASSERT_FALSE(dst.failed());
    bytes.resize(dst.length());
    // The saved boat and its pending search are gone.
    boat->changeTile(nullptr);
    boat.reset();
    board->clearPendingDeletes();
    board->threadPool().setPaused(false);
    board->waitForWorkers();

    const auto loaded = createCharacter(eCharacterType::enemyBoat, board.get());
    ASSERT_TRUE(loaded);
    eReadStream src(bytes.data(), bytes.size());
    loaded->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    // References between objects are completed only after the reading, so the loaded boat must not
    // be ticked before this.
    src.handleFixups();
    const auto move = std::dynamic_pointer_cast<eMoveToAction>(loaded->action());
    ASSERT_TRUE(move);
    ASSERT_EQ(loaded->tile(), tile(2, 17));
    for(int i = 0; i < 400 && soldiersOf(*h).empty(); i++) {
        // Only the loaded boat is ticked, not the board. The handler stands still meanwhile, so
        // the soldiers can only come from the boat's own landing callback.
        loaded->incTime(50);
        board->waitForWorkers();
    }
    EXPECT_EQ(move->state(), eCharacterActionState::finished);
    EXPECT_EQ(soldiersOf(*h).size(), 20u);
    EXPECT_EQ(loaded->tile(), nullptr);
}

TEST_F(InvasionHandlerTest, NothingLandedIsADefeatReportedOnce) {
    // No water: the boats find no way and die.
    eInvasionHandler* const h = handler();
    h->initializeForeignSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), 10, 0, 0);
    // onBoard is asked before the stage is read, because a tick may have deleted the handler. The
    // order of the two conditions must stay.
    for(int i = 0; i < 50 && onBoard(h) && h->stage() == 0; i++) {
        board->incTime(50);
        board->waitForWorkers();
    }
    ASSERT_TRUE(onBoard(h));
    // The defeat is reported on the change to stage 5, while the handler is still there. The next
    // tick removes it without a second report, and it also drops out of the event's list.
    EXPECT_EQ(h->stage(), 5);
    EXPECT_EQ(event->fRepelled, 1);
    board->incTime(50);
    EXPECT_FALSE(onBoard(h));
    EXPECT_EQ(event->fRepelled, 1);
    EXPECT_TRUE(event->handlers().empty());
}

TEST_F(InvasionHandlerTest, LandArmyAppearsAtOnceAroundTheInvasionPoint) {
    for(const bool atPlaces : {false, true}) {
        SCOPED_TRACE(atPlaces);
        // The override lives inside the loop body, so each pass sets its own value before the army
        // is made.
        const eTuningOverride tuning(eNumbers::invasion_appear_at_places_b, atPlaces);
        eInvasionHandler* const h = handler();
        h->initializeForeignLandInvasion(tile(5, 10), 12, 0, 4);
        EXPECT_EQ(h->stage(), 1);
        EXPECT_EQ(h->landingTile(), tile(5, 10));
        EXPECT_EQ(h->gatheringTile(), tile(5, 10));
        // The 12 infantry make banners of 8 and 4, and the 4 ranged one more.
        ASSERT_EQ(h->banners().size(), 3u);
        bool allAtPlaces = true;
        for(const auto& b : h->banners()) {
            for(const auto& s : b->soldiers()) {
                // One soldier away from its place is enough to make this false. With the setting
                // off, the check therefore asks that at least one soldier stands elsewhere, not
                // that all do.
                allAtPlaces = allAtPlaces && s->tile() == b->placeOf(s.get());
            }
        }
        EXPECT_EQ(allAtPlaces, atPlaces);
        delete h;
        board->clearPendingDeletes();
    }
}

TEST_F(InvasionHandlerTest, PlayersLandArmyBringsAlliesHeroesAndAres) {
    eInvasionHandler* const h = handler(1);
    eEnlistedForces forces;
    forces.banners = {playerBanner(1, 4, 1)};
    world.city(4)->setArmyStrength(9); // at least 12: 8, 3, 3 for a Greek ally
    // The empty entry must be passed over: the soldier count below has room for one ally only.
    forces.allies = {world.city(4), nullptr};
    forces.aresGoes = true;
    forces.aresCity = 1;
    forces.heroes = {{1, eHeroType::atalanta}};
    h->initializeLandInvasion(tile(5, 10), forces, nullptr);
    EXPECT_EQ(h->stage(), 1);
    // The 4 riders of the player, then the ally's shares of 12: 7.2 rounded up to 8, and 2.4
    // rounded up to 3 twice, so 18 soldiers in all. Unlike in a sea invasion, the heroes and Ares
    // are there at once.
    EXPECT_EQ(soldiersOf(*h).size(), 4u + 8 + 3 + 3);
    ASSERT_EQ(h->attackers().size(), 2u);
    EXPECT_EQ(h->attackers()[0]->type(), 83);
    EXPECT_EQ(h->attackers()[1]->type(), 113);
}

// ---- the march ----

TEST_F(InvasionHandlerTest, StepTimerWaitsForEightInTenStanding) {
    eInvasionHandler* const h = handler();
    world.city(3)->setNationality(0);
    h->initializeForeignLandInvasion(tile(5, 10), 8, 2, 0);
    ASSERT_EQ(h->banners().size(), 2u);
    h->setStepTimer(0);
    const auto poseBanner = [&](size_t i, int type) {
        for(const auto& s : h->banners()[i]->soldiers()) {
            s->setActionType(static_cast<eCharacterActionType>(type));
        }
    };
    // The eight of the first banner stand; the two others walk.
    poseBanner(0, 1);
    poseBanner(1, 3);
    h->incTime(100);
    // 8 of 10 standing is just enough, so the timer takes the full 100 ms.
    EXPECT_EQ(h->stepTimer(), 100);
    EXPECT_EQ(h->stage(), 2);
    // One of the eight walks: 2 of 10 count.
    h->banners()[0]->soldiers()[3]->setActionType(eCharacterActionType::walk);
    poseBanner(1, 1);
    h->incTime(100);
    // Nine of the ten soldiers stand, yet the timer keeps its 100. A single walking soldier takes
    // the whole banner of 8 out of the count, which leaves the 2 of the other banner, below the
    // eight in ten needed.
    EXPECT_EQ(h->stepTimer(), 100);
}

TEST_F(InvasionHandlerTest, MarchesOnThePalaceUntilItFallsThenWins) {
    const auto palace = placeNew<eBuilding>(*board, 15 + kInvasionX, 10, 2, 2, board.get(),
                                            eBuildingType::palace, 2, 2, 0);
    // Placing the building does not make it the city's palace; the march looks for the one set
    // here. Clearing this pointer later stands for its fall, though the building itself stays on
    // the board.
    target->setPalace(palace.get());
    eInvasionHandler* const h = handler();
    h->initializeForeignLandInvasion(tile(1, 10), 10, 0, 0);
    eTile* const centre = palace->centreTile();

    // One step takes the army from stage 1 to 3 and gathers it half-way, the next to 4 at the
    // goal. A step in stage 4 then decides: back to 1 while the palace stands, or to 5 with the
    // victory report once there is none.
    stepNow(h);
    EXPECT_EQ(h->stage(), 3);
    // Half-way along the path to the palace.
    eTile* const middle = h->gatheringTile();
    ASSERT_TRUE(middle);
    EXPECT_GT(middle->x(), tile(4, 10)->x());
    EXPECT_LT(middle->x(), tile(13, 10)->x());
    EXPECT_EQ(h->banners()[0]->tile() != tile(1, 10), true);

    stepNow(h);
    EXPECT_EQ(h->stage(), 4);
    EXPECT_EQ(h->gatheringTile(), centre);
    for(const auto& b : h->banners()) EXPECT_EQ(b->tile(), centre);

    // The palace stands: another march.
    stepNow(h);
    EXPECT_EQ(h->stage(), 1);
    stepNow(h);
    EXPECT_EQ(h->stage(), 3);

    // It has fallen: the hottest building, then the victory.
    target->setPalace(nullptr);
    stepNow(h);
    EXPECT_EQ(h->stage(), 4);
    stepNow(h);
    EXPECT_EQ(h->stage(), 5);
    EXPECT_EQ(event->fSucceeded, 1);
    // After the victory the army gathers at the point where it came ashore or appeared, ready to
    // leave.
    EXPECT_EQ(h->gatheringTile(), tile(1, 10));
    // The next step takes the soldiers off and ends the handler, silently.
    const auto soldiers = soldiersOf(*h);
    ASSERT_FALSE(soldiers.empty());
    // The handler is deleted inside this call, so from here on h is good only for the lookup by
    // address.
    stepNow(h);
    EXPECT_FALSE(onBoard(h));
    EXPECT_EQ(event->fSucceeded, 1);
    EXPECT_EQ(event->fRepelled, 0);
}

TEST_F(InvasionHandlerTest, WithoutAPalaceTheHottestBuildingIsTheGoal) {
    struct eCase {
        const char* name;
        std::vector<std::pair<eBuildingType, std::pair<int, int>>> buildings;
        std::pair<int, int> goal; // the building the army makes for
    };
    // A 1 x 1 building warms the 2 x 2 square from its tile fully; of equal
    // heats the first by grid column, then by row, wins.
    const std::vector<eCase> cases = {
        {"one house", {{eBuildingType::commonHouse, {6, 15}}}, {6, 15}},
        {"roads and walls warm nothing",
         {{eBuildingType::road, {3, 14}}, {eBuildingType::wall, {4, 14}},
          {eBuildingType::tower, {5, 14}}, {eBuildingType::commonHouse, {9, 16}}},
         {9, 16}},
        {"first column wins",
         {{eBuildingType::commonHouse, {10, 12}}, {eBuildingType::commonHouse, {4, 16}}},
         {4, 16}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<eBuilding>> made;
        // The buildings are placed in the listed order. In the last case the house that should
        // lose is placed first, so the result cannot come from the order of building.
        for(const auto& [type, at] : c.buildings) {
            made.push_back(placeNew<eBuilding>(*board, at.first + kInvasionX, at.second, 1, 1,
                                               board.get(), type, 1, 1, 0));
        }
        eInvasionHandler* const h = handler();
        h->initializeForeignLandInvasion(tile(1, 10), 4, 0, 0);
        // Starting in stage 3 skips the half-way halt, so a single step makes the handler choose
        // its goal. The fixture sets no palace, which leaves the choice to the heat.
        h->setStage(3);
        stepNow(h);
        EXPECT_EQ(h->stage(), 4);
        const eTile* const goal = tile(c.goal.first, c.goal.second);
        const eTile* const chosen = h->gatheringTile();
        ASSERT_TRUE(goal && chosen);
        // The chosen tile may be any of the square from the goal to one further in x and y, since
        // all four tiles are equally warm.
        EXPECT_GE(chosen->x() - goal->x(), 0);
        EXPECT_LE(chosen->x() - goal->x(), 1);
        EXPECT_GE(chosen->y() - goal->y(), 0);
        EXPECT_LE(chosen->y() - goal->y(), 1);
        // The first of that square by column: no other cell of it lies in
        // an earlier column.
        for(int dx = 0; dx <= 1; dx++) {
            for(int dy = 0; dy <= 1; dy++) {
                const eTile* const t = tileAtXY(board.get(), goal->x() + dx, goal->y() + dy);
                EXPECT_GE(t->column(), chosen->column());
            }
        }
        delete h;
        // The buildings must leave the board as well, or they would warm the map of the next case.
        for(const auto& b : made) b->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(InvasionHandlerTest, AnAllianceChangeEndsTheInvasionSilently) {
    eInvasionHandler* const h = handler(1);
    h->initializeForeignLandInvasion(tile(5, 10), 4, 0, 0);
    const auto soldiers = soldiersOf(*h);
    // City 1 belongs to player 2, who now joins team 1, the team of the attacked city's player.
    // The default invader would not do here, as it has no player whose team could change.
    world.setPlayerTeam(2, 1);
    stepNow(h);
    EXPECT_FALSE(onBoard(h));
    EXPECT_EQ(event->fSucceeded + event->fRepelled, 0);
    board->clearPendingDeletes();
    EXPECT_TRUE(board->soldiers().empty());
}

TEST_F(InvasionHandlerTest, AfterTheStrikeTheNextTickWithoutAttackersIsTheDefeat) {
    eInvasionHandler* const h = handler(1);
    eEnlistedForces forces;
    forces.aresGoes = true;
    forces.heroes = {{1, eHeroType::theseus}};
    world.city(4)->setArmyStrength(12);
    forces.allies = {world.city(4)};
    h->initializeLandInvasion(tile(5, 10), forces, nullptr);
    // These references are taken before the strike, so both characters can still be examined after
    // the handler is gone.
    const auto ares = attackerOfType(*h, 83);
    const auto theseus = attackerOfType(*h, 119);
    ASSERT_TRUE(ares && theseus);
    h->killAll();
    EXPECT_TRUE(soldiersOf(*h).empty());
    // The god keeps its attack action and only shows the die pose, while the hero gets a real die
    // action.
    EXPECT_EQ(ares->actionType(), eCharacterActionType::die); // vanishing, not dying
    EXPECT_TRUE(std::dynamic_pointer_cast<eAttackCityAction>(ares->action()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eDieAction>(theseus->action()));
    // The strike itself resets the step timer and reports nothing. The defeat comes with the
    // following tick, and 10 ms are enough for it: no full step is needed.
    EXPECT_EQ(h->stepTimer(), 0);
    EXPECT_EQ(event->fRepelled, 0);
    h->incTime(10);
    EXPECT_FALSE(onBoard(h));
    EXPECT_EQ(event->fRepelled, 1);
    // The god leaves the board once it has vanished.
    for(int i = 0; i < 20; i++) board->incTime(50);
    EXPECT_FALSE(ares->tile());
}

TEST_F(InvasionHandlerTest, AWinnerWhoseSoldiersAllDieGoesWithoutADefeat) {
    eInvasionHandler* const h = handler();
    h->initializeForeignLandInvasion(tile(5, 10), 3, 0, 0);
    // With no palace set, a step in stage 4 is a victory at once, so the army counts as the winner
    // before it dies. The tick that finds no soldiers must then end the handler without calling
    // this a defeat.
    h->setStage(4);
    stepNow(h);
    ASSERT_EQ(h->stage(), 5);
    EXPECT_EQ(event->fSucceeded, 1);
    for(eSoldier* const s : soldiersOf(*h)) s->killWithCorpse();
    h->incTime(10);
    EXPECT_FALSE(onBoard(h));
    EXPECT_EQ(event->fRepelled, 0);
}

TEST_F(InvasionHandlerTest, LivingAttackersHoldOffTheEndAndAreRecalled) {
    eInvasionHandler* const h = handler(1);
    h->spawnAttackers(tile(5, 10), 1, false, {eHeroType::achilles, eHeroType::jason});
    // The handler has attackers but no soldiers. In this stage an empty army would mean defeat, so
    // it is the living attackers alone that keep the handler on the board in the tick below.
    h->setStage(2);
    const auto achilles = attackerOfType(*h, 112);
    const auto jason = attackerOfType(*h, 116);
    auto* const first = dynamic_cast<eAttackCityAction*>(achilles->action().get());
    auto* const second = dynamic_cast<eAttackCityAction*>(jason->action().get());
    // The two attackers are put on either side of stage 5, which is the one that recalling sets:
    // the one in stage 2 is sent walking back, and the one in stage 6 must be left as it is.
    first->setStage(2);
    first->setStartTile(tile(2, 10));
    second->setStage(6);
    h->incTime(10);
    EXPECT_TRUE(onBoard(h));
    h->recallAttackers();
    EXPECT_EQ(first->stage(), 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(first->currentAction()));
    EXPECT_EQ(second->stage(), 6);
    achilles->killWithCorpse();
    jason->killWithCorpse();
    h->incTime(10);
    EXPECT_FALSE(onBoard(h));
    EXPECT_EQ(event->fRepelled, 1);
}

TEST_F(InvasionHandlerTest, CasualtiesAreTheShareOfSoldiersLost) {
    world.city(4)->setArmyStrength(30); // 20: 12, 4, 4
    struct eCase {
        const char* name;
        int banner;    // the forces' banner (0 for none)
        bool ally;
        int landed;    // soldiers in the handler's banners
        double fraction;
    };
    // The share is the soldiers lost out of those sent: (8 - 6) / 8 = 0.25, and with the ally's
    // 20, (28 - 21) / 28 = 0.25. Heroes and Ares do not count as soldiers. Without banners or
    // allies the total is 0, and the result must be 0 rather than a division by it.
    const eCase cases[] = {
        {"a quarter lost", 8, false, 6, 0.25},
        {"with an ally", 8, true, 21, 0.25},
        {"none lost", 8, false, 8, 0.},
        {"heroes and Ares alone", 0, false, 5, 0.},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto army = makeSelfRef<eArmyReturnEvent>(1, 0, board.get());
        eEnlistedForces forces;
        if(c.banner) forces.banners.push_back(playerBanner(0, c.banner, 1));
        if(c.ally) forces.allies.push_back(world.city(4));
        forces.heroes = {{1, eHeroType::achilles}};
        forces.aresGoes = true;
        army->setForcesAndCity(board->date(), forces, world.city(0));
        eInvasionHandler* const h = handler(1);
        // The handler gets empty forces, so it lands nobody itself. The number sent comes from the
        // army event, and the survivors are the soldiers spawned below, which lets each case
        // choose both freely.
        h->initializeLandInvasion(tile(5, 10), eEnlistedForces{}, army.get());
        std::vector<std::shared_ptr<eSoldierBanner>> made;
        h->spawnArmy(tile(5, 10), c.landed, 0, 0, 1, 0, made);
        EXPECT_DOUBLE_EQ(h->casualtyFraction(), c.fraction);
        // The victory takes the losses from the forces.
        h->setStage(4);
        stepNow(h);
        if(c.banner) {
            // Victory scales the banner that goes home: 8 * 0.75 = 6. The ally's case gives 6 as
            // well, because the loss is spread evenly over the forces and not taken from one part.
            EXPECT_EQ(army->forces().banners[0]->count(),
                      static_cast<int>(std::lround(c.banner * (1 - c.fraction))));
        }
        delete h;
        board->clearPendingDeletes();
    }
}

TEST_F(InvasionHandlerTest, TheCityTickOutlivesHandlersEndingAndGoneEvents) {
    eInvasionHandler* const a = handler();
    eInvasionHandler* const b = handler();
    eInvasionHandler* const c = new eInvasionHandler(board.get(), 0, world.city(3), nullptr);
    // None of the three has soldiers or attackers, so in stage 1 they all end in the same tick.
    // The city must cope with its list shrinking while it goes through it.
    for(eInvasionHandler* const h : {a, b, c}) h->setStage(1);
    // The third handler was made without an event, so just two are registered.
    EXPECT_EQ(event->handlers().size(), 2u);
    // The event goes first: the handlers must not report to it.
    event.reset();
    target->incTime(10);
    EXPECT_TRUE(target->invasionHandlers().empty());
}

TEST_F(InvasionHandlerTest, HandlersLeftOnTheBoardGoWithTheirCity) {
    eInvasionHandler* const h = handler();
    h->initializeForeignLandInvasion(tile(5, 10), 4, 0, 0);
    ASSERT_TRUE(onBoard(h));
    // The fixture's clear destroys the city, which deletes the handler (the
    // leak checker would see it otherwise).
}

// ---- saved record ----

TEST_F(InvasionHandlerTest, RecordRoundTripsInStageZeroKeepingItsBoats) {
    eInvasionHandler* const h = handler();
    // 72 soldiers need three boats. The first tick below launches one and leaves 25 ms in the
    // timer; 900 ms more make 925, enough for the second. One boat is still to be sent when the
    // record is written, so the boat count and the timer both hold values worth checking.
    h->initializeForeignSeaInvasion(tile(2, 17), tile(10, 17), tile(10, 21), 40, 2, 30);
    board->threadPool().setPaused(true);
    h->incTime(25);
    h->incTime(900);
    ASSERT_EQ(h->boats().size(), 2u);
    // Some soldiers have landed, an attacker fights.
    h->disembark();
    h->spawnAttackers(tile(10, 21), 3, true, {});
    board->assignIoIds();
    ASSERT_EQ(h->ioId(), 0);

    std::vector<char> buffer(1 << 20);
    eWriteStream dst(buffer.data(), buffer.size());
    h->write(dst);
    // Marks the end of the handler's own record. A boat's landing callback is written after it, to
    // see that a loaded callback finds the loaded handler.
    const size_t recordLength = dst.length();
    const auto* const boatWalk = dynamic_cast<eMoveToAction*>(h->boats()[1]->action().get());
    ASSERT_TRUE(boatWalk);
    dst.writeActionCallback(boatWalk->finishAction().get());
    ASSERT_FALSE(dst.failed());
    buffer.resize(dst.length());

    // The saved one makes way for the loaded one.
    h->setIoId(7);
    eInvasionHandler* const back = new eInvasionHandler(board.get(), 0, nullptr, nullptr);
    eReadStream src(buffer.data(), buffer.size());
    back->read(src);
    const auto finish = src.readActionCallback(board.get());
    ASSERT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(src.position(), buffer.size());
    // Banners take back only soldiers that name them: in a board's load
    // the soldiers' own records do; here they are handed over.
    ASSERT_EQ(back->banners().size(), h->banners().size());
    for(size_t i = 0; i < h->banners().size(); i++) {
        // The list is copied because giving a soldier a new banner can change the list it came
        // from while the loop runs.
        const auto soldiers = h->banners()[i]->soldiers();
        for(const auto& s : soldiers) {
            if(s) s->setBanner(back->banners()[i].get());
        }
    }
    src.handleFixups();

    EXPECT_EQ(back->ioId(), 0);
    EXPECT_EQ(back->invader(), world.city(3));
    EXPECT_EQ(back->invasionEvent(), event.get());
    // The loaded handler was built without an event and joins it on loading. It must be listed
    // once, since a second entry would outlive the removal of the first.
    EXPECT_EQ(std::count(event->handlers().begin(), event->handlers().end(), back), 1);
    EXPECT_EQ(back->stage(), 0);
    EXPECT_EQ(back->boatsLeft(), h->boatsLeft());
    EXPECT_EQ(back->stepTimer(), h->stepTimer());
    ASSERT_EQ(back->boats().size(), 2u);
    EXPECT_EQ(back->boats()[1].get(), h->boats()[1].get());
    EXPECT_EQ(back->seaPoint(), tile(2, 17));
    EXPECT_EQ(back->disembarkTile(), tile(10, 17));
    EXPECT_EQ(back->landingTile(), tile(10, 21));
    EXPECT_EQ(back->banners().size(), h->banners().size());
    EXPECT_EQ(back->attackers().size(), 1u);
    const auto boatFinish = std::dynamic_pointer_cast<eEnemyBoatFinish>(finish);
    ASSERT_TRUE(boatFinish);
    EXPECT_EQ(boatFinish->handler(), back);

    // The loaded record writes the same bytes.
    back->setIoId(0);
    std::vector<char> again(buffer.size());
    eWriteStream dst2(again.data(), again.size());
    back->write(dst2);
    again.resize(dst2.length());
    // Cuts off the boat's callback, so that only the two handler records are compared.
    buffer.resize(recordLength);
    EXPECT_EQ(again, buffer);
    board->threadPool().setPaused(false);
}

TEST_F(InvasionHandlerTest, DamagedRecordsFailTheLoadCleanly) {
    // A record written field by field, with one value spoilt per case.
    struct eCase {
        const char* name;
        int stage = 1;
        int bannerType = 5;
        int groups = 1;
        int groupKind = 2;
        int heroType = 3;
        int infantry = 0;
        bool fails = true;
    };
    // Values are given up to the spoilt one, and the fields after it keep their sound defaults.
    // The sound case has to list every value, because fails is last and true by default.
    const eCase cases[] = {
        {"sound", 1, 5, 1, 2, 3, 0, false},
        {"stage", 9},
        {"banner type", 1, 12},
        {"negative count", 1, 5, -4},
        {"huge count", 1, 5, 1 << 30},
        {"group kind", 1, 5, 1, 8},
        {"hero type", 1, 5, 1, 2, 8},
        {"negative soldiers", 1, 5, 1, 2, 3, -5},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> buffer(4096);
        eWriteStream dst(buffer.data(), buffer.size());
        // The writes must follow the order in which the handler reads its record. A step out of
        // order would make the sound case fail and let the others fail for the wrong reason.
        dst.writeInt(0);        // io id
        dst.writeInt(-1);       // invader
        dst.writeTile(nullptr); // landing tile
        dst.writeTile(nullptr); // gathering tile
        dst.writeInt(c.stage);
        dst.writeInt(1); // one banner
        dst.writeInt(c.bannerType);
        playerBanner(5, 0, 3)->write(dst);
        dst.writeInt(0);  // step timer
        dst.writeInt(-1); // invasion event
        dst.writeInt(-1); // army event
        dst.writeInt(0);  // attackers
        dst.writeInt(c.infantry);
        dst.writeInt(0);
        dst.writeInt(0);
        // Whatever count is written here, the data of one group follows. A negative count or one
        // of 1 << 30 must therefore be refused for itself.
        dst.writeInt(c.groups);
        dst.writeInt(c.groupKind);
        dst.writeInt(4);
        dst.writeBool(false);
        dst.writeInt(1); // one hero
        dst.writeInt(c.heroType);
        dst.writeTile(nullptr);
        dst.writeTile(nullptr);
        dst.writeInt(0); // boats left
        dst.writeInt(0); // boats
        // Cut to the written length, so that reading past the record meets the end of the data and
        // not spare zero bytes.
        buffer.resize(dst.length());

        auto* const h = new eInvasionHandler(board.get(), 0, nullptr, nullptr);
        eReadStream src(buffer.data(), buffer.size());
        h->read(src);
        EXPECT_EQ(src.failed(), c.fails) << src.error();
        if(!c.fails) {
            EXPECT_EQ(h->heroTypes().size(), 1u);
            EXPECT_EQ(h->forcesGroupsLeft().size(), 1u);
            EXPECT_EQ(h->banners().size(), 1u);
        }
        // This also runs after a failed read, so a handler that was loaded only in part must still
        // be fit to delete.
        delete h;
        board->clearPendingDeletes();
    }
}
