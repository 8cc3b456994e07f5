/*
 * Aid and strike events are triggered directly, and the results are read from the recorded
 * messages, the armies of the world cities and the events planned next. Both work in steps.
 * Arriving aid plans a later check that may send it home, while a strike plans the event that
 * decides it, or an invasion if the target is on the board. World cities 3 and 4 keep their state
 * from case to case, so arrive() and strike() set the armies anew. Aid needs an entry point marker
 * in the city before it can arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardcity.h"
#include "buildings/markers/ebanner.h"
#include "campaign/eworldcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "events/einvasionevent.h"
#include "events/erequestaidevent.h"
#include "events/erequeststrikeevent.h"
#include "offertestutil.h"

// Military aid from a world city (its arrival as banners of the aiding
// city, the check whether it leaves) and strikes of an ally against a
// rival, on the world map or as an invasion of a board city.

namespace {
class RequestAidTest : public ::testing::Test, public eMessageWorld {
protected:
    ~RequestAidTest() override {
        // This body runs before the members and bases are destroyed, so the aid records go while
        // the marker and the board still exist.
        for(const auto& c : board->cities()) c->militaryAid().clear();
    }

    // Puts the entry point marker of city 0 on the board.
    void addEntry() {
        entry = std::make_shared<eBanner>(3, 0, board->tileAtCell(1, 2), board.get());
        // The city stores a plain pointer, so the fixture's entry has to keep the marker alive.
        city->markers().push_back(entry.get());
    }
    // The aid of city 3, of the army strength, arrived.
    std::shared_ptr<eRequestAidEvent> arrive(int strength) {
        world.city(3)->setArmyStrength(strength);
        auto e = std::dynamic_pointer_cast<eRequestAidEvent>(make(24));
        e->setAidingCity(world.city(3));
        e->trigger();
        return e;
    }
    // The banners of the aid as (type, count) pairs.
    std::vector<std::pair<int, int>> banners() {
        std::vector<std::pair<int, int>> result;
        const auto aid = board->militaryAidOf(0, world.city(3).get());
        // An empty result can mean no record or a record without banners. A test that needs to
        // know looks the record up itself.
        if(!aid) return result;
        for(const auto& b : aid->banners) {
            result.emplace_back(static_cast<int>(b->type()), b->count());
        }
        return result;
    }

    std::shared_ptr<eBanner> entry;
};
}

// Asking only plans one run in the city's root events. present() is false for this arrival and
// true for the check that follows it.
TEST_F(RequestAidTest, AskingPlansTheAidThirtyDaysOn) {
    board->requestAid(world.city(3), 0);
    ASSERT_EQ(city->rootEvents().size(), 1u);
    const auto e = std::dynamic_pointer_cast<eRequestAidEvent>(city->rootEvents()[0]);
    ASSERT_TRUE(e);
    eDate due = board->date();
    due.addDays(30);
    EXPECT_EQ(e->date(), due);
    EXPECT_EQ(e->branch(), 0);
    EXPECT_EQ(e->repeats(), 1);
    EXPECT_EQ(e->aidingCity(), world.city(3));
    EXPECT_FALSE(e->present());
}

TEST_F(RequestAidTest, AThirdOfTheArmyArrivesInBanners) {
    addEntry();
    struct eCase {
        int strength;
        std::vector<std::pair<int, int>> banners; // type, count
        int left;
    };
    // A third of the army comes, rounded down. Of 90 that is 30: 13 of type 2, 13 of type 0 and 4
    // of type 1, with each 13 split into banners of 8 and 5. Of 84 come 28 (12, 12 and 4), of 60
    // come 20 (10 and 10).
    const eCase cases[] = {
            {90, {{2, 8}, {2, 5}, {0, 8}, {0, 5}, {1, 4}}, 60},
            {60, {{2, 8}, {2, 2}, {0, 8}, {0, 2}}, 40},
            {84, {{2, 8}, {2, 4}, {0, 8}, {0, 4}, {1, 4}}, 56},
            {2, {}, 2}};
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.strength));
        messages.clear();
        // Without the last case's record, each case is a first arrival.
        city->militaryAid().clear();
        const auto e = arrive(c.strength);
        EXPECT_EQ(world.city(3)->armyStrength(), c.left);
        EXPECT_EQ(banners(), c.banners);
        const auto aid = board->militaryAidOf(0, world.city(3).get());
        // The record is there even for strength 2, where a third rounds down to 0 and no banner
        // comes. The message and the check follow in that case too.
        ASSERT_TRUE(aid);
        for(const auto& b : aid->banners) {
            // The banners still belong to city 3 and are only lent: they stand in city 0 as
            // reinforcements, away from home.
            EXPECT_EQ(b->cityId(), 3);
            EXPECT_EQ(b->currentCityId(), 0);
            EXPECT_TRUE(b->reinforcing());
            EXPECT_FALSE(b->isHome());
            EXPECT_EQ(static_cast<int>(b->soldiers().size()), b->count());
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), 287);
        EXPECT_EQ(data(0).targetKind, 1);
        EXPECT_EQ(data(0).cityId, 0);
        EXPECT_EQ(data(0).worldCity, world.city(3));
        ASSERT_EQ(e->subEvents().size(), 1u);
        const auto check = std::dynamic_pointer_cast<eRequestAidEvent>(e->subEvents()[0]);
        ASSERT_TRUE(check);
        EXPECT_TRUE(check->present());
        EXPECT_EQ(check->branch(), 1);
        EXPECT_EQ(check->arrivedOn(), board->date());
        EXPECT_EQ(check->aidingCity(), world.city(3));
        eDate due = board->date();
        due.addDays(150);
        EXPECT_EQ(check->date(), due);
    }
}

TEST_F(RequestAidTest, WithoutAnEntryPointNoAidComes) {
    const auto e = arrive(90);
    // Soldiers are taken from the army only if the aid can arrive, so all 90 stay.
    EXPECT_EQ(world.city(3)->armyStrength(), 90);
    EXPECT_TRUE(city->militaryAid().empty());
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(e->subEvents().empty());
}

TEST_F(RequestAidTest, TheCheckDecidesWhetherTheAidLeaves) {
    addEntry();
    auto invasion = std::dynamic_pointer_cast<eInvasionEvent>(make(5));
    struct eCase {
        const char* name;
        bool planned;
        int daysPassed;
        bool wiped;
        int code; // -1: none
        bool stays;
    };
    // A planned invasion holds the aid up to 600 days after its arrival: on day 600 it stays
    // without a message, on day 601 it leaves with 288. With no invasion it leaves at the check.
    // Dead banners give 289, and the record remains.
    for(const eCase c : {eCase{"no invasion", false, 150, false, 288, false},
                         eCase{"planned", true, 600, false, -1, true},
                         eCase{"planned too long", true, 601, false, 288, false},
                         eCase{"all dead", false, 150, true, 289, true}}) {
        SCOPED_TRACE(c.name);
        city->militaryAid().clear();
        board->setDate(eDate(1, 0, 1));
        const auto e = arrive(60);
        const auto check = std::dynamic_pointer_cast<eRequestAidEvent>(e->subEvents().at(0));
        const auto kept = board->militaryAidOf(0, world.city(3).get());
        // Copies the pointers, because leaving empties the record's list and the banners are still
        // examined afterwards.
        const auto banners = kept->banners;
        if(c.wiped) {
            for(const auto& b : banners) b->setCount(0);
        }
        // One invasion serves all cases, so the board's list is set for each of them, including
        // those that want none.
        if(c.planned) invasion->addToBoardList();
        else invasion->removeFromBoardList();
        eDate now = board->date();
        now.addDays(c.daysPassed);
        board->setDate(now);
        // Drops the arrival's message, so that only what the check sends is counted.
        messages.clear();
        check->trigger();
        ASSERT_EQ(messages.size(), c.code < 0 ? 0u : 1u);
        if(c.code >= 0) {
            EXPECT_EQ(code(0), c.code);
        }
        const auto aid = board->militaryAidOf(0, world.city(3).get());
        EXPECT_EQ(static_cast<bool>(aid), c.stays);
        if(c.code == 288) {
            EXPECT_TRUE(kept->banners.empty());
            for(const auto& b : banners) EXPECT_TRUE(b->isAbroad());
        }
    }
    invasion->removeFromBoardList();
    // A record that is gone counts as an aid that left, without a word.
    city->militaryAid().clear();
    const auto e = arrive(60);
    city->militaryAid().clear();
    messages.clear();
    std::dynamic_pointer_cast<eRequestAidEvent>(e->subEvents().at(0))->trigger();
    EXPECT_TRUE(messages.empty());
}

namespace {
class RequestStrikeTest : public ::testing::Test, public eMessageWorld {
protected:
    std::shared_ptr<eRequestStrikeEvent> strike(int ally, int target) {
        world.city(3)->setArmyStrength(ally);
        world.city(4)->setArmyStrength(target);
        // Set back to rival each time, as a won strike leaves city 4 a vassal.
        world.city(4)->setRelationship(eWorldCityRelationship::rival);
        auto e = std::dynamic_pointer_cast<eRequestStrikeEvent>(make(25));
        e->setAlly(world.city(3));
        e->setTarget(world.city(4));
        return e;
    }
};
}

TEST_F(RequestStrikeTest, TheStrikeOnTheWorldMap) {
    struct eCase {
        int ally;
        int target;
        int code;
        bool vassal;
        int targetLeft;
        int allyLeft;
    };
    // Against 100 men a target of 40 loses 34 and falls, at a cost of 20 to the ally. A target of
    // 45 also loses 34 but holds, at a cost of 23. An empty target falls without loss, yet an ally
    // without an army wins nothing, not even against 0.
    for(const eCase c : {eCase{100, 40, 291, true, 6, 80}, eCase{100, 45, 292, false, 11, 77},
                         eCase{100, 0, 291, true, 0, 100}, eCase{0, 10, 292, false, 10, 0},
                         eCase{0, 0, 292, false, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.ally) + " " + std::to_string(c.target));
        messages.clear();
        auto e = strike(c.ally, c.target);
        // A resolving strike is fought out in this very trigger. Without the flag it would only be
        // announced.
        e->setResolving(true);
        e->trigger();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(code(0), c.code);
        EXPECT_EQ(data(0).targetKind, 2);
        EXPECT_EQ(data(0).playerId, 1);
        EXPECT_EQ(data(0).worldCity, world.city(3));
        EXPECT_EQ(data(0).rivalCity, world.city(4));
        EXPECT_EQ(world.city(4)->relationship() == eWorldCityRelationship::vassal, c.vassal);
        EXPECT_EQ(world.city(4)->armyStrength(), c.targetLeft);
        EXPECT_EQ(world.city(3)->armyStrength(), c.allyLeft);
    }
}

TEST_F(RequestStrikeTest, AStrikeOffTheBoardIsDecidedHundredDaysOn) {
    auto e = strike(100, 40);
    e->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 290);
    EXPECT_EQ(data(0).worldCity, world.city(3));
    EXPECT_EQ(data(0).rivalCity, world.city(4));
    EXPECT_EQ(world.city(4)->armyStrength(), 40) << "not fought yet";
    // The first trigger leaves the fight to a second event, which takes over both cities and is
    // marked as resolving.
    ASSERT_EQ(e->subEvents().size(), 1u);
    const auto later = std::dynamic_pointer_cast<eRequestStrikeEvent>(e->subEvents()[0]);
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->resolving());
    EXPECT_EQ(later->branch(), 1);
    EXPECT_EQ(later->ally(), world.city(3));
    EXPECT_EQ(later->target(), world.city(4));
    eDate due = board->date();
    due.addDays(100);
    EXPECT_EQ(later->date(), due);
    EXPECT_EQ(later->repeats(), 1);
}

TEST_F(RequestStrikeTest, AStrikeAgainstABoardCityComesAsAnInvasion) {
    // The target gets a board city of player 2 and is marked as being on the board, so the strike
    // turns into an invasion there instead of a fight on the world map.
    eBoardCity* const target = addCity(4, 2);
    world.city(4)->setIsOnBoard(true);
    auto e = strike(100, 40);
    e->trigger();
    EXPECT_TRUE(e->subEvents().empty());
    // The invasion goes into the root events of the attacked city, which is why the strike itself
    // has no follow-up.
    ASSERT_EQ(target->rootEvents().size(), 1u);
    const auto invasion = std::dynamic_pointer_cast<eInvasionEvent>(target->rootEvents()[0]);
    ASSERT_TRUE(invasion);
    EXPECT_EQ(invasion->cityId(), 4);
    EXPECT_EQ(invasion->branch(), 0);
    EXPECT_EQ(invasion->city(), world.city(3));
    // Equal limits fix the size of the force: 67 is two thirds of the ally's 100, rounded up.
    EXPECT_EQ(invasion->minCount(), 67);
    EXPECT_EQ(invasion->maxCount(), 67);
    // The invasion remembers player 1, who asked for the strike, not player 2, who owns the
    // attacked city.
    EXPECT_EQ(invasion->requestingPlayer(), 1);
    eDate due = board->date();
    due.addDays(100);
    EXPECT_EQ(invasion->date(), due);
    EXPECT_EQ(invasion->repeats(), 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 290);
}

TEST_F(RequestStrikeTest, WithoutAllyOrTargetNothingHappens) {
    auto e = strike(100, 40);
    e->setAlly(nullptr);
    e->trigger();
    e = strike(100, 40);
    e->setTarget(nullptr);
    e->trigger();
    // The message list covers both tries, while the sub-events checked are those of the second
    // event only.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(e->subEvents().empty());
}
