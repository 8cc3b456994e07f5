#include <gtest/gtest.h>

#include <string>

#include "board/etilepatterns.h"
#include "boardtestutil.h"

namespace {
// A tile in the middle of a board with all of its neighbours.
class TilePatterns : public testing::Test {
protected:
    void SetUp() override {
        board = makeTestBoard(10, 20);
        centre = tileAtXY(board.get(), 12, 0);
    }

    // The tile and its neighbours to own; then each view position k of
    // the rotation whose bit is set in mask to other.
    void layout(eTerrain own, eTerrain other, unsigned mask, int rotation) {
        centre->setTerrain(own);
        const auto ns = centre->neighboursInView(rotation);
        for(unsigned k = 0; k < 8; k++) ns[k]->setTerrain((mask >> k) & 1u ? other : own);
    }

    std::shared_ptr<eGameBoard> board;
    eTile* centre = nullptr;
};

// Whether a row accepts a layout: cells[k] against the kind of nk, where
// kinds are the letters the row uses.
bool accepts(const char* cells, unsigned mask, char set, char unset) {
    for(unsigned k = 0; k < 8; k++) {
        const char c = cells[k];
        if(c == '.') continue;
        if(c != ((mask >> k) & 1u ? set : unset)) return false;
    }
    return true;
}

unsigned bits(std::initializer_list<int> positions) {
    unsigned m = 0;
    for(const int k : positions) m |= 1u << k;
    return m;
}
}

TEST(EdgePatternTable, EveryLayoutFitsExactlyOneRow) {
    for(unsigned mask = 0; mask < 256; mask++) {
        int fits = 0;
        int pattern = -2;
        for(const eEdgePatternRow& row : edgePatternRows) {
            if(!accepts(row.cells, mask, 'o', 's')) continue;
            fits++;
            pattern = row.pattern;
        }
        EXPECT_EQ(fits, 1) << "layout " << mask;
        EXPECT_EQ(edgePatternOf(mask), pattern) << "layout " << mask;
    }
    // Every pattern number names one row.
    for(int p = -1; p <= 45; p++) {
        EXPECT_EQ(edgePatternRows[static_cast<size_t>(p + 1)].pattern, p);
    }
}

TEST(EdgePatternTable, ShoreRowsAreDisjoint) {
    // Every layout of water, beach and other: three states per neighbour.
    int matched = 0;
    for(int code = 0; code < 6561; code++) {
        unsigned water = 0;
        unsigned beach = 0;
        int c = code;
        for(unsigned k = 0; k < 8; k++, c /= 3) {
            if(c % 3 == 0) water |= 1u << k;
            else if(c % 3 == 1) beach |= 1u << k;
        }
        int fits = 0;
        for(const eShorePatternRow& row : shorePatternRows) {
            bool ok = true;
            for(unsigned k = 0; k < 8 && ok; k++) {
                const char kind = (water >> k) & 1u ? 'w' : (beach >> k) & 1u ? 'b' : 'o';
                const char cell = row.cells[k];
                const std::string accepted = cell == 'x' ? "wb" : cell == 'y' ? "wo" : cell == 'z' ? "bo"
                                                                                                   : std::string(1, cell);
                ok = accepted.find(kind) != std::string::npos;
            }
            if(!ok) continue;
            fits++;
            EXPECT_EQ(shorePatternOf(water, beach), row.pattern) << code;
        }
        EXPECT_LE(fits, 1) << code;
        if(fits == 0) {
            EXPECT_EQ(shorePatternOf(water, beach), -1) << code;
        }
        matched += fits;
    }
    EXPECT_GT(matched, 24);
}

TEST_F(TilePatterns, LavaAndMarshEdgesInEveryRotation) {
    const struct {
        unsigned other;
        int pattern;
    } cases[] = {
        {0, -1},
        {bits({4}), 0},
        {bits({1}), 18},
        {bits({0, 2, 4, 6}), 45},
        {bits({6}), 1},
        {bits({0}), 2},
        {bits({2}), 3},
        {bits({4, 6}), 4},
        {bits({0, 4}), 8},
        {bits({1, 5}), 14},
        {bits({1, 3, 5, 7}), 28},
        {bits({4, 7}), 29},
        {bits({2, 4, 6, 7}), 10},
        // Corners do not matter next to other edges.
        {bits({0, 1, 2, 3, 4, 5, 6, 7}), 45},
    };
    for(int r = 0; r < 4; r++) {
        for(const auto& c : cases) {
            layout(eTerrain::lava, eTerrain::dry, c.other, r);
            EXPECT_EQ(centre->lavaEdgePattern(r), c.pattern) << "rotation " << r << " layout " << c.other;
            EXPECT_EQ(centre->marshEdgePattern(r), -1);
            layout(eTerrain::marsh, eTerrain::forest, c.other, r);
            EXPECT_EQ(centre->marshEdgePattern(r), c.pattern) << "rotation " << r << " layout " << c.other;
            EXPECT_EQ(centre->lavaEdgePattern(r), -1);
        }
    }
    // The same board read in the next rotation turns the pattern: n4 of
    // rotation 0 is n6 of rotation 1.
    layout(eTerrain::lava, eTerrain::dry, bits({4}), 0);
    EXPECT_EQ(centre->lavaEdgePattern(1), 1);
    // A tile of several bits is not lava.
    layout(eTerrain::lava, eTerrain::dry, bits({4}), 0);
    centre->setTerrain(static_cast<eTerrain>(32768 | 1));
    EXPECT_EQ(centre->lavaEdgePattern(0), -1);
    // A neighbour with the lava bit among others counts as lava.
    layout(eTerrain::lava, static_cast<eTerrain>(32768 | 2), bits({4}), 0);
    EXPECT_EQ(centre->lavaEdgePattern(0), -1);
}

