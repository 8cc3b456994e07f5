/*
 * Checks how episodes are saved by writing them to a string, reading it into new or already filled
 * episodes, and comparing fields, leftover bytes and error texts. The fixture supplies a world of
 * three cities, a small board and two game messages; bind() and fill() ready an episode before it
 * is written or read. References to cities are compared only after the fix-ups have run. Damage is
 * done either to the object before writing or to the bytes afterwards, at offsets counted from a
 * known end or prefix.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/egameevent.h"
#include "events/egodvisitevent.h"
#include "text/egametexts.h"
#include "worldtestbytes.h"

namespace {

// A world of three cities and a small board; game messages 5 and 6 exist.
class eEpisodeFormatTest : public ::testing::Test {
protected:
    // The snapshot of gameMessages has to be taken before messages 5 and 6 are put in, because
    // TearDown() assigns it back whole. The cities get the ids 0 to 2, so 3 is the first id
    // outside this world, which the damage cases rely on.
    void SetUp() override {
        for(int i = 0; i < 3; i++) world.addCity(std::make_shared<eWorldCity>(i));
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(4, 4);
        saved = gameMessages;
        gameMessages[5] = {"Title", "Intro", "Pick me"};
        gameMessages[6] = {"Done title", "Well done", "unused"};
    }
    // The messages are a global that outlives the test, so leaving 5 and 6 in place would change
    // what later tests read. The board was made with a pointer to the world and is released while
    // the world still exists.
    void TearDown() override {
        gameMessages = saved;
        board.reset();
    }

    // Ties the episode to the fixture's board and world by plain pointers, so the fixture must
    // outlive it. Each episode is bound before it is read, since reading refuses city ids that the
    // world lacks.
    template <typename E>
    void bind(E& e) {
        e.board = board.get();
        e.worldBoard = &world;
    }

    // An episode with every saved list filled.
    template <typename E>
    void fill(E& e) {
        bind(e);
        // Player 2 is listed before player 0, so the ascending order found in the bytes does not
        // come from this line.
        e.drachmas = {{2, 700}, {0, 5000}};
        e.date = eDate(3, 4, -1200);
        e.wageMultiplier = 1.5;
        e.prices[eResourceType::wheat] = 9;
        e.title = "old title";
        e.friendlyGods = {{2, {4, 13}}, {0, {1}}};
        auto visit = makeSelfRef<eGodVisitEvent>(1, 0, board.get());
        visit->setDate(eDate(9, 8, -1100));
        e.events[1] = {visit};
        auto g = std::make_shared<eEpisodeGoal>();
        g->type = 8;
        g->target = static_cast<int>(eResourceType::wine);
        g->required = 20;
        g->value = 3;
        // A stock other than zero makes its loss visible: it is not saved, so the goal read back
        // has 0.
        g->stock = 11;
        e.goals = {g};
        e.availableBuildings[1].allow(eBuildingType::wheatFarm);
        e.maxSanctuaries = {{1, 3}, {0, 2}};
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::map<int, eGameMessage> saved;
};

TEST_F(eEpisodeFormatTest, RoundTripKeepsTheSavedListsOnly) {
    eParentCityEpisode e;
    fill(e);
    e.colonyFollows = 1;
    e.introMessageId = 5;
    const std::string bytes = worldBytes([&](eWriteStream& dst) { e.write(dst); });

    // The format's order: drachmas by ascending player id first.
    auto fields = worldReader(bytes);
    eSavedFields f{fields};
    EXPECT_EQ(f.i32(), 2);
    EXPECT_EQ(f.i32(), 0);
    EXPECT_EQ(f.i32(), 5000);
    EXPECT_EQ(f.i32(), 2);
    EXPECT_EQ(f.i32(), 700);

    eParentCityEpisode r;
    bind(r);
    auto src = worldReader(bytes);
    r.read(src);
    src.handleFixups();
    ASSERT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(src.remaining(), 0);
    EXPECT_EQ(r.drachmas, e.drachmas);
    EXPECT_EQ(r.date, e.date);
    EXPECT_EQ(r.friendlyGods, e.friendlyGods);
    ASSERT_EQ(r.events[1].size(), 1u);
    const auto* const visit = dynamic_cast<eGodVisitEvent*>(r.events[1][0].get());
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(visit->date(), eDate(9, 8, -1100));
    EXPECT_EQ(visit->branch(), 0);
    ASSERT_EQ(r.goals.size(), 1u);
    EXPECT_EQ(r.goals[0]->type, 8);
    EXPECT_EQ(r.goals[0]->required, 20);
    EXPECT_EQ(r.goals[0]->value, 3);
    EXPECT_EQ(r.goals[0]->stock, 0);
    EXPECT_TRUE(r.availableBuildings[1].isAvailable(eBuildingType::wheatFarm));
    EXPECT_EQ(r.maxSanctuaries, e.maxSanctuaries);
    EXPECT_EQ(r.colonyFollows, 1);
    EXPECT_EQ(r.introMessageId, 5);
    EXPECT_EQ(r.completionMessageId, 0);
    // Not saved: the wage, the prices and, with one message id only, the
    // texts.
    EXPECT_EQ(r.wageMultiplier, 1.);
    EXPECT_TRUE(r.prices.empty());
    EXPECT_EQ(r.title, "");
    EXPECT_EQ(r.introduction, "");
    // Written again, the bytes are the same.
    EXPECT_EQ(worldBytes([&](eWriteStream& dst) { r.write(dst); }), bytes);
}

TEST_F(eEpisodeFormatTest, TextsComeFromTheGameMessagesWhenBothIdsAreSet) {
    eColonyEpisode e;
    bind(e);
    e.introMessageId = 5;
    e.completionMessageId = 6;
    e.worldCity = world.cities()[2];
    // The colony's city is saved as a number, and numberCities() gives the cities theirs, so it
    // has to run before the write.
    world.numberCities();
    const std::string bytes = worldBytes([&](eWriteStream& dst) { e.write(dst); });
    eColonyEpisode r;
    bind(r);
    auto src = worldReader(bytes);
    r.read(src);
    src.handleFixups();
    ASSERT_FALSE(src.failed()) << src.error();
    // Message 5 gives all three of its texts, in the order title, introduction, selection; from
    // message 6 the second text becomes the completion text.
    EXPECT_EQ(r.title, "Title");
    EXPECT_EQ(r.introduction, "Intro");
    EXPECT_EQ(r.selection, "Pick me");
    EXPECT_EQ(r.completion, "Well done");
    EXPECT_EQ(r.worldCity, world.cities()[2]);

    // A missing message reads as empty; an id keeps its low 16 bits only.
    eColonyEpisode none;
    bind(none);
    none.introMessageId = 77;
    none.completionMessageId = 6;
    std::string other = worldBytes([&](eWriteStream& dst) { none.write(dst); });
    // The intro id written as 0x10005 reads as 5.
    const size_t at = other.size() - 12;
    // A colony episode ends in three 32-bit values, the two message ids and the city, so the intro
    // id starts 12 bytes before the end. It was written as 77, low byte first; setting byte 0 to 5
    // and byte 2 to 1 makes it 0x10005, of which the low 16 bits are 5.
    other[at + 2] = 1;
    other[at] = 5;
    eColonyEpisode q;
    bind(q);
    auto s2 = worldReader(other);
    q.read(s2);
    s2.handleFixups();
    ASSERT_FALSE(s2.failed()) << s2.error();
    EXPECT_EQ(q.introMessageId, 5);
    EXPECT_EQ(q.title, "Title");
    // No world city writes -1 and reads back as none.
    EXPECT_EQ(q.worldCity, nullptr);
    const std::string last = other.substr(other.size() - 4);
    auto tail = worldReader(last);
    EXPECT_EQ(eSavedFields{tail}.i32(), -1);
}

TEST_F(eEpisodeFormatTest, ReadingAppendsUnlessCleared) {
    eEpisode e;
    fill(e);
    const std::string bytes = worldBytes([&](eWriteStream& dst) { e.write(dst); });
    eEpisode r;
    fill(r);
    auto src = worldReader(bytes);
    // Here r already holds the same content as the bytes, so the lists checked below end up
    // doubled: one event becomes two, one goal two, and the gods 4, 13 become 4, 13, 4, 13.
    r.read(src);
    ASSERT_FALSE(src.failed());
    EXPECT_EQ(r.events[1].size(), 2u);
    EXPECT_EQ(r.goals.size(), 2u);
    EXPECT_EQ(r.friendlyGods[2], (std::vector<int>{4, 13, 4, 13}));
    r.clear();
    auto again = worldReader(bytes);
    r.read(again);
    ASSERT_FALSE(again.failed());
    EXPECT_EQ(r.events[1].size(), 1u);
    EXPECT_EQ(r.goals.size(), 1u);
    EXPECT_EQ(r.friendlyGods, e.friendlyGods);
}

TEST_F(eEpisodeFormatTest, DamagedEpisodeFailsNamingTheField) {
    // Each case writes a valid episode, then one value that later play
    // would follow or look up with.
    struct eCase {
        const char* field;
        std::function<void(eEpisode&)> damage;
    };
    const std::vector<eCase> cases = {
        {"episode friendly god", [](eEpisode& e) { e.friendlyGods[0] = {14}; }},
        {"episode friendly gods city", [](eEpisode& e) { e.friendlyGods[3] = {1}; }},
        {"episode events city", [this](eEpisode& e) {
             e.events[-1] = {makeSelfRef<eGodVisitEvent>(1, 0, board.get())};
         }},
        {"episode event type", [this](eEpisode& e) {
             auto v = makeSelfRef<eGodVisitEvent>(1, 0, board.get());
             e.events[1] = {v};
         }},
        {"goal type", [](eEpisode& e) { e.goals[0]->type = 16; }},
        {"goal good", [](eEpisode& e) { e.goals[0]->target = 3; }},
        {"goal month", [](eEpisode& e) {
             e.goals[0]->type = 10;
             e.goals[0]->secondary = 12;
         }},
        {"goal god", [](eEpisode& e) {
             e.goals[0]->type = 4;
             e.goals[0]->target = 14;
         }},
        {"goal quest", [](eEpisode& e) {
             e.goals[0]->type = 4;
             e.goals[0]->target = 1;
             e.goals[0]->secondary = 2;
         }},
        {"episode sanctuary limit", [](eEpisode& e) { e.maxSanctuaries[1] = -1; }},
    };
    for(const auto& c : cases) {
        eEpisode e;
        fill(e);
        c.damage(e);
        std::string bytes = worldBytes([&](eWriteStream& dst) { e.write(dst); });
        if(std::string(c.field) == "episode event type") {
            // The event's type number follows the treasuries, the date, the
            // gods, the event count, the city id and the city's count.
            eEpisode head = e;
            // Emptying four lists leaves a copy whose last 24 bytes are six 32-bit values: four
            // zero counts and the two message ids. Its size less 24 is thus the offset of the
            // event count; 4 bytes on is the city id, 8 on the city's own count and 12 on the type
            // number, whose low byte becomes 99.
            head.events.clear();
            head.goals.clear();
            head.availableBuildings.clear();
            head.maxSanctuaries.clear();
            const size_t prefix =
                worldBytes([&](eWriteStream& dst) { head.write(dst); }).size() - 24;
            bytes[prefix + 12] = 99;
        }
        eEpisode r;
        bind(r);
        auto src = worldReader(bytes);
        r.read(src);
        EXPECT_TRUE(src.failed()) << c.field;
        EXPECT_NE(src.error().find(c.field), std::string::npos) << c.field << ": " << src.error();
    }
    // A colony episode's city must be one of the world's.
    eColonyEpisode e;
    bind(e);
    std::string bytes = worldBytes([&](eWriteStream& dst) { e.write(dst); });
    // No city was set, so these four bytes hold -1, all of them 0xFF, and each must be replaced to
    // spell 9. The world has three cities, and the check is only that the city stays unset after
    // the fix-ups.
    bytes[bytes.size() - 4] = 9;
    bytes[bytes.size() - 3] = 0;
    bytes[bytes.size() - 2] = 0;
    bytes[bytes.size() - 1] = 0;
    eColonyEpisode r;
    bind(r);
    auto src = worldReader(bytes);
    r.read(src);
    src.handleFixups();
    EXPECT_EQ(r.worldCity, nullptr);
}

} // namespace
