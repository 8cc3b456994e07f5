/*
 * Checks the function that makeScrubAreaDepth builds from a selection against a slow reference,
 * ringSearchDepth, which walks growing circles around a tile. The first test compares the two on
 * every tile of a small board for several shapes, random and empty ones included. The second uses
 * a board large enough for the search to run out, and compares a few chosen tiles. Both tests pass
 * the selection as a vector to the code under test and as a set to the reference, and the two must
 * hold the same tiles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "ui/game/escrubbrushes.h"

namespace {

// The search that "Scrub area"'s depth stands for: circle by circle from
// radius 1, the first that reaches a tile off the board or outside the
// selection.
int ringSearchDepth(eGameBoard* board, const std::set<const eTile*>& selection, const eTile* tile) {
    // Radii 1 to 99 are tried. A result of 100 means that none of them got out, so it is a cap and
    // not a measured radius.
    for(int k = 1; k < 100; k++) {
        bool out = false;
        iterateCircle(k, [&](int& dx, int& dy) {
            const eTile* const t = tileAtXY(board, tile->x() + dx, tile->y() + dy);
            if(!t || !selection.count(t)) out = true;
        });
        if(out) return k;
    }
    return 100;
}

TEST(ScrubAreaDepth, EqualsTheRingSearchOnEveryShape) {
    eWorldBoard world;
    const auto board = makeSelfRef<eGameBoard>(&world);
    board->resize(40, 80);
    std::vector<eTile*> all;
    board->forEachTileInView([&](eTile* t) { all.push_back(t); });
    // The fixed seed repeats the same selections at each run. Both random shapes draw from this
    // one generator, so changing the order of the shapes changes their tiles.
    std::mt19937 random(97);
    struct eShape {
        const char* name;
        std::function<bool(const eTile*)> in;
    };
    const eShape shapes[] = {
        {"the whole board", [](const eTile*) { return true; }},
        {"half the tiles at random", [&random](const eTile*) { return random() % 2 == 0; }},
        {"nine tiles in ten at random", [&random](const eTile*) { return random() % 10 != 0; }},
        {"a square with two holes",
         [](const eTile* t) {
             const int x = t->x() - 40;
             const int y = t->y();
             const bool square = std::abs(x) <= 18 && std::abs(y) <= 18;
             // Measured from (40, 0), the holes are the single tile (3, -2) and a block of x -10
             // to -8 by y 5 to 9, 15 tiles.
             const bool hole = (x == 3 && y == -2) || (std::abs(x + 9) <= 1 && std::abs(y - 7) <= 2);
             return square && !hole;
         }},
        {"a disc and a strip",
         [](const eTile* t) {
             const int x = t->x() - 40;
             const int y = t->y();
             return x * x + y * y <= 300 || (y == 25 && x > -30);
         }},
        {"one tile", [](const eTile* t) { return t->x() == 40 && t->y() == 0; }},
        {"nothing", [](const eTile*) { return false; }},
    };
    for(const eShape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        std::vector<eTile*> selection;
        for(eTile* const t : all) {
            // Each shape is asked once per tile. A random one would answer differently the second
            // time, so the set below is copied from this vector.
            if(shape.in(t)) selection.push_back(t);
        }
        const std::set<const eTile*> set(selection.begin(), selection.end());
        const auto depth = makeScrubAreaDepth(selection);
        int deepest = 0;
        int mismatches = 0;
        // Every tile of the board, selected or not.
        for(const eTile* const t : all) {
            const int expected = ringSearchDepth(board.get(), set, t);
            deepest = std::max(deepest, set.count(t) ? expected : 0);
            // Counts every mismatch but prints the first four.
            if(depth(t) != expected && ++mismatches < 5) {
                ADD_FAILURE() << t->x() << "," << t->y() << ": " << depth(t) << " for " << expected;
            }
        }
        EXPECT_EQ(mismatches, 0);
        if(std::string(shape.name) == "the whole board") {
            // Keeps the comparison from passing on shallow depths alone.
            EXPECT_GE(deepest, 15);
        }
    }
}

TEST(ScrubAreaDepth, TheDeepestTilesOfALargeSelectionReachTheEnd) {
    // Tiles where 0 <= x - y < 400 and x + y < 600: no circle up to 99
    // around (297, 99) leaves the board; the neighbours of its middle are
    // deep too, and a tile on the edge is 1 deep.
    eWorldBoard world;
    const auto board = makeSelfRef<eGameBoard>(&world);
    board->resize(200, 600);
    std::vector<eTile*> all;
    board->forEachTileInView([&](eTile* t) { all.push_back(t); });
    const std::set<const eTile*> set(all.begin(), all.end());
    const auto depth = makeScrubAreaDepth(all);
    for(const auto& [x, y] : {std::pair{297, 99}, std::pair{298, 99}, std::pair{200, 40},
                              std::pair{0, 0}, std::pair{380, 20}}) {
        const eTile* const t = tileAtXY(board.get(), x, y);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(depth(t), ringSearchDepth(board.get(), set, t)) << x << "," << y;
    }
    // The loop proves only that both sides agree; these two lines fix the values themselves. At
    // (297, 99) x - y is 198 and x + y is 396, far from the bounds at 0, 400 and 600.
    EXPECT_EQ(depth(tileAtXY(board.get(), 297, 99)), 100);
    EXPECT_EQ(depth(tileAtXY(board.get(), 0, 0)), 1);
}

} // namespace