TEST_F(TilePatterns, MissingNeighboursAreTheTilesOwnTerrain) {
    eTile* const corner = board->tileAtCell(0, 0);
    corner->setTerrain(eTerrain::lava);
    for(const auto& [d, n] : corner->neighbours()) n->setTerrain(eTerrain::lava);
    EXPECT_EQ(corner->lavaEdgePattern(0), -1);
    corner->setTerrain(eTerrain::water);
    for(const auto& [d, n] : corner->neighbours()) n->setTerrain(eTerrain::beach);
    // Beach on every side that exists, water beyond the board's edge.
    const int p = corner->waterEdgePattern(2, 0);
    EXPECT_GE(p, 0);
    unsigned other = 0;
    const auto ns = corner->neighboursInView(0);
    for(unsigned k = 0; k < 8; k++) {
        if(ns[k]) other |= 1u << k;
    }
    EXPECT_EQ(p, edgePatternOf(other));
    EXPECT_NE(other, 255u);
}

TEST_F(TilePatterns, WaterEdgesAgainstBeachAndAgainstAnyLand) {
    for(int r = 0; r < 4; r++) {
        layout(eTerrain::water, eTerrain::beach, bits({4}), r);
        EXPECT_EQ(centre->waterEdgePattern(2, r), 0);
        EXPECT_EQ(centre->waterEdgePattern(65531, r), 0);
        // One neighbour that is neither water nor beach: no beach pattern.
        centre->neighboursInView(r)[1]->setTerrain(eTerrain::dry);
        EXPECT_EQ(centre->waterEdgePattern(2, r), -1);
        EXPECT_EQ(centre->waterEdgePattern(65531, r), 30);
    }
    // Not water: -1 whatever the neighbours.
    layout(eTerrain::beach, eTerrain::water, bits({4}), 0);
    EXPECT_EQ(centre->waterEdgePattern(65531, 0), -1);
    EXPECT_EQ(centre->shoreEdgePattern(0), -1);

    // Mask 65531 answers as lava does for the same layout, in each of the
    // 256 layouts.
    for(unsigned mask = 0; mask < 256; mask++) {
        layout(eTerrain::water, eTerrain::fertile, mask, 2);
        const int water = centre->waterEdgePattern(65531, 2);
        layout(eTerrain::lava, eTerrain::fertile, mask, 2);
        EXPECT_EQ(water, centre->lavaEdgePattern(2)) << mask;
    }
}

TEST_F(TilePatterns, ShorePatterns) {
    // Beach at n4, land at n5, water or beach at n3, water elsewhere.
    for(int r = 0; r < 4; r++) {
        for(const eTerrain n3 : {eTerrain::water, eTerrain::beach}) {
            layout(eTerrain::water, eTerrain::water, 0, r);
            const auto ns = centre->neighboursInView(r);
            ns[4]->setTerrain(eTerrain::beach);
            ns[5]->setTerrain(eTerrain::dry);
            ns[3]->setTerrain(n3);
            EXPECT_EQ(centre->shoreEdgePattern(r), 0) << r;
        }
    }
    const auto ns = centre->neighboursInView(0);
    // n3 land as well: row 0 no longer applies, and no other row does.
    ns[3]->setTerrain(eTerrain::forest);
    EXPECT_EQ(centre->shoreEdgePattern(0), -1);
    // Row 22: beach, water or beach, beach, other, then water; n7 beach.
    layout(eTerrain::water, eTerrain::water, 0, 0);
    ns[0]->setTerrain(eTerrain::beach);
    ns[1]->setTerrain(eTerrain::beach);
    ns[2]->setTerrain(eTerrain::beach);
    ns[3]->setTerrain(eTerrain::marsh);
    ns[7]->setTerrain(eTerrain::beach);
    EXPECT_EQ(centre->shoreEdgePattern(0), 22);
    // A neighbour with the water bit among others counts as water, one
    // with beach and another bit as beach.
    ns[1]->setTerrain(static_cast<eTerrain>(4 | 1));
    ns[0]->setTerrain(static_cast<eTerrain>(2 | 1));
    EXPECT_EQ(centre->shoreEdgePattern(0), 22);
}
