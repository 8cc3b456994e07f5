#include <gtest/gtest.h>

#include <memory>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "campaign/edifficulty.h"
#include "characters/echaractertype.h"
#include "ui/game/eviewmode.h"

namespace {

TEST(ViewModeFilters, BuildingsAndCharactersOfEachView) {
    eGameBoard board(nullptr);
    const auto shown = [&](int mode, int type) {
        auto b = makeSelfRef<eBuilding>(&board, static_cast<eBuildingType>(type), 1, 1, 0);
        return buildingShownInViewMode(mode, b.get());
    };
    const auto walker = [](int mode, int type) {
        return characterShownInViewMode(mode, static_cast<eCharacterType>(type));
    };
    struct Case {
        int mode;
        int type;
        bool building;  // a building type, else a character type
        bool expected;
    };
    const Case cases[] = {
        // Roads and sanctuaries in every view, also past 25.
        {24, 1, true, true}, {4, 1, true, true}, {26, 1, true, true}, {26, 96, true, true},
        {1, 71, true, true}, {1, 2, true, false}, {0, 52, true, true},
        // Houses are not workshops; the olive press and the artisans' guild
        // are not shown with the workshops.
        {4, 2, true, false}, {4, 49, true, true}, {4, 126, true, true},
        {4, 53, true, false}, {4, 56, true, false},
        {2, 3, true, true}, {6, 16, true, true}, {7, 16, true, false},
        {14, 9, true, true}, {14, 10, true, false}, {19, 15, true, true},
        {21, 122, true, true}, {22, 59, true, true}, {23, 95, true, true}, {23, 96, true, true},
        {26, 2, true, false},
        // Characters: the competitor is not shown in the all-culture view,
        // the satyr not with the gods, the tower archer not with soldiers.
        {14, 32, false, false}, {13, 32, false, true}, {14, 29, false, true},
        {21, 111, false, false}, {21, 81, false, true}, {21, 119, false, true},
        {22, 43, false, false}, {22, 38, false, true}, {22, 44, false, true}, {22, 122, false, true},
        {23, 1, false, false}, {24, 41, false, true}, {24, 1, false, false}, {25, 1, false, true},
        {26, 1, false, false}, {3, 79, false, true}, {5, 80, false, true},
    };
    for(const Case& c : cases) {
        const bool got = c.building ? shown(c.mode, c.type) : walker(c.mode, c.type);
        EXPECT_EQ(got, c.expected) << "view " << c.mode << (c.building ? " building " : " character ")
                                   << c.type;
    }
    for(int mode = 0; mode <= 26; mode++) EXPECT_FALSE(buildingShownInViewMode(mode, nullptr)) << mode;
}

TEST(ViewModeFilters, TheRiskViewShowsRiskyBuildingsBelowMaintenance90) {
    eGameBoard board(nullptr);
    auto house = makeSelfRef<eBuilding>(&board, eBuildingType::commonHouse, 1, 1, 0);
    house->setMaintenance(90);
    EXPECT_FALSE(buildingShownInViewMode(8, house.get()));
    house->setMaintenance(89);
    EXPECT_TRUE(buildingShownInViewMode(8, house.get()));
    // A building type without fire and collapse risk never shows.
    int riskless = -1;
    for(int t = 2; t <= 192 && riskless < 0; t++) {
        const auto type = static_cast<eBuildingType>(t);
        if(isPassableBuildingType(type)) continue;
        if(buildingFireRisk(eDifficulty{}, type) == 0 && buildingCollapseRisk(eDifficulty{}, type) == 0) {
            riskless = t;
        }
    }
    ASSERT_GE(riskless, 0);
    auto safe = makeSelfRef<eBuilding>(&board, static_cast<eBuildingType>(riskless), 1, 1, 0);
    safe->setMaintenance(0);
    EXPECT_FALSE(buildingShownInViewMode(8, safe.get()));
}

TEST(ViewModeFilters, TheAppealViewKeepsWholeTerrainValuesOnly) {
    for(const int t : {4, 64, 128, 256, 512, 4096, 16320}) EXPECT_TRUE(appealKeepsTerrain(t)) << t;
    // 12 shares bits with 4 but is another value.
    for(const int t : {0, 1, 2, 8, 12, 68, 16384, 0x8000}) EXPECT_FALSE(appealKeepsTerrain(t)) << t;
}

} // namespace
