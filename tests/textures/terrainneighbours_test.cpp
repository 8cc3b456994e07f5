/*
 * Checks how a tile's terrain is compared with that of its eight neighbours: the number of the
 * beach edge pattern, and the two functions that tell whether a tile lies within its own terrain.
 * Every test starts from a board that is beach throughout, changes a few neighbours and looks at
 * the answer, which for the edge pattern also depends on the view rotation. Neighbours missing at
 * the border count as the tile's own terrain.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/boardtestutil.h"
#include "board/eorientation.h"
#include "textures/eterrainneighbours.h"

namespace {

// A 7 x 7 board of beach; centre() is a tile with all eight neighbours.
class TerrainNeighbours : public testing::Test {
protected:
    // Touches terrain only, so it can be called again on the same board to undo what a test case
    // changed.
    void SetUp() override {
        mBoard->forEachTileInView([](eTile* t) { t->setTerrain(eTerrain::beach); });
    }
    eTile* centre() const { return mBoard->tileAtCell(3, 3); }
    // A tile on the board's edge: some neighbour missing, the bottom-left
    // one present.
    eTile* edgeTileWithBottomLeft() const {
        // The callback cannot stop the walk; once a tile is found the remaining calls return at
        // once, which keeps the first match in view order. The result is null if no tile fits.
        eTile* found = nullptr;
        mBoard->forEachTileInView([&](eTile* t) {
            if(found || !t->neighbour(eOrientation::bottomLeft)) return;
            for(int d = 0; d < 8; d++) {
                if(!t->neighbour(static_cast<eOrientation>(d))) {
                    found = t;
                    return;
                }
            }
        });
        return found;
    }

    std::shared_ptr<eGameBoard> mBoard = makeTestBoard(7, 7);
};

TEST_F(TerrainNeighbours, BeachEdgePatternByNeighboursAndRotation) {
    using D = eOrientation;
    struct Case {
        std::string name;
        eTerrain own;
        std::vector<std::pair<D, eTerrain>> around; // the rest stays beach
        int rotation;
        int expected;
    };
    const auto dry = eTerrain::dry;
    const auto water = eTerrain::water;
    // Patterns 0 to 7 run round the tile from the bottom-left edge, even numbers for edges and odd
    // ones for the corners between them. 8 to 11 are two adjacent edges, and -1 is no pattern. A
    // dry corner beside a dry edge changes nothing (bottomLeft with bottom gives 0), while two
    // lone corners give -1. Each rotation step moves an edge on by 2: bottomLeft alone gives 0, 2,
    // 4 and 6.
    const std::vector<Case> cases = {
        {"all beach", eTerrain::beach, {}, 0, -1},
        {"beach and water only", eTerrain::beach, {{D::top, water}, {D::left, water}, {D::bottomRight, water}}, 0, -1},
        {"bottom-left edge", eTerrain::beach, {{D::bottomLeft, dry}}, 0, 0},
        {"bottom-left edge with water around", eTerrain::beach, {{D::bottomLeft, dry}, {D::top, water}}, 0, 0},
        {"bottom-left edge and bottom corner", eTerrain::beach, {{D::bottomLeft, dry}, {D::bottom, eTerrain::forest}}, 0, 0},
        {"left corner only", eTerrain::beach, {{D::left, dry}}, 0, 1},
        {"left and top corners", eTerrain::beach, {{D::left, dry}, {D::top, dry}}, 0, -1},
        {"top-left edge", eTerrain::beach, {{D::topLeft, dry}}, 0, 2},
        {"top corner", eTerrain::beach, {{D::top, dry}}, 0, 3},
        {"top-right edge", eTerrain::beach, {{D::topRight, dry}, {D::right, dry}}, 0, 4},
        {"right corner", eTerrain::beach, {{D::right, dry}}, 0, 5},
        {"bottom-right edge", eTerrain::beach, {{D::bottomRight, dry}}, 0, 6},
        {"bottom corner", eTerrain::beach, {{D::bottom, dry}}, 0, 7},
        {"bottom-left and top-left edges", eTerrain::beach, {{D::bottomLeft, dry}, {D::topLeft, dry}}, 0, 8},
        {"top-right and top-left edges", eTerrain::beach, {{D::topRight, dry}, {D::topLeft, dry}, {D::top, dry}}, 0, 9},
        {"top-right and bottom-right edges", eTerrain::beach, {{D::topRight, dry}, {D::bottomRight, dry}}, 0, 10},
        {"bottom-right and bottom-left edges", eTerrain::beach, {{D::bottomRight, dry}, {D::bottomLeft, dry}}, 0, 11},
        {"opposite edges", eTerrain::beach, {{D::topLeft, dry}, {D::bottomRight, dry}}, 0, -1},
        {"direction 4 at rotation 1 is top-left", eTerrain::beach, {{D::bottomLeft, dry}}, 1, 2},
        {"direction 4 at rotation 2 is top-right", eTerrain::beach, {{D::bottomLeft, dry}}, 2, 4},
        {"direction 4 at rotation 3 is bottom-right", eTerrain::beach, {{D::bottomLeft, dry}}, 3, 6},
        {"water tile", eTerrain::water, {{D::bottomLeft, dry}}, 0, -1},
        {"dry tile", eTerrain::dry, {{D::bottomLeft, dry}}, 0, -1},
        {"beach with another bit", static_cast<eTerrain>(6), {{D::bottomLeft, dry}}, 0, -1},
    };
    for(const auto& c : cases) {
        // Neighbours made dry by the previous case would otherwise still count in this one.
        SetUp();
        eTile* const t = centre();
        t->setTerrain(c.own);
        // Used without a null check, which holds only because the centre tile has all eight
        // neighbours.
        for(const auto& [d, terrain] : c.around) t->neighbour(d)->setTerrain(terrain);
        EXPECT_EQ(t->beachEdgePattern(c.rotation), c.expected) << c.name;
    }
}

TEST_F(TerrainNeighbours, MissingNeighboursCountAsTheTilesOwnTerrain) {
    eTile* const t = edgeTileWithBottomLeft();
    ASSERT_NE(t, nullptr);
    // The gaps at the border must not add an edge of their own, neither here nor beside the real
    // edge set next.
    EXPECT_EQ(t->beachEdgePattern(0), -1);
    t->neighbour(eOrientation::bottomLeft)->setTerrain(eTerrain::dry);
    EXPECT_EQ(t->beachEdgePattern(0), 0);
}

TEST_F(TerrainNeighbours, SurroundedBySameTerrain) {
    // With no tile there is nothing that could differ, so null gives true.
    EXPECT_TRUE(isSurroundedBySameTerrain(nullptr, 0));
    EXPECT_TRUE(isInsideTerrain(nullptr, 2));

    // A corner tile: its existing neighbours match, the missing ones count
    // as its own terrain.
    eTile* const corner = mBoard->tileAtCell(0, 0);
    ASSERT_NE(corner, nullptr);
    for(int r = 0; r < 4; r++) EXPECT_TRUE(isSurroundedBySameTerrain(corner, r)) << r;

    eTile* const t = centre();
    for(int r = 0; r < 4; r++) EXPECT_TRUE(isInsideTerrain(t, r)) << r;
    // One neighbour differing in one bit (beach and water against beach).
    t->neighbour(eOrientation::top)->setTerrain(static_cast<eTerrain>(6));
    // A single differing neighbour is enough, and turning the view must not hide it.
    for(int r = 0; r < 4; r++) {
        EXPECT_FALSE(isSurroundedBySameTerrain(t, r)) << r;
        EXPECT_FALSE(isInsideTerrain(t, r)) << r;
    }
}

} // namespace
