/*
 * Checks when a planned building of the computer player is put on the map, and what happens to
 * whatever already stands on its site. Tests set up the site with buildings, roads, terrain or a
 * walker, pass a plan to tryBuildAIBuilding, then compare its result with the building on the tile
 * and the deleted flag of the old one. Paid attempts may clear the site and cost drachmas; free
 * ones do neither. Later tests follow the plan's settings into granaries, stadiums and agoras.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/buildingtestutil.h"
#include "buildings/culture/estadium.h"
#include "buildings/eplaceholder.h"
#include "buildings/eroad.h"
#include "buildings/storage/egranary.h"
#include "campaign/eaibuild.h"
#include "campaign/eaicityplan.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"

namespace {

class eAIBuildTest : public eBuildingFixture {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it provides the board that receives the money. Paid
        // builds draw on this sum.
        eBuildingFixture::SetUp();
        board->addPlayerDrachmas(0, 100000, 0);
    }

    // Takes the type as a plain number so tables can list codes directly. Settings not passed here
    // keep the defaults of eAIBuilding, and tests change them afterwards.
    static eAIBuilding planned(int type, int x, int y, int w, int h) {
        eAIBuilding b;
        b.type = static_cast<eBuildingType>(type);
        b.rect = {x, y, w, h};
        return b;
    }

    bool tryBuild(const eAIBuilding& b, bool free = false) {
        return tryBuildAIBuilding(*board, 0, 0, free, b);
    }

    // Gives -1 for a tile without a building, so an empty site can be compared like any type code.
    int typeAt(int x, int y) const {
        const eBuilding* const b = at(x, y)->building().get();
        return b ? static_cast<int>(b->type()) : -1;
    }

    void road(int x, int y) { place(makeSelfRef<eRoad>(board.get(), 0), x, y); }
};

TEST_F(eAIBuildTest, TypesNeverBuiltTouchNothing) {
    // A house stands on the site: any check or clearing would erase it.
    const auto house = building(2, 20, 4);
    // The same house serves for all the codes, paid and free, so a single attempt that cleared the
    // site would show in the checks that follow it.
    for(const int type : {0, 38, 57, 69, 124, 127, 200}) {
        EXPECT_FALSE(tryBuild(planned(type, 20, 4, 2, 2))) << type;
        EXPECT_FALSE(tryBuild(planned(type, 20, 4, 2, 2), true)) << type;
        EXPECT_EQ(at(20, 4)->building(), house) << type;
        EXPECT_FALSE(house->deleted());
    }
}

TEST_F(eAIBuildTest, APlannedBuildingThatStandsIsNotBuiltAgain) {
    struct eCase {
        int standing;
        int plannedType;
    };
    // The same type, or any sanctuary or pyramid piece for a sanctuary.
    for(const eCase c : {eCase{36, 36}, eCase{111, 100}, eCase{182, 97}, eCase{130, 109}}) {
        SCOPED_TRACE(c.standing);
        const auto b = building(c.standing, 18, 2);
        EXPECT_FALSE(tryBuild(planned(c.plannedType, 18, 2, 3, 3)));
        EXPECT_EQ(at(18, 2)->building(), b);
        EXPECT_FALSE(b->deleted());
        // The site is emptied before the next pair, which puts its own building on the same tile.
        b->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eAIBuildTest, AWalkerBlocksAHouseButNotARoad) {
    const auto walker = createCharacter(eCharacterType::settler, board.get());
    walker->changeTile(at(20, 5));
    EXPECT_FALSE(tryBuild(planned(2, 20, 5, 1, 1)));
    EXPECT_EQ(typeAt(20, 5), -1);
    // The walker has not moved: the same tile that refused the house takes the road.
    EXPECT_TRUE(tryBuild(planned(1, 20, 5, 1, 1)));
    EXPECT_EQ(typeAt(20, 5), 1);
    walker->changeTile(nullptr);
}

TEST_F(eAIBuildTest, ABurningBuildingKeepsItsSite) {
    const auto burning = building(71, 22, 5);
    burning->setOnFire(true);
    // The plan covers x 21 to 22 and y 5 to 6, so the fire is on its second column. Looking at the
    // first tile alone would miss it.
    EXPECT_FALSE(tryBuild(planned(2, 21, 5, 2, 2)));
    EXPECT_FALSE(burning->deleted());
    burning->setOnFire(false);
}

TEST_F(eAIBuildTest, ClearingTurnsForestToGroundAndKeepsPlaceholders) {
    at(20, 3)->setTerrain(eTerrain::forest);
    at(21, 4)->setTerrain(eTerrain::choppedForest);
    const auto park = building(71, 20, 4);
    // Taken after the terrain was set up, so the difference of 2 counts just the two tiles that
    // the build turns to dry ground, one forest and one chopped.
    const int changes = city->forestTileChanges();
    EXPECT_TRUE(tryBuild(planned(2, 20, 3, 2, 2)));
    EXPECT_EQ(at(20, 3)->terrain(), eTerrain::dry);
    EXPECT_EQ(at(21, 4)->terrain(), eTerrain::dry);
    EXPECT_EQ(city->forestTileChanges(), changes + 2);
    EXPECT_TRUE(park->deleted());
    EXPECT_EQ(typeAt(20, 3), 2);

    const auto reserved = place(makeSelfRef<ePlaceholder>(board.get(), 0), 25, 3);
    // Unlike the park above, a placeholder is not cleared away; it makes the whole attempt fail.
    EXPECT_FALSE(tryBuild(planned(2, 25, 3, 2, 2)));
    EXPECT_EQ(at(25, 3)->building(), reserved);
    EXPECT_FALSE(reserved->deleted());
}

TEST_F(eAIBuildTest, FreeBuildsNeitherTestNorClear) {
    const auto park = building(71, 20, 4);
    const int drachmas = board->playerDrachmas(0);
    // Free building does not clear the park, so the occupied site makes it fail. The same type
    // succeeds on empty ground below without changing the drachmas, and the paid build after it
    // shows that the price is otherwise charged.
    EXPECT_FALSE(tryBuild(planned(2, 20, 4, 2, 2), true));
    EXPECT_FALSE(park->deleted());
    EXPECT_TRUE(tryBuild(planned(2, 24, 4, 2, 2), true));
    EXPECT_EQ(board->playerDrachmas(0), drachmas);
    EXPECT_TRUE(tryBuild(planned(2, 24, 7, 2, 2)));
    EXPECT_LT(board->playerDrachmas(0), drachmas);
}

TEST_F(eAIBuildTest, SettingsReachTheNewBuilding) {
    eAIBuilding granary = planned(35, 16, 1, 4, 4);
    granary.getMask = 64;
    granary.acceptMask = 16;
    granary.emptyMask = 8;
    ASSERT_TRUE(tryBuild(granary));
    const auto* const g = dynamic_cast<const eGranary*>(at(16, 1)->building().get());
    ASSERT_NE(g, nullptr);
    // Goods to get are accepted as well: 16 | 64 is 80, while the get mask itself stays 64.
    EXPECT_EQ(g->acceptMask(), 80);
    EXPECT_EQ(g->getMask(), 64);
    EXPECT_EQ(g->emptyMask(), 8);

    struct eStadiumCase {
        int w, h;
        bool rotated;
    };
    // The sides of the planned rectangle decide which way the stadium lies, so both shapes are
    // built on the same corner, one after the other.
    for(const eStadiumCase c : {eStadiumCase{5, 10, true}, eStadiumCase{10, 5, false}}) {
        SCOPED_TRACE(c.w);
        eAIBuilding stadium = planned(9, 20, 0, c.w, c.h);
        stadium.guides = {{21, 3}, {22, 4}};
        stadium.bothDirections = true;
        ASSERT_TRUE(tryBuild(stadium));
        const auto s = std::dynamic_pointer_cast<eStadium>(at(20, 0)->building());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width(), c.w);
        EXPECT_EQ(s->patrolGuides(), stadium.guides);
        EXPECT_TRUE(s->bothDirections());
        s->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eAIBuildTest, AgorasStandOnTheirRoadLine) {
    // Width 6 with a parameter of 1: the road line is the top row, whose
    // first tile holds a road, so the agora faces 2.
    for(int x = 16; x < 22; x++) road(x, 2);
    // Lies inside the planned rows 2 to 4 but not on row 2, so it must not stop the agora.
    road(18, 3);  // off the line: cleared
    eAIBuilding common = planned(39, 16, 2, 6, 3);
    common.parameter = 1;
    ASSERT_TRUE(tryBuild(common));
    // The line's tiles still hold roads after the build, so the agora is reached through the road
    // on its first tile. Its centre is three tiles along, at 16 + 3.
    const auto* const agora = dynamic_cast<const eRoad*>(at(16, 2)->building().get());
    ASSERT_NE(agora, nullptr);
    auto* const a = dynamic_cast<eAgoraBase*>(agora->agora());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->orientation(), 2);
    EXPECT_EQ(a->centreTile(), at(19, 2));
    EXPECT_NE(dynamic_cast<eFoodVendor*>(a->space(0)), nullptr);
    EXPECT_NE(dynamic_cast<eOilVendor*>(a->space(2)), nullptr);

    // Without four road tiles on the line nothing is cleared or built.
    const auto park = building(71, 24, 7);
    // For this size the road line is the third row, 4 + 2 = 6, and it has a single road tile. The
    // park on row 7 is inside the site and would be lost if clearing came before the road check.
    road(24, 6);
    EXPECT_FALSE(tryBuild(planned(40, 24, 4, 6, 5)));
    EXPECT_FALSE(park->deleted());
}

TEST_F(eAIBuildTest, AGrandAgorasFifthVendorFollowsTheCitysPeople) {
    for(const bool atlantean : {false, true}) {
        SCOPED_TRACE(atlantean);
        // The old board is dropped and set up anew, so the second pass starts without the first
        // pass's agora and roads.
        board = nullptr;
        SetUp();
        // Must come before the build, because the vendor is chosen while the agora is being made.
        city->setAtlantean(atlantean);
        for(int x = 18; x < 24; x++) road(x, 4);
        ASSERT_TRUE(tryBuild(planned(40, 18, 2, 6, 5)));
        auto* const a = dynamic_cast<eAgoraBase*>(
            dynamic_cast<const eRoad*>(at(18, 4)->building().get())->agora());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->orientation(), 2);
        eBuilding* const fifth = a->space(5);
        // Both casts are checked on each pass, so the space must hold the one vendor and not the
        // other.
        EXPECT_EQ(dynamic_cast<eChariotVendor*>(fifth) != nullptr, atlantean);
        EXPECT_EQ(dynamic_cast<eHorseVendor*>(fifth) != nullptr, !atlantean);
    }
}

}
