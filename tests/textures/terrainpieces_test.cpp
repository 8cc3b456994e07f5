#include <gtest/gtest.h>

#include <vector>

#include "buildings/ebuilding.h"
#include "terraintestutil.h"
#include "textures/eterrainpieces.h"
#include "textures/etiletexture.h"

namespace {
class TerrainPieces : public testing::Test {
protected:
    TerrainPieces() { board = makeTerrainBoard(12, 24); }

    eTile* at(int x, int y) const { return tileAtXY(board.get(), x, y); }
    // The tiles of the n x n block whose top tile in the view is top.
    std::vector<std::vector<eTile*>> block(eTile* top, int n, int rotation) const {
        std::vector<std::vector<eTile*>> b(static_cast<size_t>(n));
        for(int i = 0; i < n; i++) {
            for(int j = 0; j < n; j++) b[static_cast<size_t>(i)].push_back(eTile::tileRelRotated(top, i, j, rotation));
        }
        return b;
    }
    void recompute(int rotation, bool elevation = false) {
        board->setRotation(rotation);
        updateTileTextures(*board, loaded.terrain(), loaded.buildings(), eLoadedTerrain::size, elevation);
    }

    eLoadedTerrain loaded;
    std::shared_ptr<eGameBoard> board;
};

void placeType(eGameBoard& board, eTile* tile, eBuildingType type) {
    auto b = makeSelfRef<eBuilding>(&board, type, 1, 1, tile->cityId());
    b->setCentreTile(tile);
    b->setTileRect({tile->x(), tile->y(), 1, 1});
    b->addUnderTile(tile);
    tile->setBuilding(b);
}
}

TEST_F(TerrainPieces, RotatedWalksFollowTheViewAxes) {
    eTile* const t = at(12, 0);
    // +dx, -dx, +dy, -dy links per rotation, as directions.
    const int links[4][4] = {{2, 6, 4, 0}, {0, 4, 2, 6}, {6, 2, 0, 4}, {4, 0, 6, 2}};
    for(int r = 0; r < 4; r++) {
        EXPECT_EQ(eTile::tileRelRotated(t, 0, 0, r), t);
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for(int s = 0; s < 4; s++) {
            EXPECT_EQ(eTile::tileRelRotated(t, steps[s][0], steps[s][1], r),
                      t->neighbour(static_cast<eOrientation>(links[r][s])))
                << r << " " << s;
        }
        // Two steps on each axis reach the corner neighbour's corner.
        eTile* const right = eTile::tileRelRotated(t, 1, -1, r);
        EXPECT_EQ(right, t->rightRotated(r));
        EXPECT_EQ(eTile::tileRelRotated(t, -1, -1, r), t->topRotated(r));
        EXPECT_EQ(eTile::tileRelRotated(t, 1, 1, r), t->bottomRotated(r));
    }
    EXPECT_EQ(eTile::tileRelRotated(t, 1, 0, 1), t->neighbour(eOrientation(0)));
    EXPECT_EQ(eTile::tileRelRotated(t, 0, 0, 4), nullptr);
    EXPECT_EQ(eTile::tileRelRotated(t, 1, 0, -1), nullptr);
    EXPECT_EQ(eTile::tileRelRotated(nullptr, 0, 0, 0), nullptr);

    // A tile at the board's edge whose x + 1 link is missing while its
    // y + 1 neighbour has one: the walk passes by y first.
    eTile* edge = nullptr;
    for(int c = 0; c < board->width() && !edge; c++) {
        for(int r = 0; r < board->height() && !edge; r++) {
            eTile* const u = board->tileAtCell(c, r);
            eTile* const below = u->neighbour(eOrientation(4));
            if(!u->neighbour(eOrientation(2)) && below && below->neighbour(eOrientation(2))) edge = u;
        }
    }
    ASSERT_NE(edge, nullptr);
    eTile* const target = edge->neighbour(eOrientation(4))->neighbour(eOrientation(2));
    EXPECT_EQ(eTile::tileRelRotated(edge, 1, 1, 0), target);
    // Without a y step there is no way round.
    EXPECT_EQ(eTile::tileRelRotated(edge, 1, 0, 0), nullptr);
    // The same walk in rotation 2 runs the other way.
    EXPECT_EQ(eTile::tileRelRotated(target, 1, 1, 2), edge);
}

