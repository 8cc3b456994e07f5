#include <gtest/gtest.h>

#include "gameviewdisplay.h"

namespace {

class GameViewPaintOnDisplay : public eGameViewOnDisplayTest {};

TEST_F(GameViewPaintOnDisplay, TheBoardIsPaintedTileByTileInEveryRotation) {
    // 16 columns x 36 rows (the whole board on screen in every direction):
    // Athens on the left of the upper rows, Sparta on their right, the
    // lower rows nobody's (dark with distance under the fog, black from row
    // 31 on); a lake with fish and a rocky patch in Athens, a road across
    // Sparta.
    eGameBoard& board = makeBoard(16, 36);
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            eTile* const t = board.tileAtCell(c, r);
            t->setCityId(r < 16 ? (c < 8 ? 0 : 1) : -1);
        }
    }
    const auto at = [&](int x, int y) { return tileAtXY(&board, x, y); };
    for(int x = 4; x <= 6; x++) {
        for(int y = 1; y <= 3; y++) at(x, y)->setTerrain(eTerrain::water);
    }
    eTile* const fish = at(5, 2);
    fish->setFish(true);
    for(int x = 8; x <= 10; x++) {
        for(int y = -4; y <= -2; y++) at(x, y)->setTerrain(eTerrain::flatStones);
    }
    territory();
    board.setFogOfWar(true);
    for(int i = 0; i < 6; i++) road(16 + i, -8, 1);
    eTile* const roadTile = at(18, -8);
    ASSERT_NE(roadTile, nullptr);
    ASSERT_EQ(roadTile->buildingType(), eBuildingType::road);
    eTile* const land = at(3, -1);
    ASSERT_EQ(land->cityId(), 0);
    board.markTerrainChanged();
    showView();
    ASSERT_EQ(mView->tileW(), 60);
    mView->setViewFraction(0.5, 0.5);

    for(int rotation = 0; rotation < 4; rotation++) {
        const auto px = shot("gameview_paint_rotation_" + std::to_string(rotation));
        ASSERT_EQ(board.rotation(), rotation);

        // Plain land and the road at their tiles, by their sprites' marks.
        const SDL_Point landAt = tileCentre(land);
        if(onBoardArea(landAt, 40)) {
            const auto marks = marksNear(px, landAt, 40, 25, "teskLand1", teskLand1Frames, 1, 1, 163);
            EXPECT_FALSE(marks.empty()) << rotation;
        }
        const SDL_Point roadAt = tileCentre(roadTile);
        ASSERT_TRUE(onBoardArea(roadAt, 40)) << rotation;
        const auto roadMarks = marksNear(px, roadAt, 40, 25, "teskLand3", teskLand3Frames, 1, 81, 98);
        const auto shoreRoads = marksNear(px, roadAt, 40, 25, "teskLand3", teskLand3Frames, 1, 231, 234);
        EXPECT_FALSE(roadMarks.empty() && shoreRoads.empty()) << rotation;
        // The fish over the lake.
        const SDL_Point fishAt = tileCentre(fish);
        if(onBoardArea(fishAt, 60)) {
            EXPECT_FALSE(marksNear(px, fishAt, 60, 45, "fish", fishFrames, 453, 453, 492).empty()) << rotation;
        }

        // A white dot at the top corner of a tile whose upper neighbour
        // belongs to another city.
        int dots = 0;
        const eOrientation top = static_cast<eOrientation>(7 - 2 * rotation);
        for(int c = 0; c < board.width(); c++) {
            for(int r = 0; r < board.height(); r++) {
                const eTile* const t = board.tileAtCell(c, r);
                const SDL_Point p = tileTop(t);
                if(!t->cityBorder(top) || !onBoardArea(p, 10)) continue;
                dots += pixel(px, p) == 0xffffffffu && pixel(px, {p.x - 2, p.y - 2}) == 0xffffffffu;
            }
        }
        EXPECT_GT(dots, 3) << rotation;
        // A city tile is not darkened.
        if(onBoardArea(landAt, 40)) {
            EXPECT_NE(pixel(px, landAt), 0xff000000u) << rotation;
        }

        // Nobody's tiles eight tiles from every city are black.
        int black = 0;
        for(int c = 0; c < board.width(); c++) {
            for(int r = 0; r < board.height(); r++) {
                const eTile* const t = board.tileAtCell(c, r);
                if(t->cityId() != -1 || t->territoryDistance() != 8 || !onBoardArea(tileCentre(t), 10)) continue;
                black += pixel(px, tileCentre(t)) == 0xff000000u;
            }
        }
        EXPECT_GT(black, 3) << rotation;

        turn();
    }
    EXPECT_EQ(board.rotation(), 0);
}

} // namespace
