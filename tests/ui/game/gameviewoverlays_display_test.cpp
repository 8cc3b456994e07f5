// An agora with one vendor and two empty stall places in every view of
// the advisors: where a view hides the stalls, their flat bases stand in
// their place, and nothing of what lies behind the board shows through.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "gameviewdisplay.h"

#include "board/eboardplayer.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuildingmode.h"
#include "buildings/eroad.h"
#include "support/agorapalacetestutil.h"
#include "textures/tables/tables.h"

namespace {

class GameViewOverlaysOnDisplay : public eGameViewOnDisplayTest {
protected:
    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        eGameBoard& board = makeBoard(20, 40);
        for(int c = 0; c < board.width(); c++) {
            for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->setCityId(0);
        }
        territory();
        board.boardPlayer(0)->setTreasury(100000);
        // The agora's and the vendors' sprites of zoom 1, cut from the packs.
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        eGameTextures::buildingTextures[1].loadAgora();
        setProgramFolderOverride(mDisplay.folder().bin());
        showView();
    }
    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    bool build(eBuildingMode mode, int x, int y) {
        mView->gameMenu()->setBuildMode(mode, 0);
        mView->setHoverTile(x, y);
        mView->setPressTile(x, y);
        const bool built = mView->handleBuildRelease();
        mView->gameMenu()->setBuildMode(eBuildingMode::none, 0);
        return built;
    }
    // The pixels of the building's tiles (each tile's diamond, a few pixels
    // in from its edges) that show what lies behind the board: they differ
    // between two pictures drawn over different backgrounds.
    int seeThrough(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, const eBuilding& building) const {
        int n = 0;
        for(const eTile* const t : building.tiles()) {
            const SDL_Point c = tileCentre(t);
            for(int y = -12; y <= 12; y++) {
                for(int x = -26; x <= 26; x++) {
                    if(std::abs(x) * 15 + std::abs(y) * 30 > 26 * 15) continue;
                    const SDL_Point p{c.x + x, c.y + y};
                    if(pixel(a, p) != pixel(b, p)) n++;
                }
            }
        }
        return n;
    }
    // The hidden marks of "teskOverlay" images from to to around the
    // building's tiles.
    std::set<int> overlayMarks(const std::vector<uint32_t>& px, const eBuilding& building, int from, int to) const {
        std::set<int> found;
        for(const eTile* const t : building.tiles()) {
            found.merge(marksNear(px, tileCentre(t), 30, 15, "teskOverlay", teskOverlayFrames, 1, from, to));
        }
        return found;
    }
};

TEST_F(GameViewOverlaysOnDisplay, EmptyStallPlacesShowTheirBaseWhereAViewHidesThem) {
    for(int y = 10; y <= 15; y++) ASSERT_TRUE(build(eBuildingMode::road, 20, y));
    ASSERT_TRUE(build(eBuildingMode::commonAgora, 21, 12));
    const auto* const road = dynamic_cast<eRoad*>(at(20, 12)->building().get());
    ASSERT_NE(road, nullptr);
    auto* const agora = dynamic_cast<eAgoraBase*>(road->agora());
    ASSERT_NE(agora, nullptr);
    // A vendor in the first place, worn so that the risks view shows it;
    // the other two places stay empty.
    eTile* const first = agora->spaces().at(0)->centreTile();
    const auto vendor = placeTestVendor<eFoodVendor>(*mBoard, first->x(), first->y(), eResourceType::food, 0);
    ASSERT_NE(vendor, nullptr);
    vendor->setMaintenance(40);
    const eBuilding& empty = *agora->spaces().at(1);
    const eBuilding& other = *agora->spaces().at(2);
    ASSERT_EQ(empty.type(), eBuildingType::agoraSpace);
    ASSERT_EQ(other.type(), eBuildingType::agoraSpace);
    mView->viewTile(at(22, 13));
    mLoop->runFrame();

    // View 1 is the route editing's, below.
    for(int view = 0; view <= 25; view++) {
        if(view == 1) continue;
        SCOPED_TRACE(view);
        mView->setViewMode(view);
        mLoop->runFrame();
        const std::string name = "overlays_agora_v" + std::to_string(view);
        const auto magenta = shot(name);
        const auto black = screenshot(name + "_black", 0x000000);
        EXPECT_EQ(seeThrough(magenta, black, empty), 0);
        EXPECT_EQ(seeThrough(magenta, black, other), 0);
        // The two-by-two base's pieces are the four corners of the
        // general set (images 53-62): 2, 4, 6 and 8.
        const std::set<int> pieces = overlayMarks(magenta, empty, 53, 62);
        if(view == 0 || view == 23) {
            EXPECT_TRUE(pieces.empty());
        } else {
            EXPECT_EQ(pieces, (std::set<int>{55, 57, 59, 61}));
        }
        // The aesthetics view marks the places by their appeal instead.
        EXPECT_EQ(overlayMarks(magenta, empty, 1, 10).empty(), view != 23);
    }

    // While the agora's route is edited, its places show its own mark.
    mView->setViewMode(0);
    mView->setSelectedObject(agora);
    mView->setViewMode(1);
    mLoop->runFrame();
    const auto magenta = shot("overlays_agora_route");
    const auto black = screenshot("overlays_agora_route_black", 0x000000);
    EXPECT_EQ(seeThrough(magenta, black, empty), 0);
    EXPECT_EQ(overlayMarks(magenta, empty, 38, 38), (std::set<int>{38}));
    mView->setSelectedObject(nullptr);
}

} // namespace
