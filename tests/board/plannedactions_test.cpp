/*
 * Exercises the actions a board keeps in its planned action list: a cut forest that grows back and
 * a colony's monument event. The fixture sets up a world, a board and a home city, and records the
 * events the board raises. Two tests advance the board with incTime and look at tiles, events and
 * the list; the others pass the list through byte streams, mostly into a second board on the same
 * world. Loading takes two calls in order: readPlannedActions, then handleFixups on the stream,
 * before the references are compared.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ecolonymonumentaction.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eplannedaction.h"
#include "board/ereadstream.h"
#include "board/eregrowforestaction.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "worldtestutil.h"

namespace {
// Bytes written by the function into a memory stream.
std::vector<uint8_t> plannedWritten(const std::function<void(eWriteStream&)>& write) {
    // 16384 bytes are room enough for the short lists here; the cut to dst.length() below makes a
    // reader meet the end of the data right after the last field instead of zero padding.
    std::vector<uint8_t> buffer(1 << 14);
    eWriteStream dst(buffer.data(), buffer.size());
    write(dst);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // one.
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}

// City 0, the home city, of the human player 1 on a 10 x 10 board; world
// city 3 is a colony.
class ePlannedActionTest : public ::testing::Test, public eWorldTestBase {
protected:
    ePlannedActionTest() : eWorldTestBase(4, 10) {
        world.setActivePlayerId(1);
        world.city(0)->setHome(true);
        world.city(3)->setType(eWorldCityType::colony);
        home = addCity(0, 1);
        // The handler gets the event data by reference, so a copy is stored for the checks made
        // after incTime has returned.
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            codes.push_back(static_cast<int>(e));
            records.push_back(ed);
        });
    }

    eBoardCity* home = nullptr;
    std::vector<int> codes;
    // Filled together with codes: records[i] holds the data of the event codes[i].
    std::vector<eEventData> records;
};
}

TEST_F(ePlannedActionTest, ACutForestGrowsBackAfterItsPeriod) {
    eTile* const cut = board->tileAtCell(3, 3);
    eTile* const builtOver = board->tileAtCell(5, 5);
    for(eTile* const t : {cut, builtOver}) {
        t->setTerrain(eTerrain::choppedForest);
        board->plannedActions().push_back(std::make_unique<eRegrowForestAction>(t));
    }
    // Changed after the action was planned but before it is due, so the action has to look at the
    // terrain when it runs.
    builtOver->setTerrain(eTerrain::dry);
    // An elapsed time equal to the period of 500000 does not run the action yet; the one unit
    // added next takes it past the period.
    board->incTime(500000);
    EXPECT_EQ(cut->terrain(), eTerrain::choppedForest);
    EXPECT_EQ(board->plannedActions().size(), 2u);
    board->incTime(1);
    EXPECT_EQ(cut->terrain(), eTerrain::forest);
    // A tile that is no longer chopped forest stays as it is.
    EXPECT_EQ(builtOver->terrain(), eTerrain::dry);
    // Both actions leave the list once they have run, including the one that changed nothing.
    EXPECT_TRUE(board->plannedActions().empty());
}

TEST_F(ePlannedActionTest, TheColonyMonumentComesOnce) {
    const auto colony = world.city(3);
    board->plannedActions().push_back(std::make_unique<eColonyMonumentAction>(colony));
    board->incTime(1000);
    EXPECT_TRUE(codes.empty());
    board->incTime(1);
    // ASSERT, since records[0] is read next and must exist.
    ASSERT_EQ(codes, std::vector<int>{323});
    EXPECT_EQ(records[0].targetKind, 1);
    EXPECT_EQ(records[0].cityId, 0);
    EXPECT_EQ(records[0].worldCity, colony);
    EXPECT_EQ(home->available().commemorativeCount(2), 1);
    EXPECT_TRUE(board->plannedActions().empty());
    // Five more periods of 1000 bring no second event.
    board->incTime(5000);
    EXPECT_EQ(codes.size(), 1u);
}

TEST_F(ePlannedActionTest, TheListRoundTrips) {
    eTile* const t = board->tileAtCell(2, 4);
    auto regrow = std::make_unique<eRegrowForestAction>(t);
    regrow->setElapsed(1234);
    auto monument = std::make_unique<eColonyMonumentAction>(world.city(3));
    monument->setElapsed(77);
    // An action without a colony must survive saving and loading too.
    auto orphan = std::make_unique<eColonyMonumentAction>(nullptr);
    board->plannedActions().push_back(std::move(regrow));
    board->plannedActions().push_back(std::move(monument));
    board->plannedActions().push_back(std::move(orphan));
    // The saved form names a colony by its io-id, so the cities need distinct ids before the list
    // is written.
    for(int i = 0; i < 4; i++) world.city(i)->setIoId(i);

    const auto bytes = plannedWritten([&](eWriteStream& dst) {
        writePlannedActions(dst, board->plannedActions());
    });
    // Count; then type, repeat, period, finished, elapsed and the tile
    // reference (9 bytes) or the colony's io-id.
    EXPECT_EQ(bytes.size(), 4u + (4 + 10 + 9) + 2 * (4 + 10 + 4));

    // The second board shares the world, so a loaded colony can be compared by pointer, while
    // tiles must come from the new board, which therefore needs the same size.
    auto other = makeSelfRef<eGameBoard>(&world);
    other->resize(10, 10);
    eReadStream src(bytes.data(), bytes.size());
    ASSERT_TRUE(readPlannedActions(src, *other));
    src.handleFixups();
    const auto& read = other->plannedActions();
    ASSERT_EQ(read.size(), 3u);
    const auto r0 = dynamic_cast<eRegrowForestAction*>(read[0].get());
    const auto r1 = dynamic_cast<eColonyMonumentAction*>(read[1].get());
    const auto r2 = dynamic_cast<eColonyMonumentAction*>(read[2].get());
    // The casts give null for a wrong class, so this checks that each type number produced the
    // right action before the pointers are used.
    ASSERT_TRUE(r0 && r1 && r2);
    EXPECT_EQ(r0->elapsed(), 1234);
    EXPECT_EQ(r0->period(), 500000);
    EXPECT_FALSE(r0->repeat());
    EXPECT_EQ(r0->tile(), other->tileAtCell(2, 4));
    EXPECT_EQ(r1->elapsed(), 77);
    EXPECT_EQ(r1->period(), 1000);
    EXPECT_EQ(r1->colony(), world.city(3));
    EXPECT_EQ(r2->colony(), nullptr);
}

TEST_F(ePlannedActionTest, DamagedListsFailTheLoad) {
    struct eCase {
        const char* name;
        int32_t type;
        int32_t period;
    };
    const eCase cases[] = {{"unknown type", 2, 1000}, {"negative type", -1, 1000},
                           {"period 0", 0, 0}, {"negative period", 1, -5}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bytes = plannedWritten([&](eWriteStream& dst) {
            dst.writeInt(2);
            // The type number stands in front of each action and is not part of what write puts
            // out, so it is written here by hand.
            dst.writeInt(0);
            eRegrowForestAction(board->tileAtCell(1, 1)).write(dst);
            dst.writeInt(c.type);
            dst.writeBool(false);
            dst.writeInt(c.period);
            dst.writeBool(false);
            dst.writeInt(0);
            dst.writeInt(-1);
        });
        auto other = makeSelfRef<eGameBoard>(&world);
        other->resize(10, 10);
        eReadStream src(bytes.data(), bytes.size());
        EXPECT_FALSE(readPlannedActions(src, *other));
        EXPECT_TRUE(src.failed());
        // The sound action before the damaged one is kept.
        EXPECT_EQ(other->plannedActions().size(), 1u);
        src.handleFixups();
    }
}

TEST_F(ePlannedActionTest, ElapsedBeyondOnePeriodFailsTheLoadNamingTheField) {
    // A tick leaves at most one period elapsed: more would run the action
    // once per period in a single tick (2e9 times for period 1), and the
    // tick adds to it. Within a period the action loads and runs.
    struct eCase {
        int32_t period, elapsed;
        bool loads;
    };
    const eCase cases[] = {{1, 2000000000, false}, {1000, INT32_MAX, false},
                           {1000, -1, false},      {1000, INT32_MIN, false},
                           {INT32_MAX, INT32_MAX, true}, {1, 1, true}, {1000, 0, true}};
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.period) + " " + std::to_string(c.elapsed));
        const auto bytes = plannedWritten([&](eWriteStream& dst) {
            dst.writeInt(1);
            dst.writeInt(0);
            // Repeating, so that an action which loads is still in the list for the bound check at
            // the end.
            dst.writeBool(true);
            dst.writeInt(c.period);
            dst.writeBool(false);
            dst.writeInt(c.elapsed);
            dst.writeTile(board->tileAtCell(1, 1));
        });
        auto other = makeSelfRef<eGameBoard>(&world);
        other->resize(10, 10);
        eReadStream src(bytes.data(), bytes.size());
        testing::internal::CaptureStdout();
        EXPECT_EQ(readPlannedActions(src, *other), c.loads);
        // Ends the capture in each round, failed or not, because gtest allows one stdout capture
        // at a time.
        testing::internal::GetCapturedStdout();
        if(!c.loads) {
            // rfind with position 0 can match at the start alone, so this tests that the error
            // begins with the words.
            EXPECT_EQ(src.error().rfind("planned action", 0), 0u) << src.error();
            continue;
        }
        src.handleFixups();
        // 30 ticks of 50 make 1500: period 1000 is passed once from 0, period 1 many times per
        // tick, and an elapsed time of INT32_MAX must not overflow when 50 is added.
        for(int i = 0; i < 30; i++) other->incTime(50);
        for(const auto& a : other->plannedActions()) EXPECT_LE(a->elapsed(), a->period());
    }
}
