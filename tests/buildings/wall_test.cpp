/*
 * Checks how a wall picks its sprite from the buildings around it, and how gatehouses are drawn
 * and taken down. The wall tests surround one wall by a text pattern, compare sprite numbers, and
 * go on to turned views, missing tiles and the archers on a wall. The gatehouse tests ask for
 * sprite sets, tile entries and arch pieces. The view rotation belongs to the board, so a test
 * that turns it changes the results of the checks after it. Expected textures come from global
 * collections, which are filled before they are compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/etile.h"
#include "buildings/buildingtestutil.h"
#include "buildings/eroad.h"
#include "buildings/military/egatehouse.h"
#include "buildings/military/egatehouserenderer.h"
#include "buildings/military/ewall.h"
#include "characters/echaracterfactory.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {
// Lets one wall be tried in many surroundings: wallSurround puts buildings around a tile and
// returns them, and wallClear takes the same ones away again.
class WallTest : public eBuildingFixture {
protected:
    // The tile in view rotation 0 at a screen position around (x, y): 0-3
    // the edge neighbours upper-left, upper-right, lower-right and
    // lower-left, 4-7 the corners top, right, bottom and left.
    eTile* wallNeighbour(int x, int y, int position) {
        eTile* const t = at(x, y);
        static const eOrientation edges[4] = {eOrientation::topLeft, eOrientation::topRight,
                                              eOrientation::bottomRight,
                                              eOrientation::bottomLeft};
        // The position must be 0 to 7, as the default branch uses it as an index into the four
        // edges. At the border of the board the result can be null.
        switch(position) {
        case 4: return t->topRotated(0);
        case 5: return t->rightRotated(0);
        case 6: return t->bottomRotated(0);
        case 7: return t->leftRotated(0);
        default: return t->neighbour(edges[position]);
        }
    }
    // Buildings around (x, y) by a pattern of eight characters in the
    // order UL, UR, LR, LL, top, right, bottom, left: W wall, T tower, G
    // gatehouse, R road, '.' nothing.
    std::vector<std::shared_ptr<eTickCountingBuilding>> wallSurround(int x, int y,
                                                                     const std::string& p) {
        // The pattern needs eight characters, and the tile of each filled position must exist, so
        // the centre has to lie inside the board.
        std::vector<std::shared_ptr<eTickCountingBuilding>> made;
        for(int i = 0; i < 8; i++) {
            int type = 0;
            // Joining goes by the building type, so simple test buildings with these type numbers
            // are enough.
            switch(p[static_cast<size_t>(i)]) {
            case 'W': type = 57; break;
            case 'T': type = 58; break;
            case 'G': type = 59; break;
            case 'R': type = 1; break;
            // The continue belongs to the loop: the tile stays empty and the next position
            // follows.
            default: continue;
            }
            const eTile* const t = wallNeighbour(x, y, i);
            made.push_back(building(type, t->x(), t->y()));
        }
        return made;
    }
    // The deletes are cleared at once, so the next pattern starts with empty tiles around the
    // wall.
    void wallClear(const std::vector<std::shared_ptr<eTickCountingBuilding>>& made) {
        for(const auto& b : made) b->erase();
        board->clearPendingDeletes();
    }
};
}

TEST_F(WallTest, SpriteByJoiningEdgesAndCornersInViewRotationZero) {
    struct Case {
        const char* around; // UL UR LR LL top right bottom left
        int sprite;
    };
    const Case cases[] = {
            // All four edges.
            {"WWWW.WWW", 0}, {"WWWW..WW", 21}, {"WWWW.WW.", 19}, {"WWWWW.W.", 17},
            {"WWWW..W.", 7}, {"WWWW.W.W", 18}, {"WWWWWW.W", 22}, {"WWWW...W", 22},
            // Three edges.
            {"WWW.....", 1}, {"TWW.....", 32}, {"WW.W....", 4}, {"WT.W....", 31},
            {"W.WW.WWW", 3}, {"W.WWWWW.", 2}, {"W.WW.WW.", 7}, {"W.WW..WW", 3},
            {"T.WW..WW", 30}, {"W.WWW.W.", 3}, {"G.WWW.W.", 30}, {"W.WW..W.", 7},
            {"W.WW...W", 22}, {"W.WW....", 35}, {".WWW.WW.", 29}, {".WWW..W.", 7},
            {".WWW....", 34},
            // Two edges.
            {"WW......", 12}, {"W.W.....", 32}, {"W..W...W", 10}, {"W..W....", 28},
            {".WW..W..", 5}, {".WW.....", 27}, {".W.W....", 31}, {"..WW..W.", 7},
            {"..WW....", 22},
            // One edge or none.
            {"W.......", 15}, {".W......", 16}, {"..W.....", 5}, {"...W....", 10},
            {"........", 26}, {"G.......", 15}, {"R.......", 26}, {"RRRRRRRR", 26},
            {"....WWWW", 26}};
    const auto wall = place(makeSelfRef<eWall>(board.get(), 0), 20, 5);
    for(const Case& c : cases) {
        SCOPED_TRACE(c.around);
        const auto made = wallSurround(20, 5, c.around);
        EXPECT_EQ(wall->spriteIndex(0), c.sprite);
        wallClear(made);
    }
}

TEST_F(WallTest, TheViewRotationChoosesWhichNeighboursAreWhich) {
    const auto wall = place(makeSelfRef<eWall>(board.get(), 0), 20, 5);
    // Walls at the tiles x - 1 and x + 1: upper-left and lower-right in
    // rotation 0 and 2, upper-right and lower-left in rotation 1 and 3.
    const auto a = building(57, 19, 5);
    const auto b = building(57, 21, 5);
    // These are the table's "W.W....." with 32 and ".W.W...." with 31. Half a turn only swaps the
    // two walls, so the sprite repeats.
    EXPECT_EQ(wall->spriteIndex(0), 32);
    EXPECT_EQ(wall->spriteIndex(1), 31);
    EXPECT_EQ(wall->spriteIndex(2), 32);
    EXPECT_EQ(wall->spriteIndex(3), 31);
    // A wall only at y - 1: upper-right, lower-right, lower-left, upper-left.
    a->erase();
    b->erase();
    const auto c = building(57, 20, 4);
    // Each step of the view moves the wall one place clockwise, so the results run through the
    // table's sprites for a single edge.
    EXPECT_EQ(wall->spriteIndex(0), 16);
    EXPECT_EQ(wall->spriteIndex(1), 5);
    EXPECT_EQ(wall->spriteIndex(2), 10);
    EXPECT_EQ(wall->spriteIndex(3), 15);

    // The texture follows the board's rotation.
    eTestTextureRegistry textures;
    // The table's sprite numbers go up to 35, so the collection needs 36 textures.
    fillTextureCollection(eGameTextures::buildingTextures[0].wall, 36);
    board->setRotation(1);
    EXPECT_EQ(wall->getTexture(0), eGameTextures::buildingTextures[0].wall.getTexture(5));
    // Only the collection at index 0 was filled, so index 1 has no texture to give.
    EXPECT_FALSE(wall->getTexture(1));
}

TEST_F(WallTest, AMissingTileNeverJoins) {
    // A wall on the first row of the grid: its upper neighbours are off
    // the board.
    eTile* const edge = board->tileAtCell(5, 0);
    ASSERT_TRUE(edge);
    const auto wall = place(makeSelfRef<eWall>(board.get(), 0), edge->x(), edge->y());
    EXPECT_EQ(wall->spriteIndex(0), 26);
    // A null tile is accepted too and gives the sprite of a wall standing alone.
    EXPECT_EQ(wallSpriteIndex(nullptr, 0), 26);
}

TEST_F(WallTest, WallsHaveTheirHitPointsAndTakeTheirArchersAlong) {
    // Hit points come from a shared static number that a new wall takes over, so it is set before
    // each wall is made.
    eNumbers::wall_hp_i = 2000;
    auto wall = place(makeSelfRef<eWall>(board.get(), 0), 20, 5);
    EXPECT_DOUBLE_EQ(wall->hitPoints(), 2000.);
    EXPECT_TRUE(wall->archers());
    eNumbers::wall_hp_i = 1234;
    EXPECT_DOUBLE_EQ(makeSelfRef<eWall>(board.get(), 0)->hitPoints(), 1234.);

    // Three characters separate the conditions: the one of type 43 on the wall's tile goes with
    // the wall, while another kind on the same tile and the same type one tile further on both
    // stay.
    const auto archer = createCharacter(static_cast<eCharacterType>(43), board.get());
    archer->changeTile(at(20, 5));
    const auto walker = makeWalker(*board);
    walker->changeTile(at(20, 5));
    const auto beside = createCharacter(static_cast<eCharacterType>(43), board.get());
    beside->changeTile(at(21, 5));
    wall->erase();
    board->clearPendingDeletes();
    wall.reset();
    // The test still holds the archer, so it can be asked although it has left the board.
    EXPECT_TRUE(archer->deleted());
    EXPECT_EQ(archer->tile(), nullptr);
    EXPECT_FALSE(walker->deleted());
    EXPECT_FALSE(beside->deleted());
    walker->changeTile(nullptr);
    beside->changeTile(nullptr);
    board->clearPendingDeletes();
}

TEST_F(WallTest, GatehouseSetsFollowTheViewRotation) {
    for(const bool rotated : {false, true}) {
        for(int rotation = 0; rotation < 4; rotation++) {
            SCOPED_TRACE(rotation);
            const bool odd = rotation == 1 || rotation == 3;
            // The first set serves an unrotated gatehouse in views 0 and 2 and a rotated one in
            // views 1 and 3.
            EXPECT_EQ(gatehouseUsesFirstSet(rotation, rotated), odd == rotated);
            // Sprite 1 comes first in view 2 for both kinds, in view 1 unrotated and in view 3
            // rotated. In the other cases, such as view 0, it is sprite 2.
            const bool first = rotation == 2 || (rotation == 3 && rotated) ||
                               (rotation == 1 && !rotated);
            EXPECT_EQ(gatehouseFirstArchSprite(rotation, rotated), first ? 1 : 2);
        }
    }

    eTestTextureRegistry textures;
    eBuildingTextures& c = eGameTextures::buildingTextures[0];
    fillTextureCollection(c.gatehouse1, 4);
    fillTextureCollection(c.gatehouse2, 4);
    const auto g = place(makeSelfRef<eGatehouse>(board.get(), false, 0), 18, 5);
    EXPECT_TRUE(g->working());
    EXPECT_EQ(g->width(), 5);
    EXPECT_EQ(g->height(), 2);
    EXPECT_EQ(makeSelfRef<eGatehouse>(board.get(), true, 0)->width(), 2);

    // Ends, passage and far end of an unrotated gatehouse at (18, 5).
    const auto end = g->getTextureEntry(19, 6, 0);
    // Tile (19, 6) is not the corner of this end, yet its entry gives the whole block of 2 by 2
    // tiles that starts at (18, 5).
    EXPECT_EQ(end.texture, c.gatehouse1.getTexture(0));
    EXPECT_TRUE(end.drawOverlays);
    EXPECT_EQ(end.rect.x, 18);
    EXPECT_EQ(end.rect.y, 5);
    EXPECT_EQ(end.rect.w, 2);
    EXPECT_EQ(end.rect.h, 2);
    EXPECT_TRUE(end.lastFlag);
    const auto middle = g->getTextureEntry(20, 6, 0);
    // The gatehouse has no texture of its own for the passage in column 20, and the rectangle
    // there is empty.
    EXPECT_FALSE(middle.texture);
    EXPECT_FALSE(middle.drawOverlays);
    EXPECT_EQ(middle.rect.w, 0);
    EXPECT_TRUE(middle.lastFlag);
    const auto far = g->getTextureEntry(22, 5, 0);
    EXPECT_EQ(far.texture, c.gatehouse1.getTexture(0));
    // The far end follows two columns of near end and one of passage: 18 + 2 + 1 = 21.
    EXPECT_EQ(far.rect.x, 21);
    EXPECT_EQ(far.rect.y, 5);

    // One step of the view switches the set.
    board->setRotation(1);
    EXPECT_EQ(g->getTextureEntry(18, 5, 0).texture, c.gatehouse2.getTexture(0));

    // A rotated gatehouse: the passage is its third row.
    const auto r = place(makeSelfRef<eGatehouse>(board.get(), true, 0), 25, 1);
    // The view is still turned by one step, and in an odd view a rotated gatehouse uses the first
    // set.
    EXPECT_EQ(r->getTextureEntry(25, 2, 0).texture, c.gatehouse1.getTexture(0));
    EXPECT_FALSE(r->getTextureEntry(26, 3, 0).texture);
    const auto rfar = r->getTextureEntry(26, 5, 0);
    // Rows 1 and 2 are the near end and row 3 is the passage, so the far end starts at row 4.
    EXPECT_EQ(rfar.rect.x, 25);
    EXPECT_EQ(rfar.rect.y, 4);
}

// The arch is checked twice, as pieces from the gatehouse and as overlays from its preview
// renderer. Neither gatehouse is placed, so the positions are offsets and not board tiles.
TEST_F(WallTest, GatehouseArchPiecesAndPreviewOverlays) {
    eTestTextureRegistry textures;
    eBuildingTextures& c = eGameTextures::buildingTextures[0];
    fillTextureCollection(c.gatehouse1, 4);
    fillTextureCollection(c.gatehouse2, 4);
    const auto g = makeSelfRef<eGatehouse>(board.get(), false, 0);
    const auto r = makeSelfRef<eGatehouse>(board.get(), true, 0);

    // Rotation 0, unrotated: set A, pieces 2 then 1.
    auto first = g->firstArchPiece(0);
    auto second = g->secondArchPiece(0);
    EXPECT_EQ(first.texture, c.gatehouse1.getTexture(2));
    EXPECT_DOUBLE_EQ(first.x, 1.5);
    EXPECT_DOUBLE_EQ(first.y, -1.5);
    EXPECT_EQ(second.texture, c.gatehouse1.getTexture(1));
    EXPECT_DOUBLE_EQ(second.x, 1.5);
    EXPECT_DOUBLE_EQ(second.y, -0.5);
    // In the same view the rotated gatehouse uses the second set, and its pieces differ in x, from
    // -0.5 to 0.5, where the unrotated ones differ in y.
    first = r->firstArchPiece(0);
    second = r->secondArchPiece(0);
    EXPECT_EQ(first.texture, c.gatehouse2.getTexture(2));
    EXPECT_DOUBLE_EQ(first.x, -0.5);
    EXPECT_DOUBLE_EQ(first.y, 0.5);
    EXPECT_DOUBLE_EQ(second.x, 0.5);
    EXPECT_DOUBLE_EQ(second.y, 0.5);

    struct Overlay {
        double x;
        double y;
        const eTextureCollection* set;
        int sprite;
    };
    // Whatever the view, the preview shows the arch at the same place on
    // screen with the same sprites.
    struct Case {
        int rotation;
        bool rotated;
        Overlay a;
        Overlay b;
    };
    const Case cases[] = {
            {0, false, {1.5, -1.5, &c.gatehouse1, 2}, {1.5, -0.5, &c.gatehouse1, 1}},
            {2, false, {1.5, -1.5, &c.gatehouse1, 2}, {1.5, -0.5, &c.gatehouse1, 1}},
            {1, false, {-0.5, 0.5, &c.gatehouse2, 2}, {0.5, 0.5, &c.gatehouse2, 1}},
            {1, true, {1.5, -1.5, &c.gatehouse1, 2}, {1.5, -0.5, &c.gatehouse1, 1}},
            {3, false, {-0.5, 0.5, &c.gatehouse2, 2}, {0.5, 0.5, &c.gatehouse2, 1}},
            {0, true, {-0.5, 0.5, &c.gatehouse2, 2}, {0.5, 0.5, &c.gatehouse2, 1}},
            {2, true, {-0.5, 0.5, &c.gatehouse2, 2}, {0.5, 0.5, &c.gatehouse2, 1}},
            {3, true, {1.5, -1.5, &c.gatehouse1, 2}, {1.5, -0.5, &c.gatehouse1, 1}},
    };
    for(const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.rotation) + (k.rotated ? " rotated" : ""));
        board->setRotation(k.rotation);
        const auto& house = k.rotated ? r : g;
        // The second argument picks the part: 0 gives the two arch pieces, 1 a single tower sprite
        // and 2 no overlay.
        const eGatehouseRenderer renderer(k.rotated, 0, house);
        const auto overlays = renderer.getOverlays(0);
        ASSERT_EQ(overlays.size(), 2u);
        EXPECT_DOUBLE_EQ(overlays[0].x, k.a.x);
        EXPECT_DOUBLE_EQ(overlays[0].y, k.a.y);
        EXPECT_EQ(overlays[0].texture, k.a.set->getTexture(k.a.sprite));
        EXPECT_DOUBLE_EQ(overlays[1].x, k.b.x);
        EXPECT_DOUBLE_EQ(overlays[1].y, k.b.y);
        EXPECT_EQ(overlays[1].texture, k.b.set->getTexture(k.b.sprite));
    }

    // The last case left the view at 3, where an unrotated gatehouse uses the second set; the
    // tower below is expected from the first.
    board->setRotation(0);
    const eGatehouseRenderer tower(false, 1, g);
    EXPECT_EQ(tower.getTexture(0), c.gatehouse1.getTexture(0));
    const auto one = tower.getOverlays(0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].texture, c.gatehouse1.getTexture(0));
    EXPECT_DOUBLE_EQ(one[0].x, 0.);
    EXPECT_DOUBLE_EQ(one[0].y, 0.);
    EXPECT_TRUE(eGatehouseRenderer(false, 2, g).getOverlays(0).empty());
    EXPECT_EQ(tower.width(), 2);
    EXPECT_EQ(tower.height(), 2);
    EXPECT_TRUE(tower.isPlain());
    EXPECT_EQ(tower.rendererKind(), eBuildingRenderer::sGatehouse);
}

// The gatehouse is put together by hand: its rectangle takes in ten tiles, but only the eight of
// the two ends belong to it.
TEST_F(WallTest, ErasingAGatehouseFreesTheRoadsBeneath) {
    auto g = makeSelfRef<eGatehouse>(board.get(), false, 0);
    // The ends are the gatehouse's; the passage tiles carry roads.
    g->setTileRect({18, 5, 5, 2});
    g->setCentreTile(at(18, 5));
    std::vector<std::shared_ptr<eRoad>> roads;
    for(int x = 18; x < 23; x++) {
        for(int y = 5; y < 7; y++) {
            if(x == 20) {
                auto road = place(makeSelfRef<eRoad>(board.get(), 0), x, y);
                // The road remains the building of its tile and only points to the gatehouse above
                // it.
                road->setCoveringGatehouse(g.get());
                roads.push_back(road);
            } else {
                g->addUnderTile(at(x, y));
                at(x, y)->setBuilding(g);
            }
        }
    }
    // A road beyond the gatehouse keeps its link.
    auto outside = place(makeSelfRef<eRoad>(board.get(), 0), 23, 5);
    outside->setCoveringGatehouse(g.get());
    // Erasing goes by the gatehouse's area: the roads in column 20 lose their link, while the one
    // in column 23, the first past 18 + 5, keeps it although it names the same gatehouse.
    g->erase();
    board->clearPendingDeletes();
    for(const auto& road : roads) {
        EXPECT_FALSE(road->coveringGatehouse());
        // The roads themselves must survive and stay registered on their tiles.
        EXPECT_EQ(road->centreTile()->building(), road);
    }
    // The test still holds the gatehouse, so the kept link can be compared with it.
    EXPECT_EQ(outside->coveringGatehouse(), g.get());
    EXPECT_FALSE(at(18, 5)->building());
}