TEST_F(TerrainPieces, ThreeByThreeRockBlocksInEveryRotation) {
    eTerrainTextures& terrain = loaded.terrain();
    for(int r = 0; r < 4; r++) {
        eTile* const top = at(12, 0);
        const auto b = block(top, 3, r);
        for(const auto& row : b) {
            for(eTile* t : row) t->setTerrain(eTerrain::flatStones);
        }
        top->setSeed(5);
        recompute(r);
        EXPECT_EQ(top->drawMode(), 3) << r;
        EXPECT_EQ(top->texture(), terrain.flatRockPieces3.getTexture(1)) << r;
        for(int i = 0; i < 3; i++) {
            for(int j = 0; j < 3; j++) {
                if(i == 0 && j == 0) continue;
                eTile* const t = b[static_cast<size_t>(i)][static_cast<size_t>(j)];
                EXPECT_EQ(t->drawMode(), 0) << r << i << j;
                EXPECT_EQ(t->anchorTile(), top) << r << i << j;
                EXPECT_EQ(t->anchorDX(), i);
                EXPECT_EQ(t->anchorDY(), j);
                EXPECT_EQ(t->texture(), nullptr);
            }
        }

        // One corner of another terrain: a two by two at the top, the
        // rest single.
        b[2][2]->setTerrain(eTerrain::dry);
        recompute(r);
        EXPECT_EQ(top->drawMode(), 2) << r;
        EXPECT_EQ(top->texture(), terrain.flatRockPieces2.getTexture(1)) << r;
        for(const auto& [i, j] : {std::pair{0, 1}, {1, 0}, {1, 1}}) {
            eTile* const t = b[static_cast<size_t>(i)][static_cast<size_t>(j)];
            EXPECT_EQ(t->drawMode(), 0);
            EXPECT_EQ(t->anchorTile(), top);
        }
        for(const auto& [i, j] : {std::pair{0, 2}, {1, 2}, {2, 0}, {2, 1}}) {
            eTile* const t = b[static_cast<size_t>(i)][static_cast<size_t>(j)];
            EXPECT_EQ(t->drawMode(), 1) << r << i << j;
            EXPECT_EQ(t->anchorTile(), nullptr);
            EXPECT_EQ(t->texture(), terrain.flatRockPieces1.getTexture(0));
        }

        // A tile below a higher one joins no piece, of its own top tile or
        // another's.
        b[2][2]->setTerrain(eTerrain::flatStones);
        b[1][1]->setElevationEdge(true);
        recompute(r);
        EXPECT_EQ(top->drawMode(), 1);
        EXPECT_NE(b[1][1]->drawMode(), 0);
        EXPECT_EQ(b[1][1]->anchorTile(), nullptr);
        b[1][1]->setElevationEdge(false);
        for(const auto& row : b) {
            for(eTile* t : row) t->setTerrain(eTerrain::dry);
        }
    }
}

TEST_F(TerrainPieces, APieceReachesNoTileOfAnotherTerrainOrAlreadyCovered) {
    // Two overlapping candidate blocks: copper at the top, the same
    // terrain further down: the lower tiles under the first piece are taken.
    const auto b = block(at(12, 0), 4, 0);
    for(const auto& row : b) {
        for(eTile* t : row) t->setTerrain(eTerrain::copper);
    }
    recompute(0);
    EXPECT_EQ(b[0][0]->drawMode(), 3);
    // (0, 3), (1, 3), (2, 3): their two by two reaches covered tiles or
    // tiles beyond the block.
    EXPECT_EQ(b[0][3]->drawMode(), 1);
    EXPECT_EQ(b[3][3]->drawMode(), 1);
    // Ore pieces of each kind are the kind's own.
    EXPECT_EQ(b[0][0]->texture(), loaded.terrain().copperOrePieces3.getTexture(0));
    b[0][0]->setTerrain(eTerrain::silver);
    recompute(0);
    EXPECT_EQ(b[0][0]->texture(), loaded.terrain().silverOrePieces1.getTexture(0));
}

TEST_F(TerrainPieces, ParksAreAnchoredAtTheirTopTileInTheView) {
    fillTextureCollection(loaded.buildings().park1, 4);
    fillTextureCollection(loaded.buildings().park2, 3);
    fillTextureCollection(loaded.buildings().park3, 1);
    // A two by two park at x 12-13, y 0-1.
    for(const auto& [x, y] : {std::pair{12, 0}, {13, 0}, {12, 1}, {13, 1}}) placeType(*board, at(x, y), eBuildingType::park);
    // The top tile per rotation: the one the other three lie from along
    // the view's +x and +y axes.
    const std::pair<int, int> tops[4] = {{12, 0}, {12, 1}, {13, 1}, {13, 0}};
    for(int r = 0; r < 4; r++) {
        recompute(r);
        eTile* const top = at(tops[r].first, tops[r].second);
        EXPECT_EQ(top->drawMode(), 2) << r;
        EXPECT_EQ(top->texture(), loaded.buildings().park2.getTexture(0));
        for(const auto& [x, y] : {std::pair{12, 0}, {13, 0}, {12, 1}, {13, 1}}) {
            eTile* const t = at(x, y);
            if(t == top) continue;
            EXPECT_EQ(t->drawMode(), 0) << r;
            EXPECT_EQ(t->anchorTile(), top) << r;
        }
    }
    // A lone park tile draws the one-tile piece by its seed.
    placeType(*board, at(15, 3), eBuildingType::park);
    at(15, 3)->setSeed(7);
    recompute(0);
    EXPECT_EQ(at(15, 3)->drawMode(), 1);
    EXPECT_EQ(at(15, 3)->texture(), loaded.buildings().park1.getTexture(3));
}

TEST_F(TerrainPieces, FindPieceAnchorTakesTheFirstCandidateWideEnough) {
    eTile* const t = at(14, 2);
    int i = -1;
    int j = -1;
    EXPECT_EQ(findPieceAnchor(t, 0, i, j), nullptr);
    // Span 2 two steps away along x does not reach; span 3 does.
    eTile* const far = eTile::tileRelRotated(t, -2, 0, 0);
    far->setDrawMode(2);
    EXPECT_EQ(findPieceAnchor(t, 0, i, j), nullptr);
    far->setDrawMode(3);
    EXPECT_EQ(findPieceAnchor(t, 0, i, j), far);
    EXPECT_EQ(i, 2);
    EXPECT_EQ(j, 0);
    // A nearer candidate is tried first: (0, -1) before (-2, 0).
    eTile* const near = eTile::tileRelRotated(t, 0, -1, 0);
    near->setDrawMode(2);
    EXPECT_EQ(findPieceAnchor(t, 0, i, j), near);
    EXPECT_EQ(i, 0);
    EXPECT_EQ(j, 1);
    // A single tile anchors nothing.
    near->setDrawMode(1);
    far->setDrawMode(1);
    EXPECT_EQ(findPieceAnchor(t, 0, i, j), nullptr);
}
