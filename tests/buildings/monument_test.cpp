/*
 * Builds monuments, parts, pens and placeholders by hand and checks their costs, lookup tables and
 * erase rules. There is no shared fixture: a test creates its own small board, which must outlive
 * the buildings that take it as a raw pointer. A part finds its monument through setMonument() and
 * the monument lists its parts through addPart(), so a test that needs both directions calls both.
 * Stock is written straight into stored(), without a delivery.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/boardtestutil.h"
#include "board/eboardcity.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/eplaceholder.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/pyramids/epyramidelement.h"
#include "buildings/sanctuaries/egodsanctuaries.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "buildings/sanctuaries/esanctuarywithwarriors.h"
#include "buildings/sanctuaries/etemplealtarbuilding.h"
#include "buildings/sanctuaries/etemplebuilding.h"
#include "buildings/sanctuaries/etemplemonumentbuilding.h"
#include "buildings/sanctuaries/etemplestatuebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"

namespace {

eBuildingType bt(int t) { return static_cast<eBuildingType>(t); }

// Stage amounts as (wood, marble, sculpture, orichalc, black marble).
eSanctCost cost(int w, int m, int s, int o, int b) { return eSanctCost{w, m, s, o, b}; }

TEST(eSanctBuildingTest, TemplePartStages) {
    auto board = makeTestBoard(4, 4);
    struct eCase {
        std::shared_ptr<eSanctBuilding> part;
        eBuildingType type;
        int w, h;
        std::vector<eSanctCost> stages;
    };
    const std::vector<eCase> cases = {
        {makeSelfRef<eTempleBuilding>(board.get(), 0), bt(110), 4, 4,
         {cost(2, 2, 0, 0, 0), cost(1, 1, 0, 0, 0), cost(2, 2, 0, 0, 0)}},
        {makeSelfRef<eTempleTileBuilding>(3, board.get(), 0), bt(111), 1, 1,
         {cost(0, 1, 0, 0, 0)}},
        {makeSelfRef<eTempleStatueBuilding>(eGodType::hera, 2, board.get(), 0), bt(112), 1, 1,
         {cost(0, 0, 1, 0, 0)}},
        {makeSelfRef<eTempleMonumentBuilding>(eGodType::hera, 2, board.get(), 0), bt(113), 2, 2,
         {cost(0, 2, 0, 0, 0), cost(0, 3, 0, 0, 0)}},
        {makeSelfRef<eTempleAltarBuilding>(board.get(), 0), bt(114), 2, 2,
         {cost(0, 4, 0, 0, 0)}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(c.part->type(), c.type);
        EXPECT_EQ(c.part->width(), c.w);
        EXPECT_EQ(c.part->height(), c.h);
        EXPECT_EQ(c.part->stages(), c.stages);
        EXPECT_EQ(c.part->stageCount(), static_cast<int>(c.stages.size()));
        EXPECT_EQ(c.part->current(), c.stages.front());
        eSanctCost totals;
        for(const auto& s : c.stages) totals += s;
        EXPECT_EQ(c.part->totals(), totals);
        EXPECT_EQ(c.part->stagesDone(), 0);
        EXPECT_FALSE(c.part->blocked());
        EXPECT_FALSE(c.part->workedOn());
        EXPECT_EQ(c.part->monument(), nullptr);
    }
    EXPECT_TRUE(cases[1].part->working()); // a temple tile counts as employed
}

// Adds the conditions one by one: a monument, enough stock for the current stage, then no block.
// The temple's first stage costs 2 wood and 2 marble, so 2 and 1 is still too little.
TEST(eSanctBuildingTest, CanBeWorkedOnNeedsTheMaterials) {
    auto board = makeTestBoard(4, 4);
    const auto sanctuary = createSanctuary(bt(100), 2, 2, board.get(), 0);
    const auto temple = makeSelfRef<eTempleBuilding>(board.get(), 0);
    // Without a monument nothing can be built.
    EXPECT_FALSE(temple->canBeWorkedOn());
    temple->setMonument(sanctuary.get());
    EXPECT_EQ(temple->monument(), sanctuary.get());
    EXPECT_FALSE(temple->canBeWorkedOn());
    sanctuary->stored() = cost(2, 1, 0, 0, 0);
    EXPECT_FALSE(temple->canBeWorkedOn());
    sanctuary->stored() = cost(2, 2, 0, 0, 0);
    EXPECT_TRUE(temple->canBeWorkedOn());
    temple->setBlocked(true);
    EXPECT_FALSE(temple->canBeWorkedOn());
    // A part whose monument is gone reads it as null.
    const auto tile = makeSelfRef<eTempleTileBuilding>(0, board.get(), 0);
    {
        // The sanctuary dies with this inner scope while the tile lives on, so the tile must
        // neither keep its monument alive nor hand out a stale pointer.
        const auto gone = createSanctuary(bt(101), 1, 1, board.get(), 0);
        tile->setMonument(gone.get());
    }
    EXPECT_EQ(tile->monument(), nullptr);
    EXPECT_FALSE(tile->canBeWorkedOn());
    // A piece without stages can never be worked on.
    const auto part = makeSelfRef<ePyramidBuildingPart>(nullptr, board.get(), 0, 0);
    // This monument is alive and stocked, so the refusal comes from the empty stage list. The zero
    // cost returned by current() would otherwise be covered by any stock.
    part->setMonument(sanctuary.get());
    EXPECT_EQ(part->stageCount(), 0);
    EXPECT_EQ(part->current(), eSanctCost{});
    EXPECT_FALSE(part->canBeWorkedOn());
}

TEST(eSanctuaryTest, CreateByType) {
    auto board = makeTestBoard(4, 4);
    addTestCity(*board, 0);
    for(int t = 96; t <= 109; t++) {
        SCOPED_TRACE(t);
        const auto s = createSanctuary(bt(t), 5, 7, board.get(), 0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->type(), bt(t));
        EXPECT_EQ(s->godType(), static_cast<eGodType>(t - 96));
        EXPECT_EQ(s->width(), 5);
        EXPECT_EQ(s->height(), 7);
        EXPECT_EQ(s->maxEmployees(), t == 109 ? 75 : 60);
        EXPECT_TRUE(s->selfRefIsSet());
        const bool warriors = dynamic_cast<eSanctuaryWithWarriors*>(s.get()) != nullptr;
        EXPECT_EQ(warriors, t == 98 || t == 99);
        EXPECT_EQ(s->timeSinceHelp(), 10000000);
        // It joins and leaves its city's lists.
        eBoardCity* const city = board->boardCity(0);
        // Each sanctuary is destroyed at the end of its pass, so the newest one is last in both
        // lists and none may remain after the loop.
        EXPECT_EQ(city->sanctuaries().back(), s.get());
        EXPECT_EQ(city->monuments().back(), s.get());
    }
    EXPECT_TRUE(board->boardCity(0)->sanctuaries().empty());
    EXPECT_TRUE(board->boardCity(0)->monuments().empty());
    EXPECT_NE(dynamic_cast<eAresSanctuary*>(createSanctuary(bt(98), 1, 1, board.get(), 0).get()),
              nullptr);
    EXPECT_NE(dynamic_cast<eTeskSanctuary*>(createSanctuary(bt(109), 1, 1, board.get(), 0).get()),
              nullptr);
    // 95 and 110 are the direct neighbours of the valid range and 127 is a pyramid type. An
    // unknown type gives null, which a caller has to check.
    for(const int t : {95, 110, 127, -1}) {
        EXPECT_EQ(createSanctuary(bt(t), 1, 1, board.get(), 0), nullptr) << t;
    }
}

TEST(eSanctuaryTest, MarbleCost) {
    const int costs[14] = {11, 20, 13, 20, 24, 25, 27, 8, 37, 13, 30, 9, 37, 48};
    for(int g = 0; g < 14; g++) EXPECT_EQ(sanctuaryMarbleCost(g), costs[g]) << g;
    EXPECT_EQ(sanctuaryMarbleCost(-1), 0);
    EXPECT_EQ(sanctuaryMarbleCost(14), 0);
}

TEST(eMonumentTest, ProgressWithoutStagesIsNeverComplete) {
    auto board = makeTestBoard(4, 4);
    const auto s = createSanctuary(bt(102), 1, 1, board.get(), 0);
    EXPECT_EQ(s->progress(), 0);
    s->addPart(makeSelfRef<eTempleTileBuilding>(0, board.get(), 0));
    EXPECT_EQ(s->progress(), 0);
    // The mask is 0x2000 + 0x8000 + 0x20000 + 0x40000 + 0x80000 = 958464, one bit for each of the
    // five materials a monument takes.
    EXPECT_EQ(s->returnMask(), 958464);
}

// The four tiles are occupied in different ways: by a piece, by the monument itself, by an
// unrelated road and by nothing. Erasing has to reset each of them to ground level 1, seen here as
// altitude 2, and stop at the rectangle's edge.
TEST(eMonumentTest, EraseRestoresTheGround) {
    auto board = makeTestBoard(10, 20);
    // A 2 x 2 monument at (5, 0) with a piece on (5, 0), its own ground on
    // (6, 0), a road on (5, 1) and raised tiles.
    eTile* const a = tileAtXY(board.get(), 5, 0);
    eTile* const b = tileAtXY(board.get(), 6, 0);
    eTile* const c = tileAtXY(board.get(), 5, 1);
    eTile* const d = tileAtXY(board.get(), 6, 1);
    eTile* const outside = tileAtXY(board.get(), 7, 0);
    ASSERT_TRUE(a && b && c && d && outside);
    const auto s = createSanctuary(bt(106), 2, 2, board.get(), 0);
    s->setTileRect({5, 0, 2, 2});
    s->setGroundLevel(1);
    const auto piece = makeSelfRef<eTempleStatueBuilding>(eGodType::hera, 0, board.get(), 0);
    piece->setMonument(s.get());
    s->addPart(piece);
    a->setBuilding(piece);
    piece->addUnderTile(a);
    b->setBuilding(s);
    s->addUnderTile(b);
    const auto road = makeSelfRef<eBuilding>(board.get(), eBuildingType::road, 1, 1, 0);
    c->setBuilding(road);
    road->addUnderTile(c);
    for(eTile* const t : {a, b, c, d}) t->setAltitude(6);
    // No building stands on this tile, so following the buildings' own tile lists would miss it;
    // the reset has to go over the monument's rectangle.
    d->setWalkableSlope(true);
    d->setTerrain(eTerrain::flatStones);
    outside->setTerrain(eTerrain::flatStones);

    // Erasing a piece erases the whole monument.
    piece->erase();
    for(eTile* const t : {a, b, c, d}) {
        EXPECT_EQ(t->altitude(), 2);
        EXPECT_EQ(t->building(), nullptr);
        EXPECT_FALSE(t->walkableSlope());
    }
    EXPECT_EQ(d->terrain(), eTerrain::dry);
    EXPECT_EQ(outside->terrain(), eTerrain::flatStones);
    EXPECT_TRUE(s->deleted());
    EXPECT_TRUE(piece->deleted());
    EXPECT_TRUE(road->deleted());
    EXPECT_TRUE(s->tiles().empty());
}

// An element on level L first gets L groups of four stages, each in the material of the level
// being raised, then its own stage if it has one. The list {false, true} makes level 0 white and
// level 1 black.
TEST(ePyramidTest, ElementStagesFollowTheLevelMaterials) {
    auto board = makeTestBoard(4, 4);
    const auto p = makeSelfRef<ePyramid>(board.get(), bt(127), 3, 3, 0);
    p->buildElements({false, true});
    const auto wall = makeSelfRef<ePyramidWall>(p.get(), board.get(), 7, 0, 0, 0);
    EXPECT_EQ(wall->stages(), (std::vector<eSanctCost>{cost(0, 2, 0, 1, 0)}));
    EXPECT_EQ(wall->direction(), 7);
    const auto top = makeSelfRef<ePyramidTop>(p.get(), board.get(), 1, 0);
    const eSanctCost white = cost(0, 1, 0, 0, 0);
    const eSanctCost black = cost(0, 0, 0, 0, 1);
    const eSanctCost none;
    // One white group raises level 0, then the top itself takes the black of level 1. The empty
    // entries cost nothing but still count as stages.
    EXPECT_EQ(top->stages(),
              (std::vector<eSanctCost>{white, none, white, none, cost(0, 0, 0, 0, 2)}));
    EXPECT_EQ(top->level(), 1);
    EXPECT_EQ(top->currentLevel(), 0);
    // Groups run from level 0 up; levels beyond the list are white.
    const auto tile = makeSelfRef<ePyramidTile>(p.get(), board.get(), 3, 1, 0);
    // Level 3 means 3 x 4 + 1 = 13 stages: white for level 0, black for level 1, white again for
    // level 2, then the tile's own stage.
    EXPECT_EQ(tile->stages(), (std::vector<eSanctCost>{white, none, white, none,
                                                       black, none, black, none,
                                                       white, none, white, none,
                                                       cost(0, 1, 0, 0, 0)}));
    const auto museum = makeSelfRef<ePyramidMuseum>(p.get(), board.get(), 0, 0);
    EXPECT_EQ(museum->size(), 6);
    EXPECT_EQ(museum->width(), 1);
    EXPECT_EQ(museum->stages(), (std::vector<eSanctCost>{cost(10, 10, 0, 0, 0)}));
    const auto part = makeSelfRef<ePyramidBuildingPart>(p.get(), board.get(), 1, 0);
    // A building part on level 1 has just the four raising stages. It has no stage of its own, as
    // the main element carries that cost.
    EXPECT_EQ(part->stageCount(), 4);
    part->setMainElement(museum.get(), 3);
    EXPECT_EQ(part->mainElement(), museum.get());
    EXPECT_EQ(part->role(), 3);
    p->erase();
}

TEST(ePyramidTest, TypeTables) {
    // The index is the type minus 127. The last type, 180, has index 53, so 54 is the first one
    // past the end and gives 0 x 0.
    EXPECT_EQ(pyramidSize(0), (std::pair<int, int>{3, 3}));
    EXPECT_EQ(pyramidSize(176 - 127), (std::pair<int, int>{9, 11}));
    EXPECT_EQ(pyramidSize(54), (std::pair<int, int>{0, 0}));
    EXPECT_EQ(pyramidGodType(bt(146)), eGodType::koralith);
    EXPECT_EQ(pyramidGodType(bt(127)), eGodType::koralith);
    // God families are runs of 14 types in god order: Ares is god 2, and 148 + 2 = 150. Type 127
    // lies outside these runs and still answers with a god.
    EXPECT_EQ(pyramidGodType(bt(150)), eGodType::ares);
    EXPECT_EQ(pyramidGodType(bt(175)), eGodType::tesk);
    // The family of the given type is kept and only the god changes: 150 and 159 both lie in 148
    // to 161, and 134 + 13 = 147.
    EXPECT_EQ(pyramidTypeForGod(bt(150), eGodType::hermes), bt(159));
    EXPECT_EQ(pyramidTypeForGod(bt(134), eGodType::tesk), bt(147));
    EXPECT_EQ(pyramidClass(bt(130)), 5);
    EXPECT_EQ(pyramidClass(bt(140)), 1);
    EXPECT_EQ(pyramidClass(bt(160)), 2);
    EXPECT_EQ(pyramidClass(bt(170)), 2);
    EXPECT_EQ(pyramidClass(bt(180)), 1);
    EXPECT_EQ(pyramidClass(bt(181)), 0);
}

// Type 150 appends a white and a black level to the list it is given, so two entries become four.
// A level past the end, like 4, counts as white.
TEST(ePyramidTest, GodMonumentFamilyAddsTwoLevels) {
    auto board = makeTestBoard(4, 4);
    const auto p = makeSelfRef<ePyramid>(board.get(), bt(150), 6, 6, 0);
    p->buildElements({false, true});
    EXPECT_EQ(p->levelMaterials(), (std::vector<bool>{false, true, false, true}));
    EXPECT_TRUE(p->blackLevel(3));
    EXPECT_FALSE(p->blackLevel(4));
    p->erase();
}

// A pen refers to its animal without keeping it alive. While the animal lives, the monthly tick
// leaves both kinds of pen alone; they differ only once it is gone.
TEST(eAnimalBuildingTest, PenWithoutItsAnimal) {
    auto board = makeTestBoard(10, 20);
    eTile* const t = tileAtXY(board.get(), 5, 0);
    for(const auto type : {eBuildingType::sheep, eBuildingType::cattle}) {
        auto animal = makeSelfRef<eTestCharacter>(board.get(), 8);
        animal->changeTile(t);
        const auto pen = makeSelfRef<eAnimalBuilding>(board.get(), animal.get(), type, 0);
        EXPECT_EQ(pen->width(), 1);
        EXPECT_EQ(pen->height(), 2);
        pen->nextMonth();
        EXPECT_FALSE(pen->deleted());
        animal->changeTile(nullptr);
        animal.reset();
        board->clearPendingDeletes();
        EXPECT_EQ(pen->animal(), nullptr);
        pen->nextMonth();
        // A sheep pen goes; a cattle pen stays.
        EXPECT_EQ(pen->deleted(), type == eBuildingType::sheep);
    }
}

TEST(ePlaceholderTest, IgnoresErase) {
    auto board = makeTestBoard(10, 20);
    eTile* const t = tileAtXY(board.get(), 5, 0);
    const auto p = makeSelfRef<ePlaceholder>(board.get(), 0);
    EXPECT_EQ(p->type(), eBuildingType::placeholder);
    t->setBuilding(p);
    p->addUnderTile(t);
    p->erase();
    EXPECT_FALSE(p->deleted());
    EXPECT_EQ(t->building(), p);
    // The qualified call skips the placeholder's override and runs the base class version, which
    // does free the tile.
    p->eBuilding::erase();
    EXPECT_EQ(t->building(), nullptr);
}

} // namespace
