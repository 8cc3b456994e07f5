/*
 * Pins down the static table of building types and the functions that answer questions about a
 * type number. Expected rows, display names, god names, type sets and marble costs are written out
 * as literals, so a change to the table has to be matched here. Types are handled as plain
 * integers and cast at the point of the call, which lets the loops run over the whole span from -1
 * to 192 and step past both ends. The name tests first fill the game texts with known strings,
 * since names are looked up there by group and index.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/egameboard.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/gods/egodtype.h"
#include "support/gametextsfill.h"

namespace {

// The cast makes no range check, so the tests can also pass numbers without a row, such as -5 or
// 193.
eBuildingType typeOf(int t) { return static_cast<eBuildingType>(t); }

// The types given as single numbers and closed ranges.
std::set<int> typeSetOf(const std::vector<std::pair<int, int>>& ranges) {
    // A set absorbs overlapping ranges without counting a type twice.
    std::set<int> s;
    for(const auto& [a, b] : ranges) {
        // Both ends are included: {18, 23} adds six types and {1, 1} adds just one. A pair whose
        // first number is the larger adds nothing.
        for(int t = a; t <= b; t++) s.insert(t);
    }
    return s;
}

TEST(eBuildingTypeTableTest, RowsOfTheTable) {
    // The cases below are brace-initialised by position, so the order of these fields must stay in
    // step with them. The std::string members make the checks compare text rather than pointers.
    struct eCase {
        int type;
        std::string name;
        std::string className;
        int width, height;
        bool turnable;
        int employees;
        int group, index;
    };
    const std::vector<eCase> cases = {
        {-1, "noBuilding", "", 0, 0, false, 0, 28, -1},
        {0, "none", "", 0, 0, false, 0, 28, -1},
        {1, "road", "eRoad", 1, 1, false, 0, 28, 28},
        {2, "commonHouse", "eSmallHouse", 2, 2, false, 0, 28, 2},
        {9, "stadium", "eStadium", 10, 5, true, 45, 28, 80},
        {15, "museum", "eMuseum", 6, 6, false, 50, 28, 207},
        {18, "goat", "eAnimalBuilding", 1, 2, false, 0, 28, 39},
        {23, "orangeTree", "eResourceBuilding", 1, 1, false, 0, 28, 217},
        {33, "orangeTendersLodge", "eGrowersLodge", 2, 2, false, 12, 28, 214},
        {39, "commonAgora", "eCommonAgora", 3, 6, true, 0, 28, 63},
        {40, "grandAgora", "eGrandAgora", 5, 6, true, 0, 28, 64},
        {48, "chariotVendor", "eChariotVendor", 2, 2, false, 4, 28, 215},
        {59, "gatehouse", "eGatehouse", 5, 2, true, 0, 28, 131},
        {60, "triremeWharf", "eTriremeWharf", 3, 3, false, 100, 28, 136},
        {68, "palace", "ePalace", 8, 4, true, 0, 28, 117},
        {70, "bridge", "", 0, 0, false, 0, 28, 120},
        {96, "sanctuaryAphrodite", "eAphroditeSanctuary", 0, 0, false, 60, 28, 90},
        {108, "sanctuaryKoralith", "eKoralithSanctuary", 0, 0, false, 60, 28, 85},
        {109, "sanctuaryTesk", "eTeskSanctuary", 0, 0, false, 75, 28, 84},
        {110, "temple", "eTempleBuilding", 4, 4, false, 0, 28, -1},
        {115, "herosHallAchilles", "eHerosHall", 4, 4, false, 0, 185, 8},
        {122, "herosHallTheseus", "eHerosHall", 4, 4, false, 0, 185, 13},
        {123, "ruins", "eRuins", 1, 1, false, 0, 28, 169},
        {124, "placeholder", "ePlaceholder", 1, 1, false, 0, 28, -1},
        {126, "blackMarbleWorkshop", "eBlackMarbleWorkshop", 2, 2, false, 15, 28, 213},
        {129, "pyramid3", "ePyramid", 7, 7, false, 0, 28, 102},
        {147, "smallGodPyramidTesk", "ePyramid", 3, 3, false, 0, 28, 107},
        {148, "mediumGodPyramidAphrodite", "ePyramid", 6, 6, false, 0, 28, 108},
        {175, "largeGodPyramidTesk", "ePyramid", 8, 8, false, 0, 28, 109},
        {176, "pyramid8", "ePyramid", 9, 11, false, 0, 28, 110},
        {180, "pyramid12", "ePyramid", 8, 8, false, 0, 28, 114},
        {181, "pyramidBuildingPart", "ePyramidBuildingPart", 1, 1, false, 0, 28, -1},
        {190, "pyramidMuseum", "ePyramidMuseum", 1, 1, false, 0, 28, -1},
        {191, "hippodromePiece", "eHippodromePiece", 4, 4, false, 0, 28, 200},
        {192, "hippodrome", "", 0, 0, false, 0, 28, 201},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const eBuildingTypeInfo* const info = buildingTypeInfo(typeOf(c.type));
        // The lines below dereference the row, so a missing one must end the test here; the
        // remaining cases are then not checked.
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(static_cast<int>(info->type), c.type);
        EXPECT_EQ(info->name, c.name);
        EXPECT_EQ(info->className, c.className);
        EXPECT_EQ(info->width, c.width);
        EXPECT_EQ(info->height, c.height);
        EXPECT_EQ(info->turnable, c.turnable);
        EXPECT_EQ(info->maxEmployees, c.employees);
        EXPECT_EQ(info->textGroup, c.group);
        EXPECT_EQ(info->textIndex, c.index);
    }
    // -2 and 193 are the direct neighbours of the first and last rows, so an off-by-one in the
    // bounds check shows up here.
    for(const int t : {-2, 193, 1000}) EXPECT_EQ(buildingTypeInfo(typeOf(t)), nullptr) << t;
    // Every row sits at its own number.
    for(int t = -1; t <= 192; t++) {
        ASSERT_NE(buildingTypeInfo(typeOf(t)), nullptr);
        EXPECT_EQ(static_cast<int>(buildingTypeInfo(typeOf(t))->type), t);
    }
}

TEST(eBuildingTypeTableTest, DisplayNames) {
    eGameTextsFill texts;
    texts.set(28, 107, "pyramid").set(28, 108, "tall pyramid").set(28, 28, "Road");
    texts.set(157, 0, "Tesk").set(157, 6, "Aphrodite").set(157, 13, "Atlas");
    // The text at index -1 is a decoy. Rows such as 110 and 124 carry index -1, which means no
    // text, and must give an empty name instead of "never".
    texts.set(185, 8, "Hall of Achilles").set(28, 120, "Bridge").set(28, -1, "never");
    texts.set(198, 4, "Fourth monument");
    // A god pyramid's name joins two texts: row 147 has index 107, giving "pyramid", and the god's
    // text 0 of group 157 goes in front. Type 134 takes its prefix from text 6, so the gods' order
    // among the types is not their order in the texts.
    EXPECT_EQ(buildingTypeName(typeOf(147)), "Tesk pyramid");
    EXPECT_EQ(buildingTypeName(typeOf(134)), "Aphrodite pyramid");
    EXPECT_EQ(buildingTypeName(typeOf(153)), "Atlas tall pyramid");
    EXPECT_EQ(buildingTypeName(typeOf(1)), "Road");
    EXPECT_EQ(buildingTypeName(typeOf(115)), "Hall of Achilles");
    EXPECT_EQ(buildingTypeName(typeOf(70)), "Bridge");
    // Types that must have an empty name. -5 and 193 have no row at all, so the lookup has to cope
    // with a null row.
    std::vector<int> empty = {-1, 0, 41, 69, 78, 124, -5, 193};
    for(int t = 110; t <= 114; t++) empty.push_back(t);
    for(int t = 181; t <= 190; t++) empty.push_back(t);
    for(const int t : empty) EXPECT_EQ(buildingTypeName(typeOf(t)), "") << t;

    auto board = makeSelfRef<eGameBoard>(nullptr);
    const auto road = makeSelfRef<eBuilding>(board.get(), eBuildingType::road, 1, 1, 0);
    EXPECT_EQ(buildingName(road.get()), "Road");
    EXPECT_EQ(buildingName(nullptr), "");
    // The name depends on the monument's kind and not just its type: kind 3 reads text 4 of group
    // 198, one higher than the kind.
    const auto fourth = makeSelfRef<eCommemorative>(3, board.get(), 0);
    EXPECT_EQ(buildingName(fourth.get()), "Fourth monument");
    for(const int kind : {-1, 9}) {
        const auto odd = makeSelfRef<eCommemorative>(kind, board.get(), 0);
        EXPECT_EQ(buildingName(odd.get()), "") << kind;
    }
}

TEST(eBuildingTypeTableTest, GodNamesFollowTheirTextIndices) {
    eGameTextsFill texts;
    // Each text carries its own index, so a wrong result shows which entry was read. The value 20
    // matches no god and is expected to fall back to text 0, the same as tesk.
    for(int i = 0; i < 14; i++) texts.set(157, i, "god" + std::to_string(i));
    const std::vector<std::pair<eGodType, std::string>> cases = {
        {eGodType::aphrodite, "god6"}, {eGodType::apollo, "god3"},
        {eGodType::atlas, "god13"},    {eGodType::demeter, "god2"},
        {eGodType::koralith, "god1"},  {eGodType::tesk, "god0"},
        {static_cast<eGodType>(20), "god0"},
    };
    for(const auto& [god, name] : cases) EXPECT_EQ(godName(god), name);
}

TEST(eBuildingTypeTableTest, TypeSets) {
    const auto walkable = typeSetOf({{-1, -1}, {1, 1}, {18, 23}, {69, 71}, {75, 75},
                                     {78, 78}, {96, 109}, {111, 111}, {123, 124}});
    // Wider than the sanctuaries proper (96 to 109): the temple type 110 and pyramid types such as
    // 129 and 181 count too, while 191, the hippodrome piece, does not.
    const auto sacred = typeSetOf({{96, 114}, {127, 190}});
    const auto unburnable = typeSetOf({{-1, -1}, {1, 1}, {18, 20}, {41, 41}, {57, 59},
                                       {69, 124}, {127, 190}});
    const auto unattackable = typeSetOf({{-1, -1}, {1, 1}, {18, 23}, {41, 41}, {69, 71},
                                         {75, 75}, {78, 78}, {96, 114}, {123, 124},
                                         {127, 190}});
    // 58 is absent although 57 and 59 are listed, so the range must not be closed up.
    const auto unticked = typeSetOf({{-1, -1}, {1, 1}, {41, 41}, {57, 57}, {59, 59},
                                     {69, 95}, {111, 113}, {123, 124}});
    // inSet is the answer expected for a listed type; unlisted types must give the opposite. It
    // allows a set to hold the exceptions when those are fewer to write down.
    struct eCase {
        const char* name;
        std::function<bool(eBuildingType)> test;
        std::set<int> types;
        bool inSet;
    };
    const std::vector<eCase> cases = {
        {"walkable", isWalkableBuildingType, walkable, true},
        {"passable", isPassableBuildingType, walkable, true},
        {"sanctuary", isSanctuaryBuildingType, sacred, true},
        {"burnable", canBurnBuildingType, unburnable, false},
        {"blessable", isBlessableBuildingType, unburnable, false},
        {"attackable", isAttackableBuildingType, unattackable, false},
        {"unticked", isUntickedBuildingType, unticked, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for(int t = -1; t <= 192; t++) {
            const bool listed = c.types.count(t) > 0;
            // For "burnable", inSet is false: type 1 is listed, so false is expected, and type 2
            // is not, so true is expected. Checking unlisted types as well catches a predicate
            // that accepts too much.
            EXPECT_EQ(c.test(typeOf(t)), listed == c.inSet) << t;
        }
    }
    // Walls, towers and gatehouses are attacked but never catch fire by
    // risk.
    for(const int t : {57, 58, 59}) {
        EXPECT_TRUE(isAttackableBuildingType(typeOf(t)));
        EXPECT_FALSE(canBurnBuildingType(typeOf(t)));
    }
}

TEST(eBuildingTypeTableTest, SanctuaryMarble) {
    const std::vector<int> costs = {11, 20, 13, 20, 24, 25, 27, 8, 37, 13, 30, 9, 37, 48};
    for(int g = 0; g < 14; g++) EXPECT_EQ(sanctuaryMarbleCost(g), costs[g]) << g;
    // Both entries are 37 in the list above; this states the tie on its own, so changing one cost
    // means changing the other.
    EXPECT_EQ(sanctuaryMarbleCost(12), sanctuaryMarbleCost(8));
}

}
