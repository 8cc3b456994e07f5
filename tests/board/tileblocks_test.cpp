#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "board/erandom.h"
#include "board/etile.h"
#include "board/etileblocks.h"
#include "boardtestutil.h"
#include "buildings/ebuilding.h"

namespace {
// A building held only by the tile it stands on: it lives exactly as long
// as the tile.
std::weak_ptr<eBuilding> standOn(eGameBoard& board, eTile* tile) {
    const auto b = makeSelfRef<eBuilding>(&board, eBuildingType::road, 1, 1, -1);
    tile->setBuilding(b);
    return b;
}
}

TEST(TileBlocks, TilesLiveInBlocksAndGoOneByOneOrAllTogether) {
    const auto board = makeTestBoard(2, 2);
    eTileBlocks blocks;
    EXPECT_EQ(blocks.add(0, 0, 0, 0, board.get()), nullptr); // no block begun

    blocks.beginBlock(3);
    std::vector<eTile*> tiles;
    std::vector<std::weak_ptr<eBuilding>> held;
    for(int i = 0; i < 3; i++) {
        tiles.push_back(blocks.add(i, -i, i, 2 * i, board.get()));
        ASSERT_NE(tiles.back(), nullptr);
        held.push_back(standOn(*board, tiles.back()));
    }
    EXPECT_EQ(blocks.add(9, 9, 9, 9, board.get()), nullptr); // the block is full
    EXPECT_EQ(tiles[1] - tiles[0], 1); // one allocation
    EXPECT_EQ(tiles[2]->x(), 2);
    EXPECT_EQ(tiles[2]->y(), -2);
    EXPECT_EQ(tiles[2]->row(), 4);
    EXPECT_EQ(tiles[2]->board(), board.get());

    // One tile goes now: only what it held goes with it; a second destroy
    // of it and a tile of no block do nothing.
    blocks.destroy(tiles[1]);
    EXPECT_FALSE(held[0].expired());
    EXPECT_TRUE(held[1].expired());
    EXPECT_FALSE(held[2].expired());
    blocks.destroy(tiles[1]);
    eTile outside(0, 0, 0, 0, board.get());
    blocks.destroy(&outside);
    blocks.destroy(nullptr);
    EXPECT_EQ(blocks.blockCount(), 1u);

    // A second block; the first one's memory goes with its last tile.
    blocks.beginBlock(1);
    eTile* const lone = blocks.add(5, 5, 5, 5, board.get());
    const auto loneHeld = standOn(*board, lone);
    blocks.destroy(tiles[0]);
    blocks.destroy(tiles[2]);
    EXPECT_TRUE(held[0].expired());
    EXPECT_TRUE(held[2].expired());
    EXPECT_EQ(blocks.blockCount(), 1u);
    EXPECT_FALSE(loneHeld.expired());

    // clear() destroys the tiles still alive.
    blocks.clear();
    EXPECT_TRUE(loneHeld.expired());
    EXPECT_EQ(blocks.blockCount(), 0u);
}

TEST(TileBlocks, EditorResizesKeepTheTilesThatStayAndFreeEmptiedBlocks) {
    const auto board = makeTestBoard(6, 8);
    eTile* const kept = board->tileAtCell(1, 2);
    const auto keptHeld = standOn(*board, kept);
    board->resizeKeepingTiles(8, 10);
    board->resizeKeepingTiles(3, 4);
    EXPECT_EQ(board->tileAtCell(1, 2), kept);
    EXPECT_FALSE(keptHeld.expired());
    // Every cell holds a live tile at its own place.
    for(int c = 0; c < 3; c++) {
        for(int r = 0; r < 4; r++) {
            const eTile* const t = board->tileAtCell(c, r);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->column(), c);
            EXPECT_EQ(t->row(), r);
        }
    }
    board->resize(2, 2);
    EXPECT_TRUE(keptHeld.expired());
}

TEST(TileBlocks, FreedLargeBlocksServeTheNextGridsOfAboutTheirSize) {
    const auto board = makeTestBoard(2, 2);
    eTileBlocks::releaseSpares();
    // Blocks of 2 MB or more; smaller ones go back to the heap at once.
    const size_t large = (size_t(2) << 20) / sizeof(eTile) + 1;
    const auto firstTile = [&](eTileBlocks& blocks, size_t count) {
        blocks.beginBlock(count);
        return blocks.add(0, 0, 0, 0, board.get());
    };

    eTile* freed = nullptr;
    {
        eTileBlocks blocks;
        freed = firstTile(blocks, large);
        firstTile(blocks, 10);
    }
    EXPECT_EQ(eTileBlocks::spareCount(), 1u);
    {
        // Far larger or far smaller grids leave it alone.
        eTileBlocks larger;
        EXPECT_NE(firstTile(larger, 5 * large), freed);
        eTileBlocks smaller;
        EXPECT_NE(firstTile(smaller, large / 2), freed);
        EXPECT_EQ(eTileBlocks::spareCount(), 1u);
        eTileBlocks same;
        EXPECT_EQ(firstTile(same, large), freed);
        EXPECT_EQ(eTileBlocks::spareCount(), 0u);
    }
    // Three freed at once: two are kept.
    EXPECT_EQ(eTileBlocks::spareCount(), 2u);
    eTileBlocks::releaseSpares();
    EXPECT_EQ(eTileBlocks::spareCount(), 0u);
}

TEST(TileBlocks, AGridDrawsItsTileSeedsInTheOrderItMakesTheTiles) {
    auto board = makeTestBoard(1, 1);
    seedRandom(77);
    std::vector<int> draws;
    for(int i = 0; i < 3 * 5; i++) draws.push_back(randomInt() & 0xff);
    seedRandom(77);
    board->resize(3, 5);
    size_t i = 0;
    for(int c = 0; c < 3; c++) {
        for(int r = 0; r < 5; r++) EXPECT_EQ(board->tileAtCell(c, r)->seed(), draws[i++]) << c << "," << r;
    }
}
