/*
 * Puts a road, a house and a farm on one board, shows them through the game view and checks the
 * mini-map's pixels in screenshots. The scene must stand before the view is shown. A click then
 * goes in through the input helper, and both the mini-map's centre and the view's centre must
 * follow it. The board is turned last, and the same three tiles are looked up again at their new
 * places.
 */
#include <gtest/gtest.h>

#include "campaign/eaicityplan.h"
#include "gameviewdisplay.h"
#include "ui/game/eminimap.h"

namespace {

class MiniMapOnDisplay : public eGameViewOnDisplayTest {
protected:
    void build(eBuildingType type, int x, int y, int size) {
        eAIBuilding b;
        b.type = type;
        b.rect = {x, y, size, size};
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop the test as well.
        ASSERT_TRUE(tryBuildAIBuilding(*mBoard, 0, 0, true, b)) << static_cast<int>(type);
    }
};

TEST_F(MiniMapOnDisplay, ShowsRoadsHousesAndFarmsAndAClickMovesTheView) {
    // Athens on the whole board; a road, a house and a farm by the middle.
    eGameBoard& board = makeBoard(100, 200);
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) board.tileAtCell(c, r)->setCityId(0);
    }
    territory();
    eTile* const middle = board.tileAtCell(50, 100);
    const int mx = middle->x();
    const int my = middle->y();
    for(int i = -4; i <= 4; i++) road(mx + i, my, 0);
    // The fertile 5 x 5 patch surrounds the 3 x 3 farm, which starts one tile further in, and
    // begins one row below the road.
    for(int x = mx + 1; x <= mx + 5; x++) {
        for(int y = my + 1; y <= my + 5; y++) tileAtXY(&board, x, y)->setTerrain(eTerrain::fertile);
    }
    ASSERT_NO_FATAL_FAILURE(build(eBuildingType::commonHouse, mx - 2, my + 2, 2));
    ASSERT_NO_FATAL_FAILURE(build(eBuildingType::wheatFarm, mx + 2, my + 2, 3));
    eTile* const roadTile = tileAtXY(&board, mx + 1, my);
    eTile* const house = tileAtXY(&board, mx - 2, my + 2);
    eTile* const farm = tileAtXY(&board, mx + 3, my + 3);
    ASSERT_EQ(house->buildingType(), eBuildingType::commonHouse);
    ASSERT_EQ(farm->buildingType(), eBuildingType::wheatFarm);
    board.markTerrainChanged();
    showView();
    mView->viewTile(middle);
    eMiniMap* const map = mView->gameMenu()->miniMap();
    ASSERT_TRUE(map->isVisible());

    const auto px = shot("minimap");
    EXPECT_EQ(pixel(px, onMiniMap(map, roadTile)), 0xffe1e1e1u);
    EXPECT_EQ(pixel(px, onMiniMap(map, house)), 0xffa44131u);
    EXPECT_EQ(pixel(px, onMiniMap(map, farm)), 0xff7b7131u);
    // Plain ground of the city around them.
    EXPECT_EQ(pixel(px, onMiniMap(map, tileAtXY(&board, mx, my - 3))), 0xffd6aa63u);

    // A click 20 pixels right of the mini-map's middle moves the view there.
    const SDL_Point at = positionIn(map, nullptr);
    const int centerX = map->centerX();
    ASSERT_EQ(map->offsetX(), 0);
    double fx = 0;
    double fy = 0;
    mView->viewCentre(fx, fy);
    mInput->click(at.x + map->width() / 2 + 20, at.y + map->height() / 2);
    EXPECT_NEAR(map->centerX(), centerX + 20, 1);
    double gx = 0;
    double gy = 0;
    mView->viewCentre(gx, gy);
    // The view centre is a fraction of the map, so 20 pixels on a map 200 wide must move it by
    // 0.1.
    EXPECT_NEAR(gx - fx, 20.0 / map->mapWidth(), 0.01);
    EXPECT_NEAR(gy, fy, 0.01);

    // Turned, the map is drawn afresh for the new direction.
    turn();
    mLoop->runFrame();
    ASSERT_EQ(board.rotation(), 1);
    mView->viewTile(middle);
    const auto turned = shot("minimap_rotation_1");
    EXPECT_EQ(pixel(turned, onMiniMap(map, roadTile)), 0xffe1e1e1u);
    EXPECT_EQ(pixel(turned, onMiniMap(map, house)), 0xffa44131u);
    EXPECT_EQ(pixel(turned, onMiniMap(map, farm)), 0xff7b7131u);
}

} // namespace
