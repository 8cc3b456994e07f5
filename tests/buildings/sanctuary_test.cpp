/*
 * Builds sanctuaries on a test board from a small fixed layout and checks what they do as they are
 * finished, as time passes and as they are saved. A test places a sanctuary through the fixture,
 * finishes its parts, then drives it with timeChanged() or nextMonth() and looks at the god, the
 * events, the banners or the terrain that result. Finishing comes first in most tests, because an
 * unfinished sanctuary calls no god and keeps no warriors. Messages from the board are recorded in
 * the fixture and counted afterwards. The last tests work on the saved bytes, using offsets that
 * follow from the order of the saved fields.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/erandom.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/esanctuarywithwarriors.h"
#include "buildingtestutil.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/gods/egod.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyeventbase.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "support/boardroundtrip.h"
#include "support/gametextsfill.h"
#include "support/randomtestutil.h"
#include "support/sanctuarytestutil.h"

namespace {

// Sanctuaries of city 0 (player 0, the human player, team 1) built in the
// editor from a 4 x 4 layout at (18, 2): banner-spot temple tiles at rows
// 0 columns 0 and 1, special cells at (1, 1) and (2, 2). The centre tile
// is (20, 4). City 1 belongs to player 1 (team 2), a computer player.
class eSanctuaryPlayTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        world.setCityPlayer(1, 1);
        world.setPlayerTeam(1, 2);
        city1 = board->addBoardCity(1);
        player1 = board->addBoardPlayer(1);
        // One event appends to all three vectors, so the same index, or back(), in each describes
        // the same event. The lambda captures the fixture itself, so the board must not send
        // events after the fixture is gone.
        board->setEventHandler([this](eEvent e, eEventData& d) {
            messages.push_back(e);
            messageGods.push_back(d.god);
            messageTiles.push_back(d.tile);
        });
    }
    // The layout scopes end before the base fixture takes down what it set up, so none of them
    // outlives the base tear-down.
    void TearDown() override {
        scopes.clear();
        eBuildingFixture::TearDown();
    }

    // Returns null when the board refuses the site and also when the city's list did not grow by
    // exactly one, so callers need a single null check. The layout scope is pushed before building
    // and held until TearDown(), so the layout is in force while the board reads it. The end
    // coordinates are exclusive: x = 18 gives 18 to 22, which covers columns 18 to 21.
    eSanctuary* build(eBuildingType type, int x = 18, int y = 2, eCityId cityId = 0) {
        eSanctuaryLayout l(4, 4);
        setCell(l, 0, 0, 2, 0, 0, true);
        setCell(l, 0, 1, 2, 0, 0, true);
        setCell(l, 1, 1, 6);
        setCell(l, 2, 2, 7);
        scopes.push_back(std::make_unique<eLayoutScope>(type, false, l));
        eBoardCity* const c = board->boardCity(cityId);
        const size_t before = c->sanctuaries().size();
        if(!board->build(x, x + 4, y, y + 4, type, false, cityId, world.cityPlayer(cityId), true)) {
            return nullptr;
        }
        if(c->sanctuaries().size() != before + 1) return nullptr;
        return dynamic_cast<eSanctuary*>(c->sanctuaries().back());
    }
    // Brings each part to its full stage count first and reports once afterwards, so the single
    // partBuilt() call finds the whole sanctuary finished. Setting the stages without that call
    // would leave the completion work undone.
    static void complete(eSanctuary& s) {
        for(const auto& p : s.parts()) p->setStagesDone(p->stageCount());
        s.partBuilt();
    }
    int messageCount(eEvent e) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), e));
    }

    eBoardCity* city1 = nullptr;
    eBoardPlayer* player1 = nullptr;
    // Owns the layout overrides made by build(); they last for the whole test, not just for one
    // call.
    std::vector<std::unique_ptr<eLayoutScope>> scopes;
    // Filled in step with the two vectors below. A test that clears only this one must read the
    // others through back(), not by index.
    std::vector<eEvent> messages;
    std::vector<eGodType> messageGods;
    std::vector<eTile*> messageTiles;
};

// Drives one sanctuary type after another through three states: one part finished, all finished,
// and reported again after completion. The gift and the message must appear at the second state
// and not be repeated at the third.
TEST_F(eSanctuaryPlayTest, CompletionGivesTheGodsGiftOnce) {
    // What the special tiles hold once complete: a sacred tree of the
    // building type, or ore, or nothing.
    struct eCase {
        eBuildingType type;
        int tree;        // building type on the tile, 0 none
        eTerrain terrain;
    };
    const std::vector<eCase> cases = {
        {eBuildingType::sanctuaryAthena, 21, eTerrain::dry},
        {eBuildingType::sanctuaryDionysus, 22, eTerrain::dry},
        {eBuildingType::sanctuaryHera, 23, eTerrain::dry},
        {eBuildingType::sanctuaryHades, 0, eTerrain::silver},
        {eBuildingType::sanctuaryHephaestus, 0, eTerrain::copper},
        {eBuildingType::sanctuaryAphrodite, 0, eTerrain::dry},
    };
    int x = 15;
    for(const auto& c : cases) {
        const int t = static_cast<int>(c.type);
        // Cleared for each type, so the expected count of 1 below belongs to this sanctuary alone.
        messages.clear();
        eSanctuary* const s = build(c.type, x, 2);
        ASSERT_NE(s, nullptr) << t;
        ASSERT_EQ(s->specialTiles().size(), 2u);
        eTile* const special = s->specialTiles()[0];
        // Until completion the special tile is held by a placeholder, which is then replaced by
        // the tree or removed.
        EXPECT_EQ(special->building()->type(), eBuildingType::placeholder);
        // Short of the last stage nothing happens.
        s->parts()[0]->setStagesDone(s->parts()[0]->stageCount());
        // Only the first part is at its last stage here. One finished part must not count as a
        // finished sanctuary.
        s->partBuilt();
        EXPECT_FALSE(s->completed());
        complete(*s);
        EXPECT_TRUE(s->completed());
        // Holds on to the building found right after completion. The comparison further down would
        // notice if a later partBuilt() put a second tree in its place.
        const auto b = special->building();
        if(c.tree) {
            const auto tree = std::dynamic_pointer_cast<eResourceBuilding>(b);
            ASSERT_NE(tree, nullptr) << t;
            EXPECT_EQ(static_cast<int>(tree->type()), c.tree);
            EXPECT_TRUE(tree->sanctuaryOwned());
            EXPECT_EQ(tree->centreTile(), special);
        } else {
            EXPECT_EQ(b, nullptr) << t;
        }
        EXPECT_EQ(special->terrain(), c.terrain) << t;
        ASSERT_EQ(messageCount(eEvent::sanctuaryComplete), 1) << t;
        EXPECT_EQ(messageGods.back(), s->godType());
        // The message carries the centre tile: two columns right of x, and row 2 + 2 = 4.
        EXPECT_EQ(messageTiles.back(), at(x + 2, 4));
        // Later stages find it complete already.
        s->partBuilt();
        EXPECT_EQ(special->building(), b);
        EXPECT_EQ(messageCount(eEvent::sanctuaryComplete), 1) << t;
        x += 5;
        if(x > 25) break;
    }
}

// The ring is three tiles wide: 20 - 3 = 17 to 23 + 3 = 26 across and 3 - 3 = 0 to 6 + 3 = 9 down.
// The cases take two of its corners, ground that can turn fertile, ground that cannot (water, tall
// stones), and tiles one step outside, such as x = 27 and y = 10.
TEST_F(eSanctuaryPlayTest, DemeterTurnsTheLandAroundFertile) {
    // The sanctuary covers x 20-23, y 3-6; the ring reaches x 17-26, y 0-9.
    struct eCase {
        int x, y;
        eTerrain before, after;
    };
    const std::vector<eCase> cases = {
        {17, 0, eTerrain::dry, eTerrain::fertile},
        {26, 9, eTerrain::forest, eTerrain::fertile},
        {19, 5, eTerrain::choppedForest, eTerrain::fertile},
        {24, 4, eTerrain::water, eTerrain::water},
        {21, 9, eTerrain::tallStones, eTerrain::tallStones},
        {27, 5, eTerrain::dry, eTerrain::dry},
        {16, 5, eTerrain::forest, eTerrain::forest},
        {21, 10, eTerrain::dry, eTerrain::dry},
    };
    // The terrain is laid before the sanctuary stands, so completion meets it as ordinary land
    // around the site.
    for(const auto& c : cases) at(c.x, c.y)->setTerrain(c.before);
    eSanctuary* const s = build(eBuildingType::sanctuaryDemeter, 20, 3);
    ASSERT_NE(s, nullptr);
    // Read after building and before completion, so the later comparison measures only what the
    // change to fertile land adds to the counter.
    const int changes = city->resourceTileChanges();
    complete(*s);
    for(const auto& c : cases) EXPECT_EQ(at(c.x, c.y)->terrain(), c.after) << c.x << "," << c.y;
    // The sanctuary's own ground stays.
    EXPECT_EQ(at(22, 6)->terrain(), eTerrain::dry);
    EXPECT_GT(city->resourceTileChanges(), changes);
}

// Compares the two kinds of gift: trees are buildings that go with their sanctuary, while ore is
// terrain and stays in the ground.
TEST_F(eSanctuaryPlayTest, EraseTakesTheTreesAndLeavesTheOre) {
    eSanctuary* const athena = build(eBuildingType::sanctuaryAthena, 15, 2);
    eSanctuary* const hades = build(eBuildingType::sanctuaryHades, 22, 2);
    ASSERT_NE(athena, nullptr);
    ASSERT_NE(hades, nullptr);
    complete(*athena);
    complete(*hades);
    // These are copies of the tile lists. The sanctuaries are erased below, and their own lists
    // must not be read after that.
    const auto trees = athena->specialTiles();
    const auto ores = hades->specialTiles();
    ASSERT_NE(trees[0]->building(), nullptr);
    // A sacred tree's own erase leaves it standing.
    trees[0]->building()->erase();
    ASSERT_NE(trees[0]->building(), nullptr);
    athena->erase();
    hades->erase();
    for(eTile* const t : trees) EXPECT_EQ(t->building(), nullptr);
    for(eTile* const t : ores) {
        EXPECT_EQ(t->terrain(), eTerrain::silver);
        EXPECT_EQ(t->building(), nullptr);
    }
    // Column 1 of row 0 in the layout is a temple tile, here at x = 15 + 1. It must be free again
    // along with the special tiles.
    EXPECT_EQ(at(16, 2)->building(), nullptr);
}

// Two things hold the god back, an unfinished sanctuary and a god marked as away. The test lifts
// them one at a time, and the same step of 100 brings the god once both are gone.
TEST_F(eSanctuaryPlayTest, CompleteSanctuaryCallsItsGod) {
    eSanctuary* const s = build(eBuildingType::sanctuaryApollo);
    ASSERT_NE(s, nullptr);
    s->timeChanged(100);
    EXPECT_EQ(s->god(), nullptr);  // not complete yet
    complete(*s);
    s->setGodAway(true);
    s->timeChanged(100);
    EXPECT_EQ(s->god(), nullptr);  // away
    s->setGodAway(false);
    s->timeChanged(100);
    auto* const god = dynamic_cast<eGod*>(s->god());
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->godType(), eGodType::apollo);
    EXPECT_EQ(god->role(), eGod::worshipped);
    EXPECT_EQ(god->cityId(), 0);
    EXPECT_EQ(god->boardCityId(), 0);
    EXPECT_NE(god->tile(), nullptr);
    EXPECT_NE(dynamic_cast<eGodWorshippedAction*>(god->action().get()), nullptr);
    EXPECT_EQ(s->arrivalCountdown(), 5000);
    // Gone, the god is called again once the countdown has run out.
    god->changeTile(nullptr);
    board->pendingDeletes().clear();
    ASSERT_EQ(s->god(), nullptr);
    // The countdown was set to 5000 when the god came, so 4999 leaves 1 and no god. The next step
    // of 1 uses it up and brings a new one.
    s->timeChanged(4999);
    EXPECT_EQ(s->god(), nullptr);
    s->timeChanged(1);
    EXPECT_NE(s->god(), nullptr);
}

// A city with no walkable tile gives its god nowhere to appear; the god
// comes within the second after a tile of its own city opens, not for a
// tile of another city.
TEST_F(eSanctuaryPlayTest, GodWithoutATileComesOnceItsCityHasOne) {
    eSanctuary* const s = build(eBuildingType::sanctuaryApollo);
    ASSERT_NE(s, nullptr);
    complete(*s);
    // Water everywhere, under the sanctuary too: its tiles are walkable
    // on land.
    for(int c = 0; c < board->width(); c++) {
        for(int r = 0; r < board->height(); r++) board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    // 30 steps of 100 make 3000, several tries long, so the missing god is not just a matter of
    // waiting.
    for(int i = 0; i < 30; i++) s->timeChanged(100);
    EXPECT_EQ(s->god(), nullptr);
    // The only dry tile on the board now belongs to city 1. A search that ignored city ownership
    // would place the god here.
    eTile* const other = board->tileAtCell(2, 70);
    other->setCityId(1);
    other->setTerrain(eTerrain::dry);
    for(int i = 0; i < 20; i++) s->timeChanged(100);
    EXPECT_EQ(s->god(), nullptr);
    eTile* const open = board->tileAtCell(25, 75);
    ASSERT_EQ(open->cityId(), 0);
    open->setTerrain(eTerrain::dry);
    // At most 10 steps of 100, which is the one second allowed. The loop stops at the first step
    // that brings the god.
    for(int i = 0; i < 10 && !s->god(); i++) s->timeChanged(100);
    ASSERT_NE(s->god(), nullptr);
    // No other tile of city 0 is walkable, so the god can only have appeared on this one.
    EXPECT_EQ(s->god()->tile(), open);
}

// Each of the four gods looks at a different part of the game: Hades at the palace, Ares at the
// conquest events, Hermes at the received requests and Tesk at the invasions. All start out
// needing nothing, then one condition at a time is made true.
TEST_F(eSanctuaryPlayTest, HelpNeededByGod) {
    eSanctuary* const hades = build(eBuildingType::sanctuaryHades, 15, 2);
    eSanctuary* const ares = build(eBuildingType::sanctuaryAres, 20, 2);
    eSanctuary* const hermes = build(eBuildingType::sanctuaryHermes, 25, 2);
    eSanctuary* const tesk = build(eBuildingType::sanctuaryTesk, 15, 6);
    for(eSanctuary* const s : {hades, ares, hermes, tesk}) {
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->helpNeeded()) << static_cast<int>(s->godType());
    }
    const auto palace = building(static_cast<int>(eBuildingType::palace), 26, 8);
    city->setPalace(palace.get());
    EXPECT_TRUE(hades->helpNeeded());
    const auto conquest = createGameEvent(0, 14, 0, board.get());
    ASSERT_EQ(player->conquestEvents().size(), 1u);
    EXPECT_TRUE(ares->helpNeeded());
    const auto request = createGameEvent(1, 8, 0, board.get());
    // The player's list holds a plain pointer to an event owned by this test, so it is emptied
    // again below while the event still exists.
    player->receivedRequests().push_back(request.get());
    EXPECT_TRUE(hermes->helpNeeded());
    player->receivedRequests().clear();
    // A null entry is enough because the list only has to be non-empty. It is removed right after
    // the check, before anything could use it as a real handler.
    city->invasionHandlers().push_back(nullptr);
    EXPECT_TRUE(tesk->helpNeeded());
    city->invasionHandlers().clear();
    // A sanctuary whose city is not on the board needs nothing.
    const auto lost = createSanctuary(eBuildingType::sanctuaryHades, 4, 4, board.get(), 7);
    EXPECT_FALSE(lost->helpNeeded());
}

// Two refusals behave differently. Reason 1, help not needed, leaves the request pending and it is
// tried again as time passes; reason 0, too soon, drops it.
TEST_F(eSanctuaryPlayTest, AskForHelpRetriesUntilNeeded) {
    eSanctuary* const s = build(eBuildingType::sanctuaryHades);
    ASSERT_NE(s, nullptr);
    complete(*s);
    // Starts at a value that is neither refusal, so a call that forgot to set the reason would
    // show.
    int reason = -1;
    EXPECT_FALSE(s->askForHelp(reason));
    EXPECT_EQ(reason, 1);
    EXPECT_TRUE(s->helpPending());
    const auto palace = building(static_cast<int>(eBuildingType::palace), 26, 8);
    city->setPalace(palace.get());
    // The retry waits for more than a second, and not while the god is away.
    s->timeChanged(1000);
    EXPECT_TRUE(s->helpPending());
    s->setGodAway(true);
    s->timeChanged(1001);
    EXPECT_TRUE(s->helpPending());
    s->setGodAway(false);
    s->timeChanged(1001);
    EXPECT_FALSE(s->helpPending());
    EXPECT_EQ(messageCount(eEvent::godHelp), 1);
    ASSERT_NE(s->god(), nullptr);
    EXPECT_EQ(s->god()->action()->type(), eActionTypeId::hadesHelpAction);
    // The last step alone was 1001, so a value below 1000 shows that giving help restarted the
    // count.
    EXPECT_LT(s->timeSinceHelp(), 1000);
    // Too soon for the next help.
    EXPECT_FALSE(s->askForHelp(reason));
    EXPECT_EQ(reason, 0);
    EXPECT_FALSE(s->helpPending());
}

TEST(eSanctuaryHelpActionTest, EachGodHasItsOwnHelp) {
    using T = eActionTypeId;
    const std::vector<std::pair<eGodType, T>> cases = {
        {eGodType::aphrodite, T::aphroditeHelpAction}, {eGodType::ares, T::aresHelpAction},
        {eGodType::hades, T::hadesHelpAction},
        {eGodType::hephaestus, T::hephaestusHelpAction},
        {eGodType::hera, T::heraHelpAction},           {eGodType::tesk, T::teskHelpAction},
    };
    for(const auto& [god, action] : cases) {
        EXPECT_EQ(godHelpActionType(god), action) << static_cast<int>(god);
    }
}

// With no army the request is refused as not needed. With two armies under way Ares joins the
// first one only, and the sanctuary counts him as away from then on.
TEST_F(eSanctuaryPlayTest, AresMarchesWithTheFirstArmy) {
    eSanctuary* const s = build(eBuildingType::sanctuaryAres);
    ASSERT_NE(s, nullptr);
    complete(*s);
    int reason = -1;
    EXPECT_FALSE(s->askForHelp(reason));
    EXPECT_EQ(reason, 1);
    const auto first = createGameEvent(0, 14, 0, board.get());
    const auto second = createGameEvent(0, 15, 0, board.get());
    ASSERT_TRUE(s->askForHelp(reason));
    EXPECT_TRUE(s->godAway());
    // Casting to a reference throws if the event is not an army event, so a wrong type fails the
    // test instead of being read as null.
    EXPECT_TRUE(dynamic_cast<eArmyEventBase&>(*first).forces().aresGoes);
    EXPECT_EQ(dynamic_cast<eArmyEventBase&>(*first).forces().aresCity, 0);
    EXPECT_FALSE(dynamic_cast<eArmyEventBase&>(*second).forces().aresGoes);

    // The army under way, Ares with it, is saved with its city and loads
    // (a saved board's cities are cities of the world).
    for(int i = 0; i < 2; i++) world.addCity(std::make_shared<eWorldCity>(i));
    // Putting the event among the city's root events is what makes it part of the saved board; the
    // player's knowledge of it alone is not compared here.
    board->addCityEvent(first);
    const auto loaded = saveAndLoadBoard(*board, &world);
    ASSERT_TRUE(loaded);
    const auto& events = loaded->boardCity(0)->rootEvents();
    ASSERT_EQ(events.size(), 1u);
    const auto* const army = dynamic_cast<const eArmyEventBase*>(events[0].get());
    ASSERT_TRUE(army);
    EXPECT_TRUE(army->forces().aresGoes);
    EXPECT_EQ(army->forces().aresCity, 0);
}

// An attack needs the god at home, 500000 since the sanctuary last helped and 250000 since the
// player last sent a god. Each case breaks one condition and leaves the other two just at their
// limits, so the refusal can have only that cause.
TEST_F(eSanctuaryPlayTest, HelpAttackRefusals) {
    struct eCase {
        const char* what;
        bool away;
        int sinceHelp;
        int playerSince;
    };
    const std::vector<eCase> cases = {
        {"away", true, 500000, 250000},
        {"sanctuary too soon", false, 499999, 250000},
        {"player too soon", false, 500000, 249999},
    };
    eSanctuary* const s = build(eBuildingType::sanctuaryKoralith);
    ASSERT_NE(s, nullptr);
    complete(*s);
    for(const auto& c : cases) {
        s->setGodAway(c.away);
        s->setTimeSinceHelp(c.sinceHelp);
        player->setTicksSinceGodHelpAttack(c.playerSince);
        int reason = -1;
        EXPECT_FALSE(s->helpAttack(1, reason)) << c.what;
        EXPECT_EQ(reason, 0) << c.what;
        // A refusal must also leave no event behind in the target city.
        EXPECT_TRUE(city1->rootEvents().empty()) << c.what;
    }
    s->setGodAway(false);
    s->setTimeSinceHelp(250000);
    player->setTicksSinceGodHelpAttack(500000);
    // Readiness is the smaller of the two shares: 250000 / 500000 = 0.5 for the sanctuary against
    // 500000 / 250000 = 2 for the player. With 1000000 below, both shares are 2, which shows that
    // the result is not capped at 1.
    EXPECT_DOUBLE_EQ(s->helpAttackReadiness(), 0.5);
    s->setTimeSinceHelp(1000000);
    EXPECT_DOUBLE_EQ(s->helpAttackReadiness(), 2.);
    // A city without a player neither attacks nor is ever ready.
    world.setCityPlayer(2, -1);
    board->addBoardCity(2);
    // Gives city 2 the 4 x 4 site, columns 24 to 27 and rows 6 to 9, before the sanctuary is built
    // there for it.
    for(int x = 24; x < 28; x++) {
        for(int y = 6; y < 10; y++) at(x, y)->setCityId(2);
    }
    eSanctuary* const free = build(eBuildingType::sanctuaryAres, 24, 6, 2);
    ASSERT_NE(free, nullptr);
    int reason = -1;
    EXPECT_FALSE(free->helpAttack(1, reason));
    EXPECT_EQ(reason, 0);
    EXPECT_EQ(free->helpAttackReadiness(), 0.);
}

// Follows an attack through all it touches: the god leaves, both waiting times go back to 0, and
// the target city, not the sender, receives the event.
TEST_F(eSanctuaryPlayTest, HelpAttackSendsTheGod) {
    eSanctuary* const s = build(eBuildingType::sanctuaryHermes);
    eSanctuary* const other = build(eBuildingType::sanctuaryApollo, 24, 6);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(other, nullptr);
    complete(*s);
    complete(*other);
    s->timeChanged(10);
    ASSERT_NE(s->god(), nullptr);
    ASSERT_NE(s->god()->tile(), nullptr);
    // Removes the action the god was called with, so there is none that could delay its leaving.
    s->god()->setAction(nullptr);
    int reason = -1;
    ASSERT_TRUE(s->helpAttack(1, reason));
    EXPECT_TRUE(s->godAway());
    EXPECT_EQ(s->timeSinceHelp(), 0);
    EXPECT_EQ(player->ticksSinceGodHelpAttack(), 0);
    ASSERT_EQ(city1->rootEvents().size(), 1u);
    const auto* const e = dynamic_cast<eGodAttackEvent*>(city1->rootEvents()[0].get());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->cityId(), 1);
    EXPECT_EQ(e->gods, std::vector<int>{11});
    EXPECT_EQ(e->nextGodIndex, 0);
    EXPECT_EQ(e->repeats(), 0);
    // The event keeps a link to the sender, through which the god can be given back when the
    // attack is over.
    EXPECT_EQ(e->sanctuary.get(), s);
    // The god vanishes, and no new one is called while it is away.
    // A god without a vanishing action leaves the board at once.
    EXPECT_EQ(s->god()->tile(), nullptr);
    board->pendingDeletes().clear();
    EXPECT_EQ(s->god(), nullptr);
    // The attacking god finds no tile in this bare target city and is gone
    // with the deletes, which gives the god back; hold it away by hand.
    s->setGodAway(true);
    // 10 steps of 1000 are twice the countdown of 5000, so only the away mark can be keeping a new
    // god from coming.
    for(int i = 0; i < 10; i++) s->timeChanged(1000);
    EXPECT_EQ(s->god(), nullptr);
    // The player's timer also holds back the player's other sanctuary.
    EXPECT_FALSE(other->helpAttack(1, reason));
    EXPECT_EQ(reason, 0);
}

// The next index survives a new list as long as it points into it. Index 2 fits a list of three
// and is kept; a list of two has only 0 and 1, so it goes back to 0.
TEST(eGodAttackEventTest, SetGodsKeepsTheNextIndexInTheList) {
    eGodAttackEvent e(0, 0, nullptr);
    e.setGods({1, 2, 3});
    e.nextGodIndex = 2;
    e.setGods({4, 5, 6});
    EXPECT_EQ(e.nextGodIndex, 2);
    e.setGods({7, 8});
    EXPECT_EQ(e.nextGodIndex, 0);
    EXPECT_EQ(e.gods, (std::vector<int>{7, 8}));
}

// The event is looked for in the other team's city, since an attack is stored with its target. The
// second half repeats the month for a human player with an equally good draw and expects nothing.
TEST_F(eSanctuaryPlayTest, ComputerCitySendsItsGodMonthly) {
    // City 1's sanctuary, of a computer player; city 0 is of another team.
    board->assignAllTilesToCity(1);
    eSanctuary* const s = build(eBuildingType::sanctuaryDionysus, 18, 2, 1);
    ASSERT_NE(s, nullptr);
    s->nextMonth();
    EXPECT_TRUE(city->rootEvents().empty());  // not complete yet
    complete(*s);
    // A draw that skips the help request, then the attack.
    seedRandom(seedWhere([](int d) { return d % 5 != 0; }));
    s->nextMonth();
    ASSERT_EQ(city->rootEvents().size(), 1u);
    // The human player's own sanctuary never acts by itself.
    board->assignAllTilesToCity(0);
    eSanctuary* const own = build(eBuildingType::sanctuaryApollo, 24, 6);
    ASSERT_NE(own, nullptr);
    complete(*own);
    // Both waiting times are far past their limits, so the human player's sanctuary stays idle by
    // rule and not because it is too early.
    own->setTimeSinceHelp(1000000);
    player->setTicksSinceGodHelpAttack(1000000);
    seedRandom(seedWhere([](int d) { return d % 5 != 0; }));
    own->nextMonth();
    EXPECT_TRUE(city1->rootEvents().empty());
}

TEST_F(eSanctuaryPlayTest, ComputerCitySparesACityAGodAttacks) {
    board->assignAllTilesToCity(1);
    eSanctuary* const s = build(eBuildingType::sanctuaryDionysus, 18, 2, 1);
    ASSERT_NE(s, nullptr);
    complete(*s);
    s->timeChanged(10);
    ASSERT_NE(s->god(), nullptr);
    // The sanctuary's own god serves as the attacker already at work in city 0, which takes the
    // only target out of the choice.
    city->attackingGods().emplace_back(s->god());
    seedRandom(seedWhere([](int d) { return d % 5 != 0; }));
    s->nextMonth();
    EXPECT_TRUE(city->rootEvents().empty());
    // A gone god attacks no more.
    s->god()->changeTile(nullptr);
    board->pendingDeletes().clear();
    // Seeded anew, since the month before may have drawn numbers. The two months then differ only
    // in whether the attacking god still exists.
    seedRandom(seedWhere([](int d) { return d % 5 != 0; }));
    s->nextMonth();
    EXPECT_EQ(city->rootEvents().size(), 1u);
}

// Covers the life of the two warrior banners: absent before completion, full and named afterwards,
// refilled after losses, and removed with the sanctuary.
TEST_F(eSanctuaryPlayTest, WarriorsKeepTwoBanners) {
    eGameTextsFill texts;
    // Banner names come from text group 138: 30 and 31 for the two amazon banners, 32 and 33 for
    // those of Ares.
    texts.set(138, 30, "amazons 1").set(138, 31, "amazons 2");
    texts.set(138, 32, "warriors 1").set(138, 33, "warriors 2");
    // Set before the banners are made, so they start with 5 soldiers, which is also the size they
    // are refilled to.
    eNumbers::soldiers_per_ares_artemis_banner_i = 5;
    auto* const artemis = dynamic_cast<eSanctuaryWithWarriors*>(
        build(eBuildingType::sanctuaryArtemis, 15, 2));
    auto* const ares = dynamic_cast<eSanctuaryWithWarriors*>(
        build(eBuildingType::sanctuaryAres, 21, 2));
    ASSERT_NE(artemis, nullptr);
    ASSERT_NE(ares, nullptr);
    artemis->timeChanged(10);
    EXPECT_TRUE(artemis->warriorBanners().empty());
    complete(*artemis);
    complete(*ares);
    artemis->timeChanged(10);
    ares->timeChanged(10);
    struct eCase {
        eSanctuaryWithWarriors* s;
        eSoldierBannerType type;
        const char* first;
        const char* second;
    };
    for(const auto& c : {eCase{artemis, eSoldierBannerType::amazon, "amazons 1", "amazons 2"},
                         eCase{ares, eSoldierBannerType::aresWarrior, "warriors 1",
                               "warriors 2"}}) {
        ASSERT_EQ(c.s->warriorBanners().size(), 2u);
        const auto& b = c.s->warriorBanners();
        EXPECT_EQ(b[0]->type(), c.type);
        EXPECT_EQ(b[0]->count(), 5);
        EXPECT_EQ(b[1]->count(), 5);
        EXPECT_EQ(b[0]->name(), c.first);
        EXPECT_EQ(b[1]->name(), c.second);
        EXPECT_EQ(b[0]->cityId(), 0);
        for(const auto& banner : b) {
            EXPECT_NE(std::find(city->banners().begin(), city->banners().end(), banner),
                      city->banners().end());
        }
    }
    // Lost soldiers come back one every 20 s, to the first short banner.
    const auto& b = artemis->warriorBanners();
    b[1]->setCount(2);
    // The 10 passed since completion count too: 10 + 19990 = 20000 is not yet enough, and 1 more
    // brings the third soldier. The wait must be exceeded, not just reached.
    artemis->timeChanged(19990);
    EXPECT_EQ(b[1]->count(), 2);
    artemis->timeChanged(1);
    EXPECT_EQ(b[1]->count(), 3);
    // Only two soldiers are still missing. The rounds beyond that must not lift either banner
    // above 5 or add a third banner.
    for(int i = 0; i < 5; i++) artemis->timeChanged(20000);
    EXPECT_EQ(b[1]->count(), 5);
    EXPECT_EQ(b[0]->count(), 5);
    EXPECT_EQ(artemis->warriorBanners().size(), 2u);
    // Erased, the banners leave the city's lists.
    const auto kept = b;
    artemis->erase();
    for(const auto& banner : kept) {
        EXPECT_EQ(std::find(city->banners().begin(), city->banners().end(), banner),
                  city->banners().end());
    }
}

// The sanctuary's saved body after its monument record.
std::vector<char> bodyOf(const eSanctuary& s) {
    const auto all = buildingBytesOf(s);
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    s.eMonument::write(dst);
    return std::vector<char>(all.begin() + static_cast<std::ptrdiff_t>(dst.length()),
                             all.end());
}

// Overwrites four bytes in the machine's own byte order. The caller must leave four bytes after
// the offset. Copying bytes also works at offsets that are not a multiple of 4, such as body + 10.
void putInt(std::vector<char>& bytes, size_t at, int32_t v) {
    std::memcpy(bytes.data() + at, &v, 4);
}

TEST_F(eSanctuaryPlayTest, SavedBodyRoundTrip) {
    eNumbers::soldiers_per_ares_artemis_banner_i = 2;
    auto* const s = dynamic_cast<eSanctuaryWithWarriors*>(build(eBuildingType::sanctuaryAres));
    ASSERT_NE(s, nullptr);
    complete(*s);
    s->timeChanged(10);
    int reason = 0;
    // The return value does not matter here. The call only gives the pending request and retry
    // fields something to save.
    s->askForHelp(reason);
    ASSERT_NE(s->god(), nullptr);
    // The god and the banners are saved as ids, so the ids have to be handed out before any bytes
    // are written.
    board->assignIoIds();
    const auto body = bodyOf(*s);
    // God, countdown, away, pending, retry, time since help, two banner
    // spots, two special tiles, two banners.
    ASSERT_EQ(body.size(), 4 + 4 + 1 + 1 + 4 + 4 + (4 + 2 * 9) + (4 + 2 * 9) + (4 + 2 * 4));
    int32_t godId = 0;
    std::memcpy(&godId, body.data(), 4);
    EXPECT_EQ(godId, s->god()->ioId());
    int32_t banner = -1;
    std::memcpy(&banner, body.data() + body.size() - 4, 4);
    EXPECT_EQ(banner, s->warriorBanners()[1]->ioId());

    const auto bytes = buildingBytesOf(*s);
    // The copy takes over the tiles, the original's only owners.
    const auto original = s->ref<eSanctuaryWithWarriors>();
    const auto copy = createSanctuary(eBuildingType::sanctuaryAres, 4, 4, board.get(), 0);
    auto* const c = dynamic_cast<eSanctuaryWithWarriors*>(copy.get());
    ASSERT_TRUE(buildingReadAll(*c, bytes));
    EXPECT_EQ(c->god(), s->god());
    EXPECT_EQ(c->arrivalCountdown(), s->arrivalCountdown());
    EXPECT_EQ(c->helpPending(), s->helpPending());
    EXPECT_EQ(c->timeSinceHelp(), s->timeSinceHelp());
    EXPECT_EQ(c->bannerSpots(), s->bannerSpots());
    EXPECT_EQ(c->specialTiles(), s->specialTiles());
    EXPECT_EQ(c->warriorBanners(), s->warriorBanners());
    // Writing the copy again must give the same bytes, which also covers the away mark and the
    // retry time that are not compared one by one.
    EXPECT_EQ(bodyOf(*c), body);
    // The copy has no pieces and counts as not complete.
    EXPECT_FALSE(c->completed());
}

TEST_F(eSanctuaryPlayTest, DamagedBodyFailsNamingTheField) {
    eSanctuary* const s = build(eBuildingType::sanctuaryArtemis);
    ASSERT_NE(s, nullptr);
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*s);
    // Counted from the end, because the monument record in front has no fixed length here. From
    // this offset the countdown is at 4, the retry time at 10 and the time since help at 14.
    const size_t body = bytes.size() - bodyOf(*s).size();
    const size_t tiles = body + 18;               // banner spot count
    const size_t banners = bytes.size() - 4;      // banner count (none yet)
    struct eCase {
        const char* field;
        size_t at;
        int32_t value;
    };
    const std::vector<eCase> cases = {
        {"sanctuary retry time", body + 10, -1},
        {"sanctuary time since help", body + 14, -5},
        {"negative count", tiles, -2},
        {"sanctuary banner count", banners, 3},
    };
    for(const auto& c : cases) {
        // Each case damages a fresh copy of the bytes in one place and reads it into a new
        // sanctuary, so the reported field can only come from that one change.
        auto damaged = bytes;
        putInt(damaged, c.at, c.value);
        const auto copy = createSanctuary(eBuildingType::sanctuaryArtemis, 4, 4, board.get(), 0);
        eReadStream src(damaged.data(), damaged.size());
        copy->read(src);
        src.handleFixups();
        ASSERT_TRUE(src.failed()) << c.field;
        EXPECT_NE(src.error().find(c.field), std::string::npos) << src.error();
    }
    // A tile off the board.
    {
        auto damaged = bytes;
        // Skips the 4-byte count and the first byte of the first spot. handleFixups() is not
        // called in this case, so the error comes from read() itself.
        putInt(damaged, tiles + 5, 1000);
        const auto copy = createSanctuary(eBuildingType::sanctuaryArtemis, 4, 4, board.get(), 0);
        eReadStream src(damaged.data(), damaged.size());
        copy->read(src);
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find("sanctuary banner spot"), std::string::npos) << src.error();
    }
    // Accepted extremes play on: a countdown far below 0 and the longest
    // time since help.
    auto extreme = bytes;
    putInt(extreme, body + 4, INT32_MIN);
    putInt(extreme, body + 14, INT32_MAX);
    const auto copy = createSanctuary(eBuildingType::sanctuaryArtemis, 4, 4, board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, extreme));
    // Adding 1000 to INT32_MAX would overflow a signed integer, so the time since help has to stay
    // at its highest value instead of turning negative.
    for(int i = 0; i < 3; i++) copy->timeChanged(1000);
    EXPECT_EQ(copy->timeSinceHelp(), INT32_MAX);
}

} // namespace
