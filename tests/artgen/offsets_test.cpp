/*
 * Feeds short sheet and table descriptions through the parser and buildTables, then compares the
 * offset rows that come out. Image numbers in the descriptions start at 1 while rows are indexed
 * from 0, so image n is row n - 1. The expected values follow from a few rules worked out by hand:
 * mirroring within direction blocks, anchors, bounds, copied runs and stepped offsets.
 * Descriptions that break a rule must end in an ArtError.
 */
#include <gtest/gtest.h>

#include "artgentestutil.h"
#include "sheets.h"

using namespace artgen;
using artgen::test::modelOf;

namespace {

// Returns a copy of the rows, since the model and tables end with the call. A table name that was
// not built fails in at() with a different exception than ArtError, so a misspelt name cannot
// satisfy the tests that expect that error.
std::vector<Point> offsetsOf(const std::string& desc, const std::string& table) {
    const Model m = modelOf(desc);
    return buildTables(m).offsets.at(table);
}

} // namespace

TEST(ArtOffsets, MirroredDirectionsReflectTheirSourceByItsWidthAt30) {
    struct Case {
        const char* name;
        const char* desc;
        const char* table;
        int firstImage;                // of the group of eight
        std::vector<Point> mirrored;   // images first + 4, 5, 6
    };
    // A mirrored row takes x = width - x of its source and keeps y. Images 5, 6 and 7 of a group
    // reflect images 3, 2 and 1: for the goddess 73 - 49 = 24, 89 - 61 = 28 and 63 - 35 = 28. The
    // foot anchor with +1 +1 gives half the width rounded down plus 1, and the height plus 1: 49 x
    // 52 becomes (25, 53). With mirror copy, x is taken over unreflected.
    const Case cases[] = {
        {"goddess: image 3 (49, 86), 73 wide, gives image 5 (24, 86)",
         "sheet goddess family god offsets g\n"
         "  dir8 1 walk\n"
         "  dsize 0 = 63x100 89x100 73x100 40x100 - - - 40x100\n"
         "  offset 1-8 = 35,82 61,84 49,86 20,90 * * * 20,91\n"
         "table g rows 9 last 0,0\n",
         "g", 1, {{24, 86}, {28, 84}, {28, 82}}},
        {"astronomer images 79-85",
         "sheet astronomer family walker first 79 offsets w\n"
         "  dir8 1 walk\n"
         "  dsize 0 = 28x50 33x50 29x50 20x50 - - - 20x50\n"
         "  offset 79-86 = 13,45 16,41 16,43 10,48 * * * 10,47\n"
         "table w rows 87 last 0,0\n"
         "  imageless 1-78\n",
         "w", 79, {{13, 43}, {17, 41}, {15, 45}}},
        {"peddler's first frame",
         "sheet peddler family walker colour vendor offsets w\n"
         "  dir8 1 walk\n"
         "  dsize 0 = 46x52 57x50 49x52 30x52 - - - 30x52\n"
         "  offset 1-8 = 22,44 31,38 24,44 15,46 * * * 14,48\n"
         "table w rows 9 last 0,0\n",
         "w", 1, {{25, 44}, {26, 38}, {24, 44}}},
        {"anchored rows mirror the same way",
         "sheet peddler family walker offsets w\n"
         "  dir8 1 walk\n"
         "  dsize 0 = 46x52 57x50 49x52 30x52 - - - 30x52\n"
         "  anchor foot +1 +1\n"
         "table w rows 8\n",
         "w", 1, {{49 - 25, 53}, {57 - 29, 51}, {46 - 24, 53}}},
        {"a copying table keeps the source's row",
         "sheet peddler family overlay offsets w\n"
         "  dir8 1 walk\n"
         "  dsize 0 = 46x52 57x50 49x52 30x52 - - - 30x52\n"
         "  offset 1-8 = 22,44 31,38 24,44 15,46 * * * 14,48\n"
         "table w rows 8 mirror copy\n",
         "w", 1, {{24, 44}, {31, 38}, {22, 44}}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = offsetsOf(c.desc, c.table);
        // Image numbers become row indices by the final - 1: for first image 79 and i = 0 this
        // reads row 82, which is image 83.
        for(int i = 0; i < 3; ++i) EXPECT_EQ(rows[static_cast<size_t>(c.firstImage + 4 + i - 1)], c.mirrored[static_cast<size_t>(i)]) << i;
    }
}

TEST(ArtOffsets, SixteenThirtyTwoAndBoatDirections) {
    // The blocks follow each other in the table: rows 0 to 15 are dir16, 16 to 31 are boat16 and
    // 32 to 63 are dir32. Each has its own width, so a mirror that used a neighbour's width would
    // show.
    const auto rows = offsetsOf("sheet walker family boat offsets w\n"
                                "  dir16 1 size 60x40 anchor const 37 52\n"
                                "  boat16 1 size 50x40 anchor const 10 5\n"
                                "  dir32 size 30x30 anchor const 4 6\n"
                                "table w rows 64\n",
                                "w");
    // dir16: position 8 mirrors 6, position 14 mirrors 0.
    EXPECT_EQ(rows[8], (Point{23, 52}));
    // Reflected in the width of 60: 60 - 37 = 23. Position 15 below is an image of its own and
    // keeps 37.
    EXPECT_EQ(rows[14], (Point{23, 52}));
    EXPECT_EQ(rows[15], (Point{37, 52}));
    // boat16: every empty position mirrors 14 - j, the even ones that no
    // loader reads too.
    EXPECT_EQ(rows[16 + 9], (Point{40, 5}));
    // Position 8 mirrors 14 - 8 = 6, and 50 - 10 = 40.
    EXPECT_EQ(rows[16 + 8], (Point{40, 5}));
    EXPECT_EQ(rows[16 + 14], (Point{40, 5}));
    // dir32: 16 to 30 mirror 14 to 0.
    EXPECT_EQ(rows[32 + 16], (Point{26, 6}));
    // The last position has no mirror and keeps x 4, while position 16 above gives 30 - 4 = 26.
    EXPECT_EQ(rows[32 + 31], (Point{4, 6}));
}

TEST(ArtOffsets, FreeRangesEqualRunsAndBounds) {
    const auto rows = offsetsOf("layout pair\n"
                                "  strip 2\n"
                                "sheet walker family walker offsets w\n"
                                "  strip 2 size 20x40 anchor foot +1 +1\n"
                                "  strip 2 size 20x40 anchor const 500 -500\n"
                                "  within x 0..100 y -10..60\n"
                                "table w rows 12 last 0,0\n"
                                "  free 5-6 layout pair size 30x10 anchor centre\n"
                                "  same 7-10 as 1-4\n"
                                "  offset 11 = -253,-18421\n",
                                "w");
    // The foot anchor on 20 x 40 gives (20 / 2 + 1, 40 + 1) = (11, 41). The constant (500, -500)
    // is pulled to the nearest bounds, (100, -10), and the copied run repeats the pulled values.
    // The centre of 30 x 10 is (15, 5). Row 11 is given outright and stays as written although it
    // lies outside the bounds.
    const std::vector<Point> expected = {{11, 41}, {11, 41}, {100, -10}, {100, -10}, {15, 5}, {15, 5},
                                         {11, 41}, {11, 41}, {100, -10}, {100, -10}, {-253, -18421}, {0, 0}};
    EXPECT_EQ(rows, expected);

    // The bounds as extremes: reached, or the build stops.
    EXPECT_NO_THROW(offsetsOf("sheet walker family walker offsets w\n"
                              "  strip 1 size 20x40 anchor const 0 -10\n"
                              "  strip 1 size 20x40 anchor const 100 60\n"
                              "  within x 0..100 y -10..60 extremes\n"
                              "table w rows 2\n",
                              "w"));
    // Every row here is (5, 5), so no bound is touched. In the case before, (0, -10) and (100, 60)
    // reach all four.
    EXPECT_THROW(offsetsOf("sheet walker family walker offsets w\n"
                           "  strip 2 size 20x40 anchor const 5 5\n"
                           "  within x 0..100 y -10..60 extremes\n"
                           "table w rows 2\n",
                           "w"),
                 ArtError);
}

// A free range sized as a sheet mirrors by that sheet's widths where the
// sheet has stored rows, by its own size beyond; one value may stand for a
// whole range with a step of 1.
TEST(ArtOffsets, AFreeRangeSizedAsASheetMirrorsByItsWidths) {
    // The range 9-24 holds two frames of eight directions, rows 8 to 15 and 16 to 23. The sheet
    // stores only one frame, with widths 31, 33 and 35 for directions 0 to 2.
    const auto rows = offsetsOf("layout two\n"
                                "  dir8 2\n"
                                "sheet walker family walker offsets w\n"
                                "  dir8 1 size 30x40 anchor const 10 20\n"
                                "  dsize 0 = 31x40 33x40 35x40\n"
                                "table w rows 25 last 0,0\n"
                                "  free 9-24 layout two size 20x20 sizes-as walker anchor const 10 20\n"
                                "  offset 19-20 every 1 = 3,4\n",
                                "w");
    // Frame 0 of the range: directions 4-6 by the sheet's widths 35, 33, 31.
    EXPECT_EQ(rows[8 + 4], (Point{25, 20}));
    // Direction 5 mirrors direction 1, which is 33 wide in the sheet: 33 - 10 = 23.
    EXPECT_EQ(rows[8 + 5], (Point{23, 20}));
    EXPECT_EQ(rows[8 + 6], (Point{21, 20}));
    // Frame 1 lies beyond the sheet: its own width 20.
    EXPECT_EQ(rows[16 + 2], (Point{3, 4}));
    EXPECT_EQ(rows[16 + 3], (Point{3, 4}));
    // Direction 4 mirrors direction 2, whose offset was set to (3, 4) by the statement: 20 - 3 =
    // 17. Mirroring therefore has to come after the given offsets are in place.
    EXPECT_EQ(rows[16 + 4], (Point{17, 4}));
    EXPECT_EQ(rows[16 + 5], (Point{10, 20}));
    // Taking sizes from a sheet that does not exist is an error, not a fallback to the given size.
    EXPECT_THROW(offsetsOf("table w rows 4\n"
                           "  free 1-4 size 20x20 sizes-as nobody anchor const 1 1\n",
                           "w"),
                 ArtError);
}

TEST(ArtOffsets, AnEqualRunMustSurviveTheMirrorRule) {
    // Rows 9-16 copy 1-8, but the copy's widths differ, so its mirrored
    // rows come out different.
    EXPECT_THROW(offsetsOf("sheet walker family walker offsets w\n"
                           "  dir8 1 size 40x40 anchor const 10 10\n"
                           "  dir8 1 size 50x40 anchor const 10 10\n"
                           "table w rows 16\n"
                           "  same 9-16 as 1-8\n",
                           "w"),
                 ArtError);
}

TEST(ArtOffsets, AnEmptyRowThatMirrorsNothingIsGivenByAStatementOrReported) {
    // The finish pattern: the third image of each group of four is not in
    // the sheet; its row is no image's and no mirror's, so (0, 0) would be
    // a value nobody chose.
    const std::string sheet = "sheet walker family overlay first 3 offsets h\n"
                              "  finish4 3 size 40x40 anchor const 30 70\n";
    // The sheet covers images 3 to 14 in three groups of four, so the gaps are images 5, 9 and 13.
    // Images 1 and 2 are declared imageless and row 15 is set by last, which leaves the gaps as
    // the only rows to complain about.
    try {
        offsetsOf(sheet + "table h rows 15 last 0,0\n  imageless 1-2\n", "h");
        ADD_FAILURE() << "no error";
    } catch(const ArtError& e) {
        EXPECT_NE(std::string(e.what()).find("images 5-5 of h have no offset"), std::string::npos) << e.what();
    }
    const auto rows = offsetsOf(sheet + "  offset 5-13 every 4 = 76,74\n"
                                        "table h rows 15 last 0,0\n"
                                        "  free 1-2 size 10x10 anchor const 1 1\n",
                                "h");
    // The step of 4 from 5 puts (76, 74) at images 5, 9 and 13, which are indices 4, 8 and 12
    // here.
    const std::vector<Point> expected = {{1, 1},   {1, 1},   {30, 70}, {30, 70}, {76, 74}, {30, 70}, {30, 70}, {30, 70},
                                         {76, 74}, {30, 70}, {30, 70}, {30, 70}, {76, 74}, {30, 70}, {0, 0}};
    EXPECT_EQ(rows, expected);
    // One value per stepped image, or one for all.
    EXPECT_EQ(offsetsOf(sheet + "  offset 5-13 every 4 = 1,2 3,4 5,6\n"
                                "table h rows 15 last 0,0\n"
                                "  imageless 1-2\n",
                        "h")[8],
              (Point{3, 4}));
}
