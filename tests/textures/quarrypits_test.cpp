/*
 * Checks which pit image a mined marble tile gets from the eight tiles around it. In the masks
 * used here, bit k set means that neighbour k in view order is open; the table turns mask and seed
 * into an image number, while mined level and marble kind choose the collection. The table is
 * tested by itself over all masks, then layouts on a small board test depth, rotation, the
 * open-side flags and the board's edge.
 */
#include <gtest/gtest.h>

#include "terraintestutil.h"
#include "textures/equarrypits.h"

namespace {
class QuarryPits : public testing::Test {
protected:
    QuarryPits() {
        board = makeTerrainBoard(10, 20);
        centre = tileAtXY(board.get(), 12, 0);
    }

    // The tile and its eight neighbours marble at the mined level; then
    // the view positions of open in the rotation shallower.
    void layout(unsigned open, int rotation, int mined = 1, eTerrain terrain = eTerrain::marble) {
        centre->setTerrain(terrain);
        centre->setMinedLevel(mined);
        const auto ns = centre->neighboursInView(rotation);
        for(unsigned k = 0; k < 8; k++) {
            ns[k]->setTerrain(terrain);
            // Open means one level less than the centre: with mined 1, a mask of 0x01 sets ns[0]
            // to 0 and the other seven to 1. With mined -1 an open neighbour goes to -2.
            ns[k]->setMinedLevel((open >> k) & 1u ? mined - 1 : mined);
        }
    }
    std::shared_ptr<eTexture> pit(int rotation, bool black = false) {
        return quarryTexture(centre, loaded.terrain(), rotation, black);
    }

    eLoadedTerrain loaded;
    std::shared_ptr<eGameBoard> board;
    eTile* centre = nullptr;
};

// A cell 'o' demands an open neighbour, '.' takes either, and any other character demands a closed
// one. With 'o' at k = 0, the mask 0x01 passes that cell and 0x00 fails it.
bool rowAccepts(const eQuarryPitRow& row, unsigned open) {
    for(unsigned k = 0; k < 8; k++) {
        const char c = row.cells[k];
        if(c != '.' && (c == 'o') != (((open >> k) & 1u) != 0)) return false;
    }
    return true;
}
}

TEST(QuarryPitTable, EveryLayoutFitsExactlyOneRow) {
    for(unsigned open = 0; open < 256; open++) {
        int fits = 0;
        for(const eQuarryPitRow& row : quarryPitRows) {
            if(!rowAccepts(row, open)) continue;
            fits++;
            // Seed 0 yields the row's first image, so row.image can be compared directly. Other
            // seeds may pick a variant: 0x01 with seed 5 gives 7 + 5 % 3 = 9.
            EXPECT_EQ(quarryPitImage(open, 0), row.image) << open;
        }
        // One fit for each of the 256 masks leaves no gap and no overlap, so the order of the rows
        // cannot change the result.
        EXPECT_EQ(fits, 1) << open;
    }
    const struct {
        unsigned open;
        int seed;
        int image;
    } cases[] = {
        {0x00, 0, 0},   {0x00, 11, 5},  {0x01, 0, 7},   {0x01, 5, 9},   {0x55, 3, 37},
        {0xAA, 0, 22},  {0x80, 0, 36},  {0x41, 0, 6},   {0x04, 4, 12},  {0x10, 2, 17},
        {0x40, 7, 20},  {0x15, 0, 59},  {0x54, 0, 50},  {0x51, 0, 51},  {0x05, 0, 10},  {0xFF, 9, 37},
    };
    for(const auto& c : cases) EXPECT_EQ(quarryPitImage(c.open, c.seed), c.image) << c.open << " " << c.seed;
}

TEST_F(QuarryPits, UnminedGroundAndPitsByDepth) {
    eTerrainTextures& t = loaded.terrain();
    layout(0, 0, 0);
    // 30 divides by both 6 and 3, so the seeded choices in the loop below come out at their first
    // image, 0 and 7.
    centre->setSeed(30);
    EXPECT_EQ(pit(0), t.marbleQuarry.getTexture(4));
    t.loadBlackMarbleTerrain();
    layout(0, 0, 0, eTerrain::blackMarble);
    EXPECT_EQ(pit(0, true), t.blackMarbleQuarry.getTexture(4));

    const struct {
        int mined;
        eTextureCollection eTerrainTextures::*pit;
        eTextureCollection eTerrainTextures::*blackPit;
    } depths[] = {
        {1, &eTerrainTextures::marblePit1, &eTerrainTextures::blackMarblePit1},
        {-1, &eTerrainTextures::marblePit1, &eTerrainTextures::blackMarblePit1},
        {2, &eTerrainTextures::marblePit2, &eTerrainTextures::blackMarblePit2},
        {5, &eTerrainTextures::marblePit2, &eTerrainTextures::blackMarblePit2},
    };
    for(const auto& d : depths) {
        // Closed all round: seed % 6; n0 open alone: 7 + seed % 3; the
        // four edges open: 37.
        layout(0, 0, d.mined);
        EXPECT_EQ(pit(0), (t.*d.pit).getTexture(30 % 6)) << d.mined;
        layout(0x01, 0, d.mined);
        EXPECT_EQ(pit(0), (t.*d.pit).getTexture(7)) << d.mined;
        layout(0x55, 0, d.mined);
        EXPECT_EQ(pit(0), (t.*d.pit).getTexture(37)) << d.mined;
        layout(0x55, 0, d.mined, eTerrain::blackMarble);
        EXPECT_EQ(pit(0, true), (t.*d.blackPit).getTexture(37)) << d.mined;
    }
}

