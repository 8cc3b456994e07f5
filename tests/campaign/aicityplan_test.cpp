/*
 * Builds city plans in memory, carries them out on the fixture's board and checks what then stands
 * on the tiles. A plan is a list of districts holding recorded buildings, an index of the district
 * built last, and a queue of buildings that could not be placed. The building tests follow that
 * index as it moves forward by one and watch the queue fill and drain. The saving tests turn a
 * plan into bytes, read them back and compare, or damage a plan first and expect the read to fail.
 * Board, city and player come from the fixture and are shared by the steps of a test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "campaign/eaicityplan.h"
#include "campaign/edifficulty.h"
#include "characters/gods/egodtype.h"
#include "support/sanctuarytestutil.h"
#include "text/egametexts.h"

namespace {

class eAICityPlanTest : public eBuildingFixture {
protected:
    // Adds 100000 drachmas for player 0, so that the price of a planned building does not decide
    // whether it gets built. One test calls this again in the middle of its run to get a new
    // board.
    void SetUp() override {
        eBuildingFixture::SetUp();
        board->addPlayerDrachmas(0, 100000, 0);
    }

    // Takes the type as a plain number and casts it unchecked, which lets the damage cases plan
    // type 300. A width or height of 0 passes through as well. Fields other than type and rect
    // keep the values eAIBuilding starts with.
    static eAIBuilding planned(int type, int x, int y, int w = 1, int h = 1) {
        eAIBuilding b;
        b.type = static_cast<eBuildingType>(type);
        b.rect = {x, y, w, h};
        return b;
    }

    // A plan of city 0 whose district i holds a road at (16 + i, 1 + j)
    // for each j below roads[i].
    static eAICityPlan roads(const std::vector<int>& counts) {
        eAICityPlan plan(0);
        // Giving each district its own column lets a test tell from x alone which district a road
        // came from. For roads({2, 2}), district 0 gets (16, 1) and (16, 2), district 1 gets (17,
        // 1) and (17, 2). A count of 0 still adds an empty district, so later indexes stay in step
        // with the list.
        for(size_t i = 0; i < counts.size(); i++) {
            eAIDistrict d;
            for(int j = 0; j < counts[i]; j++) {
                d.addBuilding(planned(1, 16 + static_cast<int>(i), 1 + j));
            }
            plan.districts().push_back(d);
        }
        return plan;
    }

    // Gives a bare pointer that does not keep the building alive, and null where the tile has no
    // building. The tile itself is not checked, so x and y must lie on the board.
    const eBuilding* buildingAt(int x, int y) const { return at(x, y)->building().get(); }

    // The buffer holds 65536 bytes and is then cut to the length written, so two results compare
    // equal just when the written plans do. A test plan has to fit that size.
    static std::vector<char> bytesOf(const eAICityPlan& plan) {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        plan.write(dst);
        buffer.resize(dst.length());
        return buffer;
    }
};

// The district to build is the current one plus 1. With two districts, -1 leads to 0 and 0 leads
// to 1, while 1 would lead to 2, past the end, and -2 is refused too.
TEST_F(eAICityPlanTest, TheNextDistrictIsBuiltOnceAndOnlyWhileThereIsOne) {
    eAICityPlan empty(0);
    EXPECT_FALSE(buildNextDistrict(empty, *board));

    struct eCase {
        int current;
        bool built;
    };
    for(const eCase c : {eCase{-2, false}, eCase{1, false}, eCase{0, true}, eCase{-1, true}}) {
        SCOPED_TRACE(c.current);
        // Every case needs an empty board: roads left by the case before would already stand on
        // the planned tiles. The old board is let go first, then SetUp makes the next one.
        board = nullptr;
        SetUp();
        eAICityPlan plan = roads({2, 2});
        plan.setCurrentDistrict(c.current);
        // 7 is no district of this plan. Building must leave the board's own choice at 7 although
        // the new buildings carry the plan's district number.
        board->setCurrentDistrict(7);
        EXPECT_EQ(buildNextDistrict(plan, *board), c.built);
        const int next = c.current + 1;
        EXPECT_EQ(plan.currentDistrict(), c.built ? next : c.current);
        EXPECT_EQ(board->currentDistrict(), 7);
        if(c.built) {
            // Row 2 holds the second road of the district, so finding it shows that building went
            // on after the first one.
            const eBuilding* const b = buildingAt(16 + next, 2);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->districtId(), next);
            EXPECT_TRUE(plan.pending().empty());
        }
    }
}

TEST_F(eAICityPlanTest, FailedBuildingsWaitAndAreRebuiltWithTheirDistrict) {
    // Districts 0 and 1 stay empty and serve to give the interesting one index 2, which differs
    // from the district set on the board further down.
    eAICityPlan plan = roads({0, 0, 0});
    plan.districts()[2].addBuilding(planned(2, 20, 4, 2, 2));
    plan.districts()[2].addBuilding(planned(57, 22, 4));
    plan.districts()[2].addBuilding(planned(2, 24, 4, 2, 2));
    plan.setCurrentDistrict(1);
    // Stands on a tile of the first planned 2 by 2 site. While it burns the site cannot be used,
    // and once the fire is out the planned building may replace it.
    const auto burning = building(71, 20, 4);
    burning->setOnFire(true);
    // True means that a district was taken up, not that its buildings stand: two of the three fail
    // here and go to the queue.
    ASSERT_TRUE(buildNextDistrict(plan, *board));
    ASSERT_EQ(plan.pending().size(), 2u);
    // A queue entry pairs the district index with the planned building, and entries keep the order
    // of the plan: the site at x 20 first, then type 57.
    EXPECT_EQ(plan.pending()[0].first, 2);
    EXPECT_EQ(plan.pending()[0].second.rect.x, 20);
    EXPECT_EQ(plan.pending()[1].second.type, static_cast<eBuildingType>(57));
    // The third building comes after two failures and still stands, so a failure does not end the
    // district.
    ASSERT_NE(buildingAt(24, 4), nullptr);

    // Still burning: kept for next month.
    plan.buildPending(*board);
    EXPECT_EQ(plan.pending().size(), 2u);
    burning->setOnFire(false);
    // Set to 0 so that the two checks at the end mean something: the rebuilt building must take
    // district 2 from its queue entry, and the board must still say 0 afterwards.
    board->setCurrentDistrict(0);
    plan.buildPending(*board);
    ASSERT_EQ(plan.pending().size(), 1u);
    EXPECT_EQ(plan.pending()[0].second.type, static_cast<eBuildingType>(57));
    const eBuilding* const rebuilt = buildingAt(20, 4);
    ASSERT_NE(rebuilt, nullptr);
    // The tile was not empty before, so a non-null building proves little. The type tells the
    // planned building (2) from the burnt one (71).
    EXPECT_EQ(rebuilt->type(), static_cast<eBuildingType>(2));
    EXPECT_EQ(rebuilt->districtId(), 2);
    EXPECT_EQ(board->currentDistrict(), 0);
}

TEST_F(eAICityPlanTest, BuildingEverythingIsFreeAndLeavesThePlanAlone) {
    eAICityPlan plan = roads({2, 1, 3});
    plan.setCurrentDistrict(0);
    // With an entry in the queue and district 0 as current, the byte comparison below would show a
    // drained queue or a moved index.
    plan.addPending(1, planned(2, 25, 5));
    const std::vector<char> before = bytesOf(plan);
    const int drachmas = board->playerDrachmas(0);
    buildAllDistricts(plan, *board);
    EXPECT_EQ(board->playerDrachmas(0), drachmas);
    EXPECT_EQ(bytesOf(plan), before);
    // Each district has at least one road, so row 1 is filled in all three columns. District 0 is
    // built as well although the plan's index already stands on it.
    for(int i = 0; i < 3; i++) {
        const eBuilding* const b = buildingAt(16 + i, 1);
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->districtId(), i);
    }
    // The third road of district 2, at x 16 + 2 and y 1 + 2, is the last building of the plan.
    EXPECT_NE(buildingAt(18, 3), nullptr);
}

TEST_F(eAICityPlanTest, DistrictCostCountsSanctuaryMarble) {
    eAICityPlan plan(0);
    eAIDistrict d;
    d.addBuilding(planned(109, 16, 0));
    d.addBuilding(planned(2, 20, 0, 2, 2));
    plan.districts().push_back(d);
    // Starts at a wrong value to show that the marble is assigned and not added: adding would give
    // 43 instead of 48.
    int marble = -5;
    const int cost = plan.districtCost(*board, 0, &marble);
    EXPECT_EQ(marble, 48);
    EXPECT_EQ(cost, buildingCost(eDifficulty::beginner, eBuildingType::sanctuaryTesk) +
                        buildingCost(eDifficulty::beginner, static_cast<eBuildingType>(2)));
    // The sanctuary's price is the same at these two difficulties, so its share of the district
    // cost does not change between them.
    EXPECT_EQ(buildingCost(eDifficulty::beginner, eBuildingType::sanctuaryTesk),
              buildingCost(eDifficulty::olympian, eBuildingType::sanctuaryTesk));
}

TEST_F(eAICityPlanTest, ConditionTextsFillTheFirstPlaceholderOnly) {
    // The texts are global and other tests read them, so a copy is kept and put back at the end.
    // The checks between are EXPECTs, which do not leave the test early.
    const auto saved = languageTexts;
    languageTexts["total_population"] = "%1 people, not %1";
    // Here %2 takes the value and %1 the resource name, in an order other than their numbers. The
    // second %1 and %2 in the brackets must survive untouched.
    languageTexts["total_resource_count"] = "%2 of %1 (%1 %2)";
    languageTexts["total_population_type"] = "Population";
    eDistrictReadyCondition c;
    c.type = eDistrictReadyCondition::eType::totalPopulation;
    c.value = 500;
    EXPECT_EQ(c.text(), "500 people, not %1");
    c.type = eDistrictReadyCondition::eType::totalResourceCount;
    c.resource = eResourceType::marble;
    c.value = 12;
    EXPECT_EQ(c.text(), "12 of " + eResourceType::name(eResourceType::marble) + " (%1 %2)");
    EXPECT_EQ(districtConditionTypeName(eDistrictReadyCondition::eType::totalPopulation),
              "Population");
    // 9 is no kind of condition; it gives an empty text instead of a lookup that fails.
    EXPECT_EQ(districtConditionTypeName(static_cast<eDistrictReadyCondition::eType>(9)), "");
    languageTexts = saved;
}

TEST_F(eAICityPlanTest, APlanWrittenAndReadBackIsTheSame) {
    eAICityPlan plan = roads({2, 0, 1});
    // Sets many fields to values of their own, so that a field skipped or swapped between writing
    // and reading shows up.
    eAIBuilding post = planned(37, 16, 4, 3, 3);
    post.getMask = 64;
    post.emptyMask = 16;
    post.acceptMask = 8;
    post.maxCounts = {{eResourceType::marble, 8}, {eResourceType::wood, 4}};
    post.guides = {{17, 5}, {18, 6}};
    post.bothDirections = true;
    post.parameter = 2;
    post.cityId = 1;
    post.tradePostKind = 1;
    post.otherRect = {19, 4, 2, 2};
    // District 1 was made empty, so this becomes its buildings[0], which the last check relies on.
    plan.districts()[1].addBuilding(post);
    eDistrictReadyCondition c;
    c.type = eDistrictReadyCondition::eType::sanctuaryReady;
    c.id = 4;
    c.value = 3;
    plan.districts()[0].readyConditions.push_back(c);
    plan.setCurrentDistrict(1);
    plan.addPending(2, post);
    const std::vector<char> bytes = bytesOf(plan);
    // Made for city 5 on purpose: a city id of 0 after the read can only have come from the bytes.
    eAICityPlan back(5);
    eReadStream src(bytes.data(), bytes.size());
    back.read(src, board.get());
    ASSERT_FALSE(src.failed()) << src.error();
    // Reading must use up exactly what was written. A plan lies inside a longer stream when a game
    // is saved, and a leftover byte would shift what follows it.
    EXPECT_EQ(src.remaining(), 0);
    EXPECT_EQ(bytesOf(back), bytes);
    EXPECT_EQ(back.cityId(), 0);
    EXPECT_EQ(back.currentDistrict(), 1);
    // Equal bytes cannot reveal a value that writing itself leaves out, so this field is compared
    // directly with the source.
    EXPECT_EQ(back.districts()[1].buildings[0].maxCounts, post.maxCounts);
}

// A planned sanctuary stands again where it was recorded: in the editor's
// district mode (record, erase, build everything) and when a computer
// player builds the district in its monthly update.
TEST_F(eAICityPlanTest, APlannedSanctuaryIsRebuiltWhereItWasRecorded) {
    eSanctuaryLayout layout(3, 4);
    setCell(layout, 1, 1, 2);
    // Has a name so that it lives to the end of the test. An unnamed object would end at once,
    // before the builds that need the layout.
    const eLayoutScope scope(eBuildingType::sanctuaryHera, false, layout);
    // Without a sanctuary this gives (-1, -1) with size 0, so expectAt reports wrong numbers
    // instead of following a null pointer.
    const auto sanctuaryRect = [&]() -> SDL_Rect {
        const eBuilding* const s = city->sanctuaryOf(static_cast<int>(eGodType::hera));
        return s ? s->tileRect() : SDL_Rect{-1, -1, 0, 0};
    };
    const auto expectAt = [&](int x, int y) {
        const SDL_Rect r = sanctuaryRect();
        EXPECT_EQ(r.x, x);
        EXPECT_EQ(r.y, y);
        EXPECT_EQ(r.w, 3);
        EXPECT_EQ(r.h, 4);
    };

    board->setEditorMode(true);
    board->setCurrentDistrict(0);
    // The numbers are x from 18 up to 21 and y from 2 up to 6, ends left out: 3 by 4 tiles, the
    // size of the layout.
    ASSERT_TRUE(board->build(18, 21, 2, 6, eBuildingType::sanctuaryHera, false, 0, 0, true));
    board->setCurrentDistrict(-1);
    // Derives the plan from the buildings that stand on the board. The sanctuary was built while
    // district 0 was chosen and so becomes its one entry.
    board->rebuildCityPlans();
    ASSERT_EQ(city->plan().districtCount(), 1);
    ASSERT_EQ(city->plan().districts()[0].buildings.size(), 1u);
    // A copy, since the plan it comes from is replaced before the second half uses it.
    const eAIBuilding recorded = city->plan().districts()[0].buildings[0];
    board->eraseAllBuildings();
    board->clearPendingDeletes();
    // If the old sanctuary were still found, expectAt would pass without anything having been
    // rebuilt, so the test stops here.
    ASSERT_EQ(city->sanctuaryOf(static_cast<int>(eGodType::hera)), nullptr);
    buildAllDistricts(city->plan(), *board);
    expectAt(18, 2);

    // In play: player 0 is run by the computer and has the drachmas and
    // the marble.
    board->eraseAllBuildings();
    board->clearPendingDeletes();
    board->setEditorMode(false);
    // Player 0 is no longer the active player, which hands its city to the computer.
    world.setActivePlayerId(5);
    eAICityPlan plan(0);
    eAIDistrict d;
    d.addBuilding(recorded);
    plan.districts().push_back(d);
    city->plan() = plan;
    // The plan was swapped directly, so a cost remembered for the earlier plan must not decide
    // whether this district can be paid.
    city->setNextDistrictCostCache(-1);
    player->setTreasury(100000);
    city->stock()[15].count = 1000;
    player->monthlyUpdate();
    // The fresh plan had built nothing; one monthly update moves it to district 0, and the empty
    // queue shows that the sanctuary stood at the first try.
    EXPECT_EQ(city->plan().currentDistrict(), 0);
    EXPECT_TRUE(city->plan().pending().empty());
    expectAt(18, 2);
}

// A site of no tiles is never built nor queued: the building would stand
// on no tile and go at once, and its district would queue it again.
TEST_F(eAICityPlanTest, ASiteOfNoTilesIsNeitherBuiltNorQueued) {
    eAICityPlan& plan = city->plan();
    eAIDistrict d;
    d.addBuilding(planned(2, 20, 4, 0, 0));
    // Has tiles in rect, but its otherRect is left as eAIBuilding makes it. The unchanged building
    // count below shows that it is not built either.
    d.addBuilding(planned(61, 22, 4, 2, 2));
    plan.districts().push_back(d);
    const int buildings = static_cast<int>(board->buildings().size());
    const int drachmas = board->playerDrachmas(0);
    // The district still counts as taken, although neither of its buildings was placed.
    ASSERT_TRUE(buildNextDistrict(plan, *board));
    ASSERT_TRUE(plan.pending().empty());
    // Adding to the queue by hand is refused too, so the check does not depend on the way through
    // a district.
    plan.addPending(0, planned(2, 20, 4, 0, 0));
    ASSERT_TRUE(plan.pending().empty());
    plan.buildPending(*board);
    board->clearPendingDeletes();
    // Taken against the counts from before the plan ran: no building was added and no drachmas
    // were spent.
    EXPECT_EQ(static_cast<int>(board->buildings().size()), buildings);
    EXPECT_EQ(board->playerDrachmas(0), drachmas);
}

// A condition holds none, any food or one good or drachmas, and a value of
// 0 to 99,999: those are read back as they were written.
TEST_F(eAICityPlanTest, ConditionResourcesAndValuesTheEditorOffersAreRead) {
    const std::pair<int32_t, int> taken[] = {
        {eResourceType::none, 0},       {eResourceType::food, 16},
        {eResourceType::urchin, 99999}, {eResourceType::blackMarble, 5},
        {eResourceType::drachmas, 1},
    };
    for(const auto& [resource, value] : taken) {
        SCOPED_TRACE(resource);
        EXPECT_TRUE(districtConditionResourceTaken(resource));
        eAICityPlan plan = roads({1});
        eDistrictReadyCondition c;
        c.resource = resource;
        c.value = value;
        plan.districts()[0].readyConditions.push_back(c);
        const std::vector<char> bytes = bytesOf(plan);
        eAICityPlan back(0);
        eReadStream src(bytes.data(), bytes.size());
        back.read(src, board.get());
        ASSERT_FALSE(src.failed()) << src.error();
        ASSERT_EQ(back.districts()[0].readyConditions.size(), 1u);
        EXPECT_EQ(back.districts()[0].readyConditions[0].resource, resource);
        EXPECT_EQ(back.districts()[0].readyConditions[0].value, value);
    }
    // 0x100000 is the horse value from the damage cases below, 0x3 and 0x180 have two bits set,
    // and -1 has them all.
    for(const int32_t refused : {0x100000, 0x3, 0x1000000, 0x180, -1}) {
        EXPECT_FALSE(districtConditionResourceTaken(refused)) << refused;
    }
}

// Values that later play follows or indexes with fail the load naming the
// field; the city then plays on with what it had.
TEST_F(eAICityPlanTest, DamagedPlansFailTheLoad) {
    // Damage is done to a sound plan before it is written, so the bytes are well formed and just
    // one value is wrong. The error need only contain the given text.
    struct eCase {
        const char* error;
        std::function<void(eAICityPlan&)> damage;
    };
    // The limits follow from the two districts of the plan used below: the current district may be
    // -2 to 1, and a queue entry may name 0 or 1.
    const eCase cases[] = {
        {"plan's current district 2 outside -2-1", [](eAICityPlan& p) { p.setCurrentDistrict(2); }},
        {"plan's current district -3 outside -2-1", [](eAICityPlan& p) { p.setCurrentDistrict(-3); }},
        {"pending district", [](eAICityPlan& p) { p.addPending(2, planned(1, 16, 1)); }},
        {"district condition kind 5 outside 0-4",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.type = static_cast<eDistrictReadyCondition::eType>(5);
             p.districts()[0].readyConditions.push_back(c);
         }},
        {"district condition god 14 outside 0-13",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.id = 14;
             p.districts()[1].readyConditions.push_back(c);
         }},
        {"district condition value 100000 outside 0-99999",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.value = 100000;
             p.districts()[0].readyConditions.push_back(c);
         }},
        {"district condition value -1 outside 0-99999",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.value = -1;
             p.districts()[1].readyConditions.push_back(c);
         }},
        // Horses are no good a condition offers; two goods are not one.
        {"district condition resource 1048576",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.resource = eResourceType::horse;
             p.districts()[0].readyConditions.push_back(c);
         }},
        {"district condition resource 3",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.resource = eResourceType::urchin | eResourceType::fish;
             p.districts()[0].readyConditions.push_back(c);
         }},
        {"district condition resource -1",
         [](eAICityPlan& p) {
             eDistrictReadyCondition c;
             c.resource = -1;
             p.districts()[0].readyConditions.push_back(c);
         }},
        {"planned building site lies off the board",
         [](eAICityPlan& p) { p.districts()[0].addBuilding(planned(2, 200, 1)); }},
        {"planned second site lies off the board",
         [](eAICityPlan& p) {
             eAIBuilding b = planned(61, 16, 1, 2, 2);
             b.otherRect = {-40, 2, 4, 4};
             p.addPending(0, b);
         }},
        {"planned building type 300 outside 0-192",
         [](eAICityPlan& p) { p.districts()[1].addBuilding(planned(300, 16, 1)); }},
        {"planned building site covers no tile",
         [](eAICityPlan& p) { p.districts()[1].addBuilding(planned(2, 16, 1, 0, 0)); }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.error);
        eAICityPlan plan = roads({1, 1});
        c.damage(plan);
        const std::vector<char> bytes = bytesOf(plan);
        eReadStream src(bytes.data(), bytes.size());
        // Reads into the city's own plan and not a spare one, as a load would.
        eAICityPlan& target = city->plan();
        target.read(src, board.get());
        ASSERT_TRUE(src.failed());
        EXPECT_NE(src.error().find(c.error), std::string::npos) << src.error();
        // Time is run on an empty plan, so nothing of the damaged one is left for the city to
        // follow. The board is shared by all cases and goes on from one to the next.
        target = eAICityPlan(0);
        for(int i = 0; i < 5; i++) board->incTime(100);
    }
}

}
