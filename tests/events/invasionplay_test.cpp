/*
 * Checks the rules of an invasion one step at a time, mostly by calling the events' methods
 * directly and reading what they send and change. The first tests follow one invasion from its
 * plan and warnings through the owner's answer to the handler that fights. Later ones take the
 * result back to the conquest or raid that sent the army, decide attacks on cities outside the
 * board by strength, and save and load events, including damaged ones. The fixture records each
 * event code together with its data, and most assertions rest on these two lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "characters/militarytestutil.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/eeventactions.h"
#include "events/eeventlists.h"
#include "events/einvasionevent.h"
#include "events/einvasionwarning.h"
#include "events/eplayerconquestevent.h"
#include "events/eplayerraidevent.h"
#include "events/eresourcegrantedeventbase.h"
#include "support/boardroundtrip.h"

// Invasions of a city of the board: the plan and its warnings, the offer
// to the human owner, the fight, and what winning or losing brings; the
// conquests and raids of players that start them or fight abroad.

namespace {
class InvasionPlayTest : public ::testing::Test, public eMilitaryWorld {
protected:
    InvasionPlayTest() {
        board->setDate(eDate(1, 0, 1));
        // City 0 belongs to player 1, who is also the active player at the start. Tests that want
        // a computer owner make player 3 the active one instead of changing the owner.
        for(const int p : {1, 2, 3}) board->addBoardPlayer(p);
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            // The two vectors grow together, so an index into one is the index of the same event
            // in the other; last() depends on it.
            codes.push_back(e);
            sent.push_back(ed);
        });
    }
    ~InvasionPlayTest() override {
        // A copy is walked because each deletion shortens the city's own list.
        for(eInvasionHandler* const h : std::vector<eInvasionHandler*>(city->invasionHandlers())) {
            delete h;
        }
        for(const auto& m : markers) {
            if(m->tile()) m->tile()->removeBanner(m.get());
        }
        board->clearPendingDeletes();
    }

    eTile* marker(int kind, int id, eTile* t) {
        auto m = std::make_shared<eBanner>(kind, id, t, board.get());
        t->addBanner(m);
        markers.push_back(m);
        return t;
    }

    // An invasion of city 0 by world city 1 from land point 1 at (6, 6).
    std::shared_ptr<eInvasionEvent> invasion() {
        // Every call adds another marker with the same id on the same tile, so a test may ask for
        // several invasions.
        marker(2, 1, tile(6, 6));
        auto e = std::dynamic_pointer_cast<eInvasionEvent>(
                createGameEvent(0, eInvasionEvent::sType, 0, board.get()));
        e->setCity(world.city(1));
        // Equal ends fix the size of the army at 10. The event is not added to the city's root
        // events, so it acts just when a test calls it.
        e->setCountRange(10, 10);
        e->setCount(10);
        return e;
    }

    std::shared_ptr<eSoldierBanner> banner(eCityId owner, int count,
                                           eSoldierBannerType type = eSoldierBannerType::hoplite) {
        auto b = soldierBanner(owner, count, type);
        // The fixture keeps a share in the banner, so it outlives the forces and events it is lent
        // to and can still be examined after them.
        held.push_back(b);
        return b;
    }

    int count(eEvent code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }
    const eEventData* last(eEvent code) const {
        // Searches from the end for the newest event of that code. The pointer leads into the
        // vector and is good until the next event is recorded, so read it before causing another;
        // null means there was none.
        for(size_t i = codes.size(); i > 0; i--) {
            if(codes[i - 1] == code) return &sent[i - 1];
        }
        return nullptr;
    }
    int treasury(int player) const { return board->boardPlayer(player)->treasury(); }

    std::vector<eEvent> codes;
    std::vector<eEventData> sent;
    std::vector<std::shared_ptr<eBanner>> markers;
    std::vector<std::shared_ptr<eSoldierBanner>> held;
};

// A sea of columns 10-29 of rows 20-39 with the sea point at its far end
// and the disembark marker near the shore.
struct eSea {
    eTile* point = nullptr;
    eTile* disembark = nullptr;
};
}

TEST_F(InvasionPlayTest, TheWarningsPlanOnceAndNameTheAttacker) {
    auto e = invasion();
    // With no city set and a range of 1 to 1, the plan has to pick the attacker itself, and there
    // is one candidate.
    e->setCity(nullptr);
    e->setCityRange(1, 1);
    // The first warning comes at these 36 months; the four others have fixed distances of 2 years,
    // 1 year, 6 months and 1 month.
    e->setWarningMonths(36);
    ASSERT_EQ(e->warnings().size(), 5u);
    // The first warning to fire makes the plan and the rest reuse it, so all five name the same
    // attacker and tile.
    for(const auto& w : e->warnings()) w->fire();
    EXPECT_EQ(codes, (std::vector<eEvent>{eEvent::invasionAnnounced, eEvent::invasion2Years,
                                          eEvent::invasion1Year, eEvent::invasion6Months,
                                          eEvent::invasion1Month}));
    EXPECT_TRUE(e->planned());
    EXPECT_EQ(e->plannedOn(), board->date());
    EXPECT_EQ(e->city(), world.city(1));
    EXPECT_EQ(board->invasionEvents(), std::vector<eInvasionEvent*>{e.get()});
    EXPECT_EQ(sent[0].time, 36);
    for(const auto& ed : sent) {
        EXPECT_EQ(ed.worldCity, world.city(1));
        EXPECT_EQ(ed.tile, tile(6, 6));
    }
    // An ally cannot attack: no attacker, no word.
    codes.clear();
    auto ally = invasion();
    ally->setCity(nullptr);
    ally->setCityRange(2, 2);
    // The last warning is fired first, so nothing before it could have made the plan. City 2 is
    // the one candidate and is an ally, which leaves the event unplanned and silent.
    ally->warnings()[4]->fire();
    EXPECT_TRUE(codes.empty());
    EXPECT_FALSE(ally->planned());
}

TEST_F(InvasionPlayTest, TheForeignArmySize) {
    struct eCase {
        bool useCount;
        int strength;
        int size;
    };
    auto e = invasion();
    // Deliberately different from the range of 10, so the first case shows that the count itself
    // is used.
    e->setCount(16);
    // With the count in use, strength plays no part. Without it the sizes fit two thirds of the
    // strength but no fewer than 12: 30 gives 20, 60 gives 40, and both 10 and 0 give 12.
    for(const eCase c : {eCase{true, 30, 16}, eCase{false, 10, 12}, eCase{false, 30, 20},
                         eCase{false, 0, 12}, eCase{false, 60, 40}}) {
        e->setUseCount(c.useCount);
        world.city(1)->setArmyStrength(c.strength);
        EXPECT_EQ(e->foreignArmySize(), c.size) << c.useCount << " " << c.strength;
    }
}

TEST_F(InvasionPlayTest, TheBribeOfABoardArmyByDifficulty) {
    auto conquest = makeSelfRef<ePlayerConquestEvent>(1, 0, board.get());
    auto e = invasion();
    e->forces().banners = {banner(1, 10), banner(1, 4, eSoldierBannerType::horseman),
                           banner(1, 4, eSoldierBannerType::rockThrower)};
    // The army event marks this as an army from the board, so the price follows the banners in the
    // forces and not the count of 10.
    e->setArmyEvent(conquest.get());
    // The price for the same army is 1, 3, 4, 5 and 7 times 550 as the difficulty rises. The
    // difficulty is that of player 1, who would pay.
    for(const auto& [difficulty, cost] : std::vector<std::pair<int, int>>{
                {0, 550}, {1, 1650}, {2, 2200}, {3, 2750}, {4, 3850}}) {
        board->boardPlayer(1)->setDifficulty(difficulty);
        EXPECT_EQ(e->bribeCost(), cost) << difficulty;
    }
}

TEST_F(InvasionPlayTest, TheHumanOwnerIsAskedAndPaysOnlyWhatItHas) {
    auto e = invasion();
    const int cost = e->bribeCost();
    // Guards the next step, where a cost of zero would give the treasury a negative amount.
    ASSERT_GT(cost, 0);
    // One short of the price, so the offer must come without its second choice, the bribe. An
    // empty function is how a choice is withheld.
    board->boardPlayer(1)->setTreasury(cost - 1);
    e->trigger();
    ASSERT_EQ(codes, std::vector<eEvent>{eEvent::invasionAttack});
    EXPECT_EQ(sent[0].boxKind, 1);
    EXPECT_EQ(sent[0].bribeAmount, cost);
    EXPECT_EQ(sent[0].worldCity, world.city(1));
    EXPECT_EQ(sent[0].tile, tile(6, 6));
    EXPECT_TRUE(sent[0].firstChoice);
    EXPECT_FALSE(sent[0].secondChoice);
    EXPECT_TRUE(sent[0].thirdChoice);
    // The trigger merely asks; no army appears until the owner has answered.
    EXPECT_TRUE(city->invasionHandlers().empty());

    // Exactly the price is enough, and paying it leaves zero. The same event is triggered again to
    // get a fresh offer worked out from the new treasury.
    board->boardPlayer(1)->setTreasury(cost);
    e->trigger();
    ASSERT_FALSE(sent.empty());
    ASSERT_TRUE(sent.back().secondChoice);
    sent.back().secondChoice();
    EXPECT_EQ(treasury(1), 0);
    // The bribe is also entered in the year's finances, under index 9, for the full amount.
    EXPECT_EQ(board->boardPlayer(1)->thisYearFinances()[9], cost);
    EXPECT_EQ(count(eEvent::invasionBribed), 1);
    EXPECT_EQ(last(eEvent::invasionBribed)->worldCity, world.city(1));

    e->trigger();
    sent.back().thirdChoice();
    ASSERT_EQ(city->invasionHandlers().size(), 1u);
    // The event and the city both list the one handler, and as long as it exists the event is not
    // finished.
    EXPECT_EQ(e->handlers(), city->invasionHandlers());
    EXPECT_FALSE(e->finished());
}

TEST_F(InvasionPlayTest, ALateAnswerDoesNothing) {
    auto e = invasion();
    e->trigger();
    ASSERT_EQ(sent.size(), 1u);
    // The answers are copied out so that they can be called after the event has been destroyed.
    const auto surrender = sent[0].firstChoice;
    const auto fight = sent[0].thirdChoice;
    // This was the one owning pointer. The answers must notice that their event is gone, and
    // neither keep it alive nor touch it.
    e.reset();
    board->clearPendingDeletes();
    surrender();
    fight();
    EXPECT_EQ(codes.size(), 1u);
    EXPECT_TRUE(city->invasionHandlers().empty());
}

TEST_F(InvasionPlayTest, AComputerOwnerFightsAtOnceAndSurrenderRecordsTheAttacker) {
    // Player 1 still owns the city but is no longer the active player, so trigger() starts the
    // fight itself and sends no offer.
    world.setActivePlayerId(3);
    auto e = invasion();
    e->trigger();
    EXPECT_TRUE(codes.empty());
    ASSERT_EQ(city->invasionHandlers().size(), 1u);
    // By land the soldiers are there at once, whereas an invasion by sea begins with boats.
    EXPECT_FALSE(city->invasionHandlers()[0]->banners().empty());

    world.setActivePlayerId(1);
    e->surrender();
    EXPECT_EQ(codes, std::vector<eEvent>{eEvent::invasionDefeat});
    EXPECT_EQ(sent[0].worldCity, world.city(1));
    // Surrendering has a lasting price: the attacker is added to those who make yearly requests.
    EXPECT_EQ(board->yearlyRequesters()[0], std::vector<std::shared_ptr<eWorldCity>>{world.city(1)});
}

TEST_F(InvasionPlayTest, WithoutAnAttackerOrAPointOnlyTheArmyGoesHome) {
    auto conquest = makeSelfRef<ePlayerConquestEvent>(1, 0, board.get());
    // The forces are given to the conquest and not to the invasion, as the way home is hung under
    // the conquest.
    conquest->forces().banners = {banner(0, 4)};
    auto e = invasion();
    e->setArmyEvent(conquest.get());
    // The one marker on the board has id 1, so point 3 does not exist and the invasion has nowhere
    // to start.
    e->setPointRange(3, 3);
    e->setPointId(3);
    e->trigger();
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(city->invasionHandlers().empty());
    ASSERT_EQ(conquest->subEvents().size(), 1u);
    EXPECT_EQ(conquest->subEvents()[0]->type(), eArmyReturnEvent::sType);
}

namespace {
// Water over columns 10-29 of rows 20-39 (board cells), the sea point in
// its middle and the disembark marker at its top edge.
eSea makeSea(eGameBoard& board) {
    for(int c = 10; c < 30; c++) {
        for(int r = 20; r < 40; r++) board.tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    // Both tiles are in column 20: the point in row 38, next to the far edge of the water, and the
    // disembark tile in row 20, its first row, with land just beyond.
    return {board.tileAtCell(20, 38), board.tileAtCell(20, 20)};
}
}

TEST_F(InvasionPlayTest, ASeaInvasionLandsAtTheMarkerAndTheHandlerGetsTheTilesTheRightWayRound) {
    const eSea sea = makeSea(*board);
    marker(8, 8, sea.point);
    auto e = invasion();
    e->setPointRange(8, 8);
    e->setPointId(8);
    // Without a disembark marker there is no landing tile. Planning can be repeated, and the
    // second call finds the marker added in between.
    e->planLanding();
    EXPECT_EQ(e->landingTile(), nullptr);
    marker(9, 0, sea.disembark);
    e->planLanding();
    ASSERT_EQ(e->landingTile(), sea.disembark);
    ASSERT_TRUE(e->disembarkTile());
    // The event keeps two tiles: the landing tile in the water and, as its disembark tile, a
    // walkable land tile at most 8 away from the marker along each axis.
    EXPECT_NE(e->disembarkTile()->terrain(), eTerrain::water);
    EXPECT_TRUE(e->disembarkTile()->isWalkable());
    EXPECT_LE(std::abs(e->disembarkTile()->x() - sea.disembark->x()), 8);
    EXPECT_LE(std::abs(e->disembarkTile()->y() - sea.disembark->y()), 8);

    world.setActivePlayerId(3);
    e->trigger();
    ASSERT_EQ(city->invasionHandlers().size(), 1u);
    const eInvasionHandler* const h = city->invasionHandlers()[0];
    EXPECT_EQ(h->seaPoint(), sea.point);
    // The boats sail to the water tile and the soldiers step ashore.
    EXPECT_EQ(h->disembarkTile(), e->landingTile());
    EXPECT_EQ(h->landingTile(), e->disembarkTile());
    // The army is still aboard when trigger() returns; the boats have the crossing ahead of them.
    EXPECT_GT(h->boatsLeft(), 0);
}

TEST_F(InvasionPlayTest, ABoardAttackersVictoryAndDefeat) {
    world.setActivePlayerId(3);
    board->addBoardCity(1);
    for(const bool wins : {true, false}) {
        SCOPED_TRACE(wins);
        codes.clear();
        sent.clear();
        // The round that wins hands city 0 to player 2, so its owner is set back before the next
        // one.
        world.setCityPlayer(0, 1);
        auto conquest = makeSelfRef<ePlayerConquestEvent>(1, 0, board.get());
        const auto b = banner(1, 6);
        conquest->forces().banners = {b};
        auto e = invasion();
        e->setCity(world.city(1));
        e->setArmyEvent(conquest.get());
        // The invasion gets the banners of the conquest too, so losses in the fight show in the
        // army that goes home.
        e->forces().assign(conquest->forces());
        // A fixed seed makes the run repeatable, since a repelled invasion may or may not bring a
        // monument.
        seedRandom(7);
        if(wins) {
            e->invasionSucceeded();
            EXPECT_EQ(count(eEvent::invasionDefeat), 1);
            ASSERT_EQ(count(eEvent::cityConqueredByPlayer), 1);
            const eEventData* const ed = last(eEvent::cityConqueredByPlayer);
            EXPECT_EQ(ed->targetKind, 2);
            EXPECT_EQ(ed->playerId, 2);
            EXPECT_EQ(ed->worldCity, world.city(0));
            EXPECT_EQ(playerOfCity(board.get(), 0), 2);
            // The monument for a conquest goes to the attacker's own city, not to the one that was
            // taken.
            EXPECT_EQ(board->boardCity(1)->available().commemorativeCount(4), 1);
            EXPECT_EQ(b->count(), 6);
        } else {
            e->invasionRepelled();
            // Either form of the message is accepted, but just one of them, and the monument count
            // must agree with the form that was sent.
            EXPECT_EQ(count(eEvent::invasionRepelled) + count(eEvent::invasionRepelledMonument), 1);
            EXPECT_EQ(city->available().commemorativeCount(1),
                      count(eEvent::invasionRepelledMonument));
            ASSERT_EQ(count(eEvent::playerConquestFails), 1);
            EXPECT_EQ(last(eEvent::playerConquestFails)->cityId, 1);
            EXPECT_EQ(playerOfCity(board.get(), 0), 1);
            // Losing empties the banner, though the object itself remains and is still part of the
            // conquest.
            EXPECT_EQ(b->count(), 0);
        }
        ASSERT_EQ(conquest->subEvents().size(), 1u);
        // Won or lost, one sub-event brings the army back, and it belongs to the attacker's city.
        EXPECT_EQ(conquest->subEvents()[0]->cityId(), 1);
    }
}

TEST_F(InvasionPlayTest, AStrikeReportsToItsPlayerAndNeverTakesTheHomeCity) {
    for(const bool home : {false, true}) {
        SCOPED_TRACE(home);
        codes.clear();
        sent.clear();
        // The first round gives the city to player 3, so ownership is restored here.
        world.setCityPlayer(0, 1);
        world.city(0)->setHome(home);
        auto e = invasion();
        // A requesting player turns the invasion into a strike: that player hears the result and
        // gains the city, although world city 1 does the fighting.
        e->setRequestingPlayer(3);
        e->invasionSucceeded();
        EXPECT_EQ(count(eEvent::invasionDefeat), 1);
        ASSERT_EQ(count(eEvent::strikeSuccessful), 1);
        const eEventData* const ed = last(eEvent::strikeSuccessful);
        EXPECT_EQ(ed->playerId, 3);
        EXPECT_EQ(ed->rivalCity, world.city(0));
        // The strike counts as successful in both rounds, but a home city stays with its owner,
        // player 1.
        EXPECT_EQ(playerOfCity(board.get(), 0), home ? 1 : 3);
        e->invasionRepelled();
        EXPECT_EQ(count(eEvent::strikeUnsuccessful), 1);
    }
}

TEST_F(InvasionPlayTest, APlannedInvasionLoadsAndFindsItsLandingAgain) {
    const eSea sea = makeSea(*board);
    marker(8, 8, sea.point);
    marker(9, 0, sea.disembark);
    auto conquest = makeSelfRef<ePlayerConquestEvent>(0, 0, board.get());
    // A repeat left keeps the conquest pending, so it belongs in its player's list again after the
    // load.
    conquest->setRepeats(1);
    auto e = invasion();
    e->setPointRange(8, 8);
    e->setPointId(8);
    e->setUseCount(false);
    e->setRequestingPlayer(2);
    e->setArmyEvent(conquest.get());
    e->plan();
    ASSERT_TRUE(e->landingTile());
    // The order matters later: the conquest is read back as root event 0 and the invasion as 1.
    city->rootEvents().push_back(conquest);
    city->rootEvents().push_back(e);
    // References between saved events are written as numbers, so these have to be given out before
    // anything is written.
    board->assignIoIds();
    world.numberCities();

    std::vector<char> data(1 << 16);
    eWriteStream dst(data.data(), data.size());
    writeCityRootEvents(*city, dst);
    // Three owners have to let go, the city's list and both local pointers, before the old events
    // are destroyed and leave the board's list.
    city->rootEvents().clear();
    e.reset();
    conquest.reset();
    EXPECT_TRUE(board->invasionEvents().empty());
    eReadStream src(data.data(), dst.length());
    readCityRootEvents(*city, src);
    ASSERT_FALSE(src.failed()) << src.error();
    // The invasion refers to its conquest by number, and this turns the number back into a pointer
    // once all the events have been read.
    src.handleFixups();
    // The lists of the board and the players are not part of this record, so they are rebuilt from
    // the events, which is also needed for the list checks below.
    restoreEventListsAfterLoad(*board);
    ASSERT_EQ(city->rootEvents().size(), 2u);
    auto* const read = dynamic_cast<eInvasionEvent*>(city->rootEvents()[1].get());
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->planned());
    EXPECT_FALSE(read->useCount());
    EXPECT_EQ(read->requestingPlayer(), 2);
    EXPECT_EQ(read->armyEvent(), city->rootEvents()[0].get());
    EXPECT_EQ(read->landingTile(), sea.disembark);
    EXPECT_TRUE(read->disembarkTile());
    EXPECT_EQ(board->invasionEvents(), std::vector<eInvasionEvent*>{read});
    // The conquest of city 0 belongs to its owner, player 1.
    EXPECT_EQ(board->boardPlayer(1)->conquestEvents(),
              std::vector<eGameEvent*>{city->rootEvents()[0].get()});
}

TEST_F(InvasionPlayTest, DamagedInvasionValuesFailTheLoadNamingTheField) {
    struct eCase {
        const char* name;
        std::function<void(eInvasionEvent&)> damage;
        const char* field;
    };
    const std::vector<eCase> cases = {
        {"army size", [](eInvasionEvent& e) { e.setCount(-1); }, "invasion army size"},
        {"army size maximum", [](eInvasionEvent& e) { e.setCountRange(8, 2000000); },
         "invasion army size"},
        // The fight would make that many soldiers: more than an invasion
        // brings is refused.
        {"army size beyond the largest", [](eInvasionEvent& e) { e.setCount(sMaxInvasionArmy + 1); },
         "invasion army size"},
        {"requesting player", [](eInvasionEvent& e) { e.setRequestingPlayer(-2); },
         "invasion requesting player"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = invasion();
        // The setters take any value, so a damaged record can be made simply by writing the event
        // out; it is the reader that must refuse it.
        c.damage(*e);
        std::vector<char> data(1 << 14);
        eWriteStream dst(data.data(), data.size());
        e->write(dst);
        eReadStream src(data.data(), dst.length());
        // A separate event does the reading, so the refusal comes from the bytes and not from the
        // state of the one that wrote them.
        auto back = createGameEvent(0, eInvasionEvent::sType, 0, board.get());
        back->read(src);
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find(c.field), std::string::npos) << src.error();
    }
}

TEST_F(InvasionPlayTest, AConquestOfABoardCityBringsAnInvasionThere) {
    board->addBoardCity(1);
    auto conquest = makeSelfRef<ePlayerConquestEvent>(1, 0, board.get());
    conquest->setWarningMonths(6);
    eEnlistedForces forces;
    forces.banners = {banner(1, 8)};
    const eDate due(10, 3, 1);
    // A target on the board is not decided by strength. The conquest puts an invasion into the
    // target city's root events with its own forces, date and warning months, and the two events
    // point at each other.
    conquest->setForcesAndCity(due, forces, world.city(0));
    ASSERT_EQ(city->rootEvents().size(), 1u);
    auto* const e = dynamic_cast<eInvasionEvent*>(city->rootEvents()[0].get());
    ASSERT_TRUE(e);
    EXPECT_EQ(conquest->invasion(), e);
    EXPECT_EQ(e->city(), world.city(1));
    // Both ends of the range are narrowed to city 1, so planning cannot choose another attacker.
    EXPECT_EQ(e->minCityId(), 1);
    EXPECT_EQ(e->maxCityId(), 1);
    EXPECT_EQ(e->forces().banners, forces.banners);
    EXPECT_EQ(e->armyEvent(), conquest.get());
    EXPECT_EQ(e->date(), due);
    EXPECT_EQ(e->repeats(), 1);
    EXPECT_EQ(e->warningMonths(), 6);
    EXPECT_EQ(e->firstWarning()->months(), 6);

    // The conquest waits for its invasion, then is done with it.
    conquest->setRepeats(1);
    EXPECT_FALSE(conquest->finished());
    conquest->setRepeats(0);
    // Even with no repeats of its own the conquest is not finished, because its invasion still has
    // one.
    EXPECT_FALSE(conquest->finished());
    e->setRepeats(0);
    EXPECT_TRUE(conquest->finished());
    // The invasion does the work of this conquest, so triggering the conquest itself must not
    // fight a second time or send an army home.
    conquest->trigger();
    EXPECT_TRUE(conquest->subEvents().empty());
    EXPECT_TRUE(codes.empty());
}

TEST_F(InvasionPlayTest, AConquestAbroadIsDecidedByStrength) {
    struct eCase {
        const char* name;
        int strength;
        int level;
        eWorldCityType type;
        eWorldCityRelationship relationship;
        std::vector<eEvent> codes;
        // Armies left in the target. In these cases it loses 15, half of the attacking 30, whether
        // it falls or not: 20 becomes 5 and 40 becomes 25.
        int keeps;
        bool vassal;
        // Player 1 starts each case at 60. An attack costs 50 with a rival and everything with an
        // ally, a colony won back rises to 100, and a colony that holds out stays at 60.
        double attitude;
    };
    // Forces of 30 (four banners) against 20.
    const std::vector<eCase> cases = {
        {"won", 20, 5, eWorldCityType::distantCity, eWorldCityRelationship::rival,
         {eEvent::cityConqueredByPlayer}, 5, true, 10.},
        {"level 6 holds", 20, 6, eWorldCityType::distantCity, eWorldCityRelationship::rival,
         {eEvent::playerConquestFails}, 5, false, 10.},
        {"stronger", 40, 5, eWorldCityType::distantCity, eWorldCityRelationship::rival,
         {eEvent::playerConquestFails}, 25, false, 10.},
        {"an ally", 20, 5, eWorldCityType::foreignCity, eWorldCityRelationship::ally,
         {eEvent::alliesHateYou, eEvent::cityConqueredByPlayer}, 5, true, 0.},
        {"a colony won back", 20, 5, eWorldCityType::colony, eWorldCityRelationship::rival,
         {eEvent::colonyRestored}, 5, false, 100.},
        {"a colony holds", 40, 5, eWorldCityType::colony, eWorldCityRelationship::rival,
         {eEvent::playerConquestFails}, 25, false, 60.},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        codes.clear();
        sent.clear();
        // Set anew for each case, so that the change to team 0 after a city becomes a vassal can
        // be seen.
        world.setPlayerTeam(2, 2);
        const auto target = world.city(3);
        target->setType(c.type);
        target->setRelationship(c.relationship);
        target->setArmyStrength(c.strength);
        target->setMilitaryLevel(c.level);
        target->setAttitude(60, 1);
        world.setCityPlayer(3, 2);
        auto conquest = makeSelfRef<ePlayerConquestEvent>(0, 0, board.get());
        eEnlistedForces forces;
        // The sizes add up to 30, more than 20 and less than 40. Level 6 is the exception: that
        // city holds although it is weaker.
        for(const int n : {8, 8, 8, 6}) forces.banners.push_back(banner(0, n));
        conquest->setForcesAndCity(board->date(), forces, target);
        // City 3 is not on the board, so no invasion is created and the trigger decides the matter
        // on the spot.
        conquest->trigger();
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(target->armyStrength(), c.keeps);
        EXPECT_EQ(target->relationship() == eWorldCityRelationship::vassal, c.vassal);
        if(c.vassal) {
            EXPECT_EQ(world.playerTeam(2), 0);
        }
        EXPECT_EQ(city->available().commemorativeCount(4), c.vassal ? 1 : 0);
        // Clears the monument won in this case, so the next one counts from zero.
        city->available() = eAvailableBuildings();
        EXPECT_DOUBLE_EQ(target->attitude(1), c.attitude);
        for(const auto& ed : sent) {
            EXPECT_EQ(ed.targetKind, 2);
            EXPECT_EQ(ed.playerId, 1);
            EXPECT_EQ(ed.worldCity, target);
        }
        ASSERT_EQ(conquest->subEvents().size(), 1u);
        EXPECT_EQ(conquest->subEvents()[0]->type(), eArmyReturnEvent::sType);
        target->setRelationship(eWorldCityRelationship::rival);
    }
}

TEST_F(InvasionPlayTest, ArmyFractionsNeverDivideByZero) {
    // With nothing on the other side the fraction is 1 for any force and 0 for none. Otherwise it
    // is the ratio, capped at 1: 30 against 10 gives 1, and 10 against 30 gives a third.
    EXPECT_DOUBLE_EQ(armyFraction(5, 0), 1.);
    EXPECT_DOUBLE_EQ(armyFraction(0, 0), 0.);
    EXPECT_DOUBLE_EQ(armyFraction(0, 10), 0.);
    EXPECT_DOUBLE_EQ(armyFraction(30, 10), 1.);
    EXPECT_NEAR(armyFraction(10, 30), 1. / 3, 1e-12);
    // No forces against an empty city: nothing is lost, nothing is won,
    // and the army still comes home.
    const auto target = world.city(3);
    target->setRelationship(eWorldCityRelationship::rival);
    target->setArmyStrength(0);
    auto conquest = makeSelfRef<ePlayerConquestEvent>(0, 0, board.get());
    conquest->setForcesAndCity(board->date(), eEnlistedForces{}, target);
    conquest->trigger();
    EXPECT_EQ(target->armyStrength(), 0);
    EXPECT_EQ(codes, std::vector<eEvent>{eEvent::playerConquestFails});
}

TEST_F(InvasionPlayTest, ARaidTakesItsGoodOnlyFromAWeakerCity) {
    const auto target = world.city(3);
    target->setRelationship(eWorldCityRelationship::rival);
    target->setArmyStrength(40);
    // The number is the size of the fourth banner, and inside the loop its name hides the
    // fixture's last(). The totals are 30 and 31 against a strength of 40, so a raid can succeed
    // with fewer than the city has, but 30 is not enough.
    for(const auto& [last, wins] : std::vector<std::pair<int, bool>>{{6, false}, {7, true}}) {
        SCOPED_TRACE(last);
        codes.clear();
        auto raid = makeSelfRef<ePlayerRaidEvent>(0, 0, board.get());
        raid->setResource(eResourceType::wood);
        eEnlistedForces forces;
        for(const int n : {8, 8, 8, last}) forces.banners.push_back(banner(0, n));
        raid->setForcesAndCity(board->date(), forces, target);
        raid->trigger();
        // Unlike a conquest, a raid leaves the city's strength as it was, whether it succeeds or
        // not.
        EXPECT_EQ(target->armyStrength(), 40);
        const auto& subs = raid->subEvents();
        if(wins) {
            EXPECT_TRUE(codes.empty());
            // The loot is added before the return of the army, which is why it is read at index 0
            // and the return at the back.
            ASSERT_EQ(subs.size(), 2u);
            auto* const loot = dynamic_cast<eRaidResourceEvent*>(subs[0].get());
            ASSERT_TRUE(loot);
            EXPECT_EQ(loot->branch(), 1);
            EXPECT_EQ(loot->city(), target);
            EXPECT_EQ(loot->resource(), eResourceType::wood);
            // The loot is two units of the good, expressed in that good's own unit size, and it
            // arrives 75 days later as an event that happens once.
            EXPECT_EQ(loot->count(), 2 * resourceUnitSize(eResourceType::wood));
            EXPECT_EQ(loot->date(), eventDateIn(board.get(), 75));
            EXPECT_EQ(loot->repeats(), 1);
        } else {
            EXPECT_EQ(codes, std::vector<eEvent>{eEvent::raidWipedOut});
            ASSERT_EQ(subs.size(), 1u);
        }
        EXPECT_EQ(subs.back()->type(), eArmyReturnEvent::sType);
    }
}

TEST_F(InvasionPlayTest, ARaidOrConquestWithoutATargetStillComesHome) {
    for(const int type : {ePlayerConquestEvent::sType, ePlayerRaidEvent::sType}) {
        SCOPED_TRACE(type);
        codes.clear();
        // Both kinds of event share this base, which has all that the loop needs, so the same
        // steps test them both.
        auto e = std::dynamic_pointer_cast<eArmyEventBase>(createGameEvent(0, type, 0, board.get()));
        eEnlistedForces forces;
        const auto away = banner(0, 5);
        // The banner is put in the state of one that has already left, so its coming home can be
        // seen.
        away->setAbroad(true);
        away->setHome(false);
        forces.banners.push_back(away);
        e->setForcesAndCity(board->date(), forces, nullptr);
        e->setDateAndRepeats(board->date(), 0, 1);
        // From here the board's own ticks fire the event; nothing calls its trigger directly.
        city->rootEvents().push_back(e);
        // The event fires at the city's next check, and its army comes
        // home "army_travel_time_i" days later.
        for(int i = 0; i < 10 && e->subEvents().empty(); i++) board->incTime(400);
        ASSERT_EQ(e->subEvents().size(), 1u);
        EXPECT_EQ(e->subEvents()[0]->type(), eArmyReturnEvent::sType);
        EXPECT_TRUE(codes.empty());
        // Two days more than the journey, in the unit that incTime() takes. The loop ends early
        // once the banner is home.
        const int ticks = (eNumbers::army_travel_time_i + 2) * eNumbers::day_length_i;
        for(int t = 0; t < ticks && away->isAbroad(); t += 400) board->incTime(400);
        EXPECT_FALSE(away->isAbroad());
        ASSERT_EQ(count(eEvent::armyReturns), 1);
        EXPECT_EQ(last(eEvent::armyReturns)->worldCity, nullptr);
        // Removed so that the next round's ticks meet its own event and not this one too.
        std::erase(city->rootEvents(), e);
    }
}

TEST_F(InvasionPlayTest, ADamagedRaidGoodFailsTheLoad) {
    auto raid = makeSelfRef<ePlayerRaidEvent>(0, 0, board.get());
    // The cast lets a value into the record that the reader refuses as a good.
    raid->setResource(static_cast<eResourceType>(3));
    std::vector<char> data(1 << 14);
    eWriteStream dst(data.data(), data.size());
    raid->write(dst);
    eReadStream src(data.data(), dst.length());
    // The event that reads is a temporary and is gone after this statement; the error stays with
    // the stream.
    makeSelfRef<ePlayerRaidEvent>(0, 0, board.get())->read(src);
    EXPECT_TRUE(src.failed());
    EXPECT_NE(src.error().find("raid resource"), std::string::npos);
}

// A conquest waits for its invasion in finished(): a saved reference to
// the conquest itself or to another conquest would be asked without end,
// and fails the load; one to an invasion loads.
TEST_F(InvasionPlayTest, AConquestsInvasionMustBeAnInvasion) {
    auto other = makeSelfRef<ePlayerConquestEvent>(0, 0, board.get());
    // The numbers are set by hand so that each case can name its target by a known value.
    other->setIoId(78);
    auto e = invasion();
    e->setIoId(79);
    struct eCase {
        const char* name;
        int32_t reference;
        bool loads;
    };
    const eCase cases[] = {{"itself", 77, false},
                           {"another conquest", 78, false},
                           {"an invasion", 79, true},
                           {"nothing", -1, true}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> data(1 << 14);
        {
            // The writer lives just inside this block, so when the references are resolved, 77
            // means the event that was read back.
            auto conquest = makeSelfRef<ePlayerConquestEvent>(0, 0, board.get());
            conquest->setIoId(77);
            // With no repeats left, finished() depends on the invasion alone, which is what the
            // last check of the loop needs.
            conquest->setRepeats(0);
            eWriteStream dst(data.data(), data.size());
            conquest->write(dst);
            // Cutting the buffer to what was written puts the end of the record at the end of the
            // vector, where the next step overwrites the last four bytes.
            data.resize(dst.length());
        }
        // The reference is the record's last int.
        std::memcpy(data.data() + data.size() - 4, &c.reference, 4);
        auto back = makeSelfRef<ePlayerConquestEvent>(0, 0, board.get());
        eReadStream src(data.data(), data.size());
        back->read(src);
        // Reading succeeds in every case, since a number alone does not tell what it refers to.
        // The refusal comes when the references are resolved.
        ASSERT_FALSE(src.failed()) << src.error();
        ASSERT_EQ(back->ioId(), 77);
        src.handleFixups();
        EXPECT_EQ(src.failed(), !c.loads);
        if(!c.loads) {
            EXPECT_NE(src.error().find("player conquest invasion"), std::string::npos);
        }
        // A refused reference leaves the pointer null, as -1 does, so finished() has nothing to
        // ask and returns true.
        EXPECT_EQ(back->invasion(), c.reference == 79 ? e.get() : nullptr);
        EXPECT_EQ(back->finished(), c.reference != 79 || e->finished());
    }
}

// The largest army the reader takes lands whole, each soldier joining the
// board's list of archer targets once (without a search through those
// before it), fights for a while, and is saved and read back.
TEST_F(InvasionPlayTest, TheLargestArmyLandsPlaysAndSavesWithEverySoldierListedOnce) {
    // A computer owner fights at once, so the army is on the board when trigger() returns.
    world.setActivePlayerId(3);
    auto e = invasion();
    // With both ends at the limit the plan has one size to choose, in place of the 10 set by
    // invasion().
    e->setCountRange(sMaxInvasionArmy, sMaxInvasionArmy);
    e->trigger();
    ASSERT_EQ(city->invasionHandlers().size(), 1u);
    const auto soldiers = [this] {
        size_t n = 0;
        for(const eCharacter* const c : board->characters()) {
            // Soldiers are counted by walking all the board's characters, independently of the
            // target list, so the comparison below would reveal a missing or doubled entry.
            if(c->type() >= 44 && c->type() <= 74) n++;
        }
        return n;
    };
    EXPECT_GE(soldiers(), static_cast<size_t>(sMaxInvasionArmy));
    EXPECT_EQ(board->archerTargetKinds().size(), soldiers());
    for(int i = 0; i < 40; i++) {
        board->incTime(50);
        board->waitForWorkers();
        // The characters removed by the fight are really deleted here, so the two counts can be
        // compared again after the 40 ticks, or 2,000 ms.
        board->clearPendingDeletes();
    }
    EXPECT_EQ(board->archerTargetKinds().size(), soldiers());
    const auto back = saveAndLoadBoard(*board, &world);
    ASSERT_TRUE(back);
    // The loaded board must list as many targets as the original has soldiers, so loading neither
    // drops nor repeats one.
    EXPECT_EQ(back->archerTargetKinds().size(), soldiers());
    back->waitForWorkers();
}