TEST_F(QuarryPits, OpenNeighboursInTheViewOrder) {
    eTerrainTextures& t = loaded.terrain();
    centre->setSeed(4);
    for(int r = 0; r < 4; r++) {
        // The same layout in view terms gives the same image in every
        // rotation.
        layout(0x01, r);
        EXPECT_EQ(pit(r), t.marblePit1.getTexture(7 + 4 % 3)) << r;
        layout(0x28, r);
        EXPECT_EQ(pit(r), t.marblePit1.getTexture(28)) << r;
    }
    // What opens a neighbour: a deeper one of the same terrain is closed,
    // a shallower one or one of another terrain is open.
    layout(0, 0, 1);
    const auto ns = centre->neighboursInView(0);
    ns[7]->setMinedLevel(3);
    EXPECT_EQ(pit(0), t.marblePit1.getTexture(4 % 6));
    // The tile is still at level 3, so only its terrain can open it now. The step after puts the
    // terrain back and lowers the level to 0, which then opens it alone.
    ns[7]->setTerrain(eTerrain::blackMarble);
    EXPECT_EQ(pit(0), t.marblePit1.getTexture(36));
    ns[7]->setTerrain(eTerrain::marble);
    ns[7]->setMinedLevel(0);
    EXPECT_EQ(pit(0), t.marblePit1.getTexture(36));

    // quarryOpenSides: edges top-left, top-right, bottom-right, bottom-
    // left, then corners top, right, bottom, left.
    const int viewOf[8] = {6, 0, 2, 4, 7, 1, 3, 5};
    // Entry i is the view bit behind flag i: the top-right edge is flag 1 and bit 0. Each pass
    // opens one neighbour and expects its flag alone, with the same rotation, 1, in the layout and
    // in the query.
    for(int i = 0; i < 8; i++) {
        layout(1u << viewOf[i], 1);
        bool f[8];
        EXPECT_TRUE(centre->quarryOpenSides(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], 1));
        for(int k = 0; k < 8; k++) EXPECT_EQ(f[k], k == i) << i << " " << k;
    }
    layout(0, 1);
    bool f[8];
    EXPECT_FALSE(centre->quarryOpenSides(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], 1));
}

TEST_F(QuarryPits, TheBoardsEdgeIsOpen) {
    eTile* const corner = board->tileAtCell(0, 0);
    corner->setTerrain(eTerrain::marble);
    corner->setMinedLevel(1);
    // The tiles that do exist are made equal to the corner, so only the missing ones can count as
    // open.
    for(const auto& [d, n] : corner->neighbours()) {
        n->setTerrain(eTerrain::marble);
        n->setMinedLevel(1);
    }
    bool f[8];
    EXPECT_TRUE(corner->quarryOpenSides(f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], 0));
    EXPECT_TRUE(corner->hasLowerOrOtherNeighbour());
    // The top corner of the grid lacks its top-left and top neighbours.
    EXPECT_TRUE(f[0]);
    EXPECT_TRUE(f[4]);
}

TEST_F(QuarryPits, LowerOrOtherNeighbourComparesMinedLevels) {
    layout(0, 0, 1);
    EXPECT_FALSE(centre->hasLowerOrOtherNeighbour());
    // Altitude plays no part.
    centre->setAltitude(4);
    EXPECT_FALSE(centre->hasLowerOrOtherNeighbour());
    for(int d = 0; d < 8; d++) {
        eTile* const n = centre->neighbour(static_cast<eOrientation>(d));
        n->setMinedLevel(0);
        EXPECT_TRUE(centre->hasLowerOrOtherNeighbour()) << d;
        n->setMinedLevel(2);
        EXPECT_FALSE(centre->hasLowerOrOtherNeighbour()) << d;
        n->setTerrain(eTerrain::dry);
        EXPECT_TRUE(centre->hasLowerOrOtherNeighbour()) << d;
        // The level stays at 2, which counts as closed, so this neighbour has no effect on the
        // directions that follow.
        n->setTerrain(eTerrain::marble);
    }
}
