/*
 * Checks how an episode goal is measured against a board, when it sends a tip and which texts it
 * yields. The fixture builds a small world with a board on top, records tips through a callback
 * into one shared list, and fills a text group with entries that name their own index. A test
 * builds a plain goal record, changes the board or world, calls update() and then reads the value,
 * met(), the tips or the text. Since update() compares with the value the goal already holds, the
 * order of the updates matters, and the tip list has to be cleared between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eplayercitytarget.h"
#include "buildings/military/etriremewharf.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "support/gametextsfill.h"
#include "worldtestutil.h"

namespace {
using GoalType = eEpisodeGoalType;

// The human player 1 owns cities 0 and 1 on the board, player 2 (same
// team) city 2; world city 3 is foreign, 4 a colony. Tips are recorded.
class eEpisodeGoalTest : public ::testing::Test, public eWorldTestBase {
protected:
    eEpisodeGoalTest() : eWorldTestBase(5, 20) {
        eNumbers::setDefaults();
        world.setActivePlayerId(1);
        world.setPlayerTeam(1, 1);
        world.setPlayerTeam(2, 1);
        home = addCity(0, 1);
        second = addCity(1, 1);
        other = addCity(2, 2);
        // Cities 3 and 4 stay off the board, so a goal about them has to be judged from the
        // world's data instead of a board city.
        for(int i = 0; i < 3; i++) world.city(i)->setIsOnBoard(true);
        world.city(3)->setType(eWorldCityType::foreignCity);
        p1 = board->addBoardPlayer(1);
        board->addBoardPlayer(2);
        // The expectations inside the callback run for each tip of each test, so a tip addressed
        // to anyone but player 1 fails even where a test only compares the texts.
        board->setShowTip([this](const ePlayerCityTarget& t, const std::string& text) {
            EXPECT_EQ(t.kind, 2);
            EXPECT_EQ(t.playerId, 1);
            tips.push_back(text);
        });
        // Entry i reads "t" plus i, so an expected "t75" says that entry 75 of group 194 was
        // looked up. Tests overwrite just the entries whose placeholders they want to see filled.
        for(int i = 0; i <= 100; i++) texts.set(194, i, "t" + std::to_string(i));
    }
    // The numbers are set through static calls and outlive the fixture, so they are put back for
    // whatever test runs next.
    ~eEpisodeGoalTest() override { eNumbers::setDefaults(); }

    // The type is stored as a plain int, which lets tests pass numbers outside the enum, such as
    // 16 or -1. The value stands for the previous measure: left at 0, a goal with a positive
    // amount starts out unmet.
    static eEpisodeGoal goal(GoalType type, int target, int secondary, int required, int value = 0) {
        eEpisodeGoal g;
        g.type = static_cast<int>(type);
        g.target = target;
        g.secondary = secondary;
        g.required = required;
        g.value = value;
        return g;
    }

    eGameTextsFill texts;
    eBoardCity* home = nullptr;
    eBoardCity* second = nullptr;
    eBoardCity* other = nullptr;
    eBoardPlayer* p1 = nullptr;
    std::vector<std::string> tips;
};

TEST_F(eEpisodeGoalTest, TipsWhenAGoalBecomesMetAndStopsBeingMet) {
    // Each type measured at a first and a second value, and the tips the
    // two updates send.
    struct eCase {
        GoalType type;
        int required;
        // Called first with the required amount and then with 0, to bring the goal to its amount
        // and take it away again.
        std::function<void(int)> set;
        std::vector<std::string> tips;
    };
    const std::vector<eCase> cases = {
        {GoalType::treasury, 3000, [this](int v) { p1->setTreasury(v); }, {"t75", "t76"}},
        {GoalType::slayMonster, 1, [this](int v) {
             // The list gets v entries of kind 4. The goal's target is -1 in this case, and one
             // entry is still enough to meet it, so -1 does not tie the goal to a single kind.
             p1->slainMonsters().assign(static_cast<size_t>(v), 4);
         }, {"t83"}},
        {GoalType::cityStatus, 1, [this](int v) { world.city(3)->setRelationship(
                                               v ? eWorldCityRelationship::vassal
                                                 : eWorldCityRelationship::ally); },
         {"t87"}},
        {GoalType::military, 1, [this](int) {}, {}},
    };
    for(const auto& c : cases) {
        tips.clear();
        auto g = goal(c.type, c.type == GoalType::cityStatus ? 3 : -1, 0, c.required);
        // No soldiers are ever added for this case, so the value stays below 1 and the expected
        // tip list is empty.
        if(c.type == GoalType::military) g.target = 0;
        c.set(c.required);
        g.update(*board);
        EXPECT_EQ(g.value >= c.required, c.type != GoalType::military) << static_cast<int>(c.type);
        c.set(0);
        g.update(*board);
        // The treasury case sends two tips, 75 on reaching 3000 and 76 on dropping to 0. The
        // monster and city cases send one on being met and stay silent when the condition goes
        // away.
        EXPECT_EQ(tips, c.tips) << static_cast<int>(c.type);
    }
}

TEST_F(eEpisodeGoalTest, TipsOnlyWhenTheGoalCrossesItsAmount) {
    auto g = goal(GoalType::treasury, 0, 0, 1000);
    // Traced against 1000: 999 is below and silent, 1000 sends t75, 1200 stays met and silent, 999
    // sends t76, 998 stays unmet and silent, and the last 1000 sends t75 again.
    for(const int treasury : {999, 1000, 1200, 999, 998, 1000}) {
        p1->setTreasury(treasury);
        g.update(*board);
    }
    EXPECT_EQ(tips, (std::vector<std::string>{"t75", "t76", "t75"}));
    // A goal met from the start tips at its first measure.
    tips.clear();
    // The treasury still holds 1000 from the loop above, while the new goal's value is 0. Its
    // first update therefore crosses 500 at once.
    auto met = goal(GoalType::treasury, 0, 0, 500);
    met.update(*board);
    EXPECT_EQ(tips, std::vector<std::string>{"t75"});
}

TEST_F(eEpisodeGoalTest, DateGoals) {
    // Goal date 15 March (month 2) of year 5, and of year 1400 before the
    // era.
    struct eCase {
        int day;
        int month;
        // Added to the goal's year to get today's year. With 1 and a goal in -1400, today falls in
        // -1399, which has to count as later although the number is smaller in size.
        int yearsOn;
        int survive;
        // Expected value after the update: 1 before the date, 0 on the day itself, and -7 once it
        // has passed, which is the starting value left untouched.
        int deadline;
        bool lost;
    };
    const std::vector<eCase> cases = {
        {14, 2, 0, 0, 1, false},
        {15, 2, 0, 0, 0, false},
        {16, 2, 0, 1, -7, true},
        {1, 0, 1, 1, -7, true},
    };
    for(const int year : {5, -1400}) {
        for(const auto& c : cases) {
            const eDate today(c.day, c.month, year + c.yearsOn);
            SCOPED_TRACE(today.toString());
            board->setDate(today);
            // The deadline goal raises this flag when its date has passed, so it is lowered before
            // each case. Otherwise a lost case would carry over into the second year's cases.
            board->setEpisodeLost(false);
            auto survive = goal(GoalType::surviveUntil, 15, 2, year);
            // Starting at -7, a number the update itself does not produce here, shows whether the
            // update wrote a value at all.
            auto deadline = goal(GoalType::deadline, 15, 2, year, -7);
            survive.update(*board);
            deadline.update(*board);
            EXPECT_EQ(survive.value, c.survive);
            EXPECT_EQ(deadline.value, c.deadline);
            // Met by a value of 1 alone, in any era.
            EXPECT_EQ(survive.met(), c.survive == 1);
            EXPECT_EQ(deadline.met(), c.deadline == 1);
            EXPECT_EQ(board->episodeLost(), c.lost);
        }
    }
    EXPECT_TRUE(tips.empty());
}

TEST_F(eEpisodeGoalTest, SetAsideRecordsOnlyTheStock) {
    auto g = goal(GoalType::setAside, static_cast<int>(eResourceType::wheat), 0, 10, 4);
    // The value of 4 survives the update, so for this type it is not measured from the board.
    g.update(*board);
    EXPECT_EQ(g.value, 4);
    EXPECT_EQ(g.stock, 0);
    EXPECT_EQ(g.statusText(*board), "t60");
    texts.set(194, 60, "[amount] set aside");
    // The placeholder takes the stock of 12 and not the value of 4, which shows that the two
    // fields are kept apart.
    g.stock = 12;
    EXPECT_EQ(g.statusText(*board), "12 set aside");
    EXPECT_TRUE(tips.empty());
}

TEST_F(eEpisodeGoalTest, QuestGoalUsesTheRecordedQuestNumber) {
    p1->godQuests().clear();
    // The recorded quest is number 1 of god 4. Both goals below name god 4, but only the one whose
    // secondary is 1 matches, so one tip is sent instead of two.
    p1->godQuests().push_back({4, 1, 0});
    auto second = goal(GoalType::quest, 4, 1, 1);
    auto first = goal(GoalType::quest, 4, 0, 1);
    second.update(*board);
    first.update(*board);
    EXPECT_EQ(second.value, 1);
    EXPECT_EQ(first.value, 0);
    EXPECT_EQ(tips, std::vector<std::string>{"t81"});
}

TEST_F(eEpisodeGoalTest, CityStatusAndAllies) {
    // City 2 is on the board and player 2's; city 3 a foreign vassal.
    world.city(3)->setRelationship(eWorldCityRelationship::vassal);
    struct eCase {
        int target;
        int value;
    };
    // City 0 is the player's own and counts, as does the vassal 3. City 2 belongs to a teammate
    // and does not, nor does city 4, and the unknown city 9 gives 0 instead of failing.
    for(const auto& c : std::vector<eCase>{{0, 1}, {2, 0}, {3, 1}, {4, 0}, {9, 0}}) {
        auto g = goal(GoalType::cityStatus, c.target, 0, 1);
        g.update(*board);
        EXPECT_EQ(g.value, c.value) << c.target;
    }
    // Allies: visible, active, not home and not a rival, of the player's
    // team.
    for(int i = 0; i < 5; i++) world.city(i)->setVisible(true);
    world.city(0)->setHome(true);
    // Team membership is reached through the owner: city 3 leads to player 2 and team 1, the same
    // as player 1, while city 4 leads to player 3 and team 2.
    world.setCityPlayer(3, 2);
    world.setCityPlayer(4, 3);
    world.setPlayerTeam(3, 2);
    auto allies = goal(GoalType::allies, 0, 0, 1);
    allies.update(*board);
    // Cities 1, 2 (team 1) and 3 (player 2, team 1); 4 is of team 2.
    EXPECT_EQ(allies.value, 3);
}

TEST_F(eEpisodeGoalTest, MilitaryTrireme) {
    const auto wharf = std::make_shared<eTriremeWharf>(board.get(), 0, 0);
    auto g = goal(GoalType::military, 6, 0, 1);
    g.update(*board);
    EXPECT_EQ(g.value, 0);
    // Nothing else changes between the two updates, so the step from 0 to 1 comes from this flag
    // on the wharf.
    wharf->setTriremeLost(true);
    g.update(*board);
    EXPECT_EQ(g.value, 1);
}

TEST_F(eEpisodeGoalTest, Texts) {
    texts.set(194, 17, "have [amount] people, [amount]");
    texts.set(194, 22, "[amount] sanctuaries");
    texts.set(194, 24, "[amount] [military_or_better]");
    texts.set(138, 74, "rock throwers").set(138, 77, "atlantean throwers");
    texts.set(194, 35, "colony [amount] [item]");
    texts.set(194, 36, "home [amount] [item]");
    texts.set(194, 38, "by [finish_date]");
    texts.set(194, 31, "rule [city]");
    texts.set(194, 40, "[amount] monuments");
    const auto g = [](GoalType type, int target, int secondary, int required) {
        return goal(type, target, secondary, required);
    };
    // Just the first occurrence of a placeholder is replaced; the second [amount] stays in the
    // text as it is.
    EXPECT_EQ(g(GoalType::population, 0, 0, 500).text(false, false, *board), "have 500 people, [amount]");
    // An amount of 1 picks a separate singular entry, 20 here and 39 for monuments, while larger
    // amounts use the plural entries 22 and 40.
    EXPECT_EQ(g(GoalType::sanctuary, -1, 0, 1).text(false, false, *board), "t20");
    EXPECT_EQ(g(GoalType::sanctuary, -1, 0, 3).text(false, false, *board), "3 sanctuaries");
    EXPECT_EQ(g(GoalType::military, 2, 0, 4).text(false, false, *board), "4 rock throwers");
    // The second flag chooses the Atlantean name for the same target, entry 77 in place of 74.
    EXPECT_EQ(g(GoalType::military, 2, 0, 4).text(false, true, *board), "4 atlantean throwers");
    // When no name is found the placeholder becomes empty, so the blank before it remains at the
    // end of the result.
    EXPECT_EQ(g(GoalType::military, 4, 0, 4).text(false, false, *board), "4 ");
    const int wheat = static_cast<int>(eResourceType::wheat);
    const std::string item = eResourceType::namePlural(eResourceType::wheat);
    // The first flag selects the colony wording, entry 35, over the home wording, entry 36.
    EXPECT_EQ(g(GoalType::setAside, wheat, 0, 9).text(true, false, *board), "colony 9 " + item);
    EXPECT_EQ(g(GoalType::setAside, wheat, 0, 9).text(false, false, *board), "home 9 " + item);
    EXPECT_EQ(g(GoalType::deadline, 15, 2, 5).text(false, false, *board),
              "by " + eDate(15, 2, 5).toString());
    EXPECT_EQ(g(GoalType::cityStatus, 9, 0, 1).text(false, false, *board), "rule ");
    EXPECT_EQ(g(GoalType::monument, -1, 0, 1).text(false, false, *board), "t39");
    EXPECT_EQ(g(GoalType::monument, -1, 0, 2).text(false, false, *board), "2 monuments");
    EXPECT_EQ(g(GoalType::quest, 4, 0, 1).text(false, false, *board), "t26");
    EXPECT_EQ(g(static_cast<GoalType>(16), 0, 0, 1).text(false, false, *board), "");
}

TEST_F(eEpisodeGoalTest, StatusTexts) {
    texts.set(194, 45, "[percent] done");
    texts.set(194, 63, "[months_remaining] months");
    texts.set(194, 71, "[amount] long");
    // The percentage is the value over the required amount, 40 of 100. Changing just the type
    // below shows that monuments are worded the same way.
    auto g = goal(GoalType::sanctuary, 3, 0, 100, 40);
    EXPECT_EQ(g.statusText(*board), "40% done");
    g.type = static_cast<int>(GoalType::monument);
    EXPECT_EQ(g.statusText(*board), "40% done");
    // At value 0 the track uses entry 69, which has no amount; from a positive value such as 6 it
    // uses entry 71.
    auto track = goal(GoalType::hippodrome, 0, 0, 10, 0);
    EXPECT_EQ(track.statusText(*board), "t69");
    track.value = 6;
    EXPECT_EQ(track.statusText(*board), "6 long");
    // Months left: the days between the dates over 30.5, rounded.
    struct eCase {
        eDate today;
        std::string text;
    };
    // From 1 January to 15 March is about 73 days, and 73 / 30.5 = 2.4 rounds to 2. From 14
    // February it is about 29 days, 0.95, which rounds to 1. One day past the date still rounds to
    // 0.
    for(const auto& c : std::vector<eCase>{{eDate(1, 0, 5), "2 months"},
                                           {eDate(14, 1, 5), "1 months"},
                                           {eDate(15, 2, 5), "0 months"},
                                           {eDate(16, 2, 5), "0 months"}}) {
        board->setDate(c.today);
        EXPECT_EQ(goal(GoalType::deadline, 15, 2, 5).statusText(*board), c.text);
    }
    EXPECT_EQ(goal(static_cast<GoalType>(-1), 0, 0, 0).statusText(*board), "");
}

TEST(eEpisodeGoalNameTest, TypeNames) {
    eGameTextsFill texts;
    for(int i = 0; i <= 16; i++) texts.set(194, i, "n" + std::to_string(i));
    // Type numbers and text entries run in different orders from 6 on: type 6 reads entry 7 and
    // type 12 reads entry 6. The types -1 and 16 lie just outside the valid range and give an
    // empty name, although entry 16 does exist.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "n0"},  {5, "n5"},   {6, "n7"},   {7, "n9"},  {8, "n14"},  {9, "n13"},
        {10, "n12"}, {11, "n10"}, {12, "n6"}, {13, "n8"}, {14, "n15"}, {15, "n16"},
        {-1, ""},   {16, ""},
    };
    for(const auto& [type, name] : cases) EXPECT_EQ(episodeGoalTypeName(type), name) << type;
}
} // namespace
