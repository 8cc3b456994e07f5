/*
 * Checks how sanctuary layouts are read from text, turned and kept. A line of tokens such as 2_s3
 * becomes a row of cells, a file of equally long rows becomes a layout, and transposing swaps rows
 * with columns and adjusts the directions. The tests follow that path from a single line, through
 * a whole file, to the set of files loaded from the program folder. The printed error text is part
 * of the expected result, so standard output is captured around reads of files.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "buildings/sanctuaries/esanctuarylayout.h"
#include "support/sanctuarytestutil.h"
#include "support/tempprogramfolder.h"

namespace {

// Gods 0 to 13 map to types 96 to 109, so god 10 gives 96 + 10 = 106.
eBuildingType sanctuaryType(int god) { return static_cast<eBuildingType>(96 + god); }

struct eCellValues {
    int column;
    int number;
    int trailing;
    int kind;
    bool flag;
};

// The row passed in is fixed at 4 and must come back in each cell, while columns count the cells
// from 0. A failed ASSERT leaves only this helper, so the calling test goes on with its next line.
void expectCells(const std::string& line, const std::vector<eCellValues>& expected) {
    eSanctuaryLayout::eRow cells;
    ASSERT_TRUE(readSanctuaryLine(line, 4, cells)) << line;
    // The loop indexes expected by the position of the cell, so a difference in size has to stop
    // here.
    ASSERT_EQ(cells.size(), expected.size()) << line;
    for(size_t i = 0; i < cells.size(); i++) {
        const eSanctuaryCell& c = cells[i];
        const eCellValues& e = expected[i];
        EXPECT_EQ(c.row, 4) << line;
        EXPECT_EQ(c.column, e.column) << line << " cell " << i;
        EXPECT_EQ(c.number, e.number) << line << " cell " << i;
        EXPECT_EQ(c.trailing, e.trailing) << line << " cell " << i;
        EXPECT_EQ(c.kind, e.kind) << line << " cell " << i;
        EXPECT_EQ(c.flag, e.flag) << line << " cell " << i;
    }
}

// Reads content as a layout file; the printed text goes to printed.
bool readLayoutText(const eTempProgramFolder& folder, const std::string& content,
                    eSanctuaryLayout& layout, std::string& printed) {
    // Written before the capture starts, so that printed holds only what read itself prints. Calls
    // with the same folder reuse one plan.txt.
    folder.write("plan.txt", content);
    testing::internal::CaptureStdout();
    const bool ok = layout.read(folder.root() + "plan.txt");
    printed = testing::internal::GetCapturedStdout();
    return ok;
}

} // namespace

TEST(eSanctuaryLayoutLine, TokensGiveCellsByTheirLettersAndDigits) {
    // The expected values are column, number before the underscore, digits after the letters, kind
    // and flag. 0_tw12 has the same kind 2 as 0_t; the w shows only as a true flag.
    expectCells("2_s3 0_t 1_y 0_tw12", {{0, 2, 3, 1, false},
                                        {1, 0, 0, 2, false},
                                        {2, 1, 0, 11, false},
                                        {3, 0, 12, 2, true}});
    // A statue of another god: orientation digit, then the god.
    expectCells("0_y013", {{0, 0, 0, 25, false}});
    // A single digit after y is an orientation alone and the kind stays 11. With more digits the
    // first is the orientation and the rest is added to 12: 5_y2004 has orientation 2 and god 004
    // = 4, so its kind is 12 + 4 = 16.
    expectCells("0_y3", {{0, 0, 3, 11, false}});
    expectCells("0_y", {{0, 0, 0, 11, false}});
    expectCells("5_y2004", {{0, 5, 2, 16, false}});
    // Letters compare as a whole.
    expectCells("0_ss 0_s 0_sss 0_m1 0_a 0_b2 0_c 0_ot 0_v 0_ort 0_q",
                {{0, 0, 0, 7, false},
                 {1, 0, 0, 1, false},
                 {2, 0, 0, 0, false},
                 {3, 0, 1, 3, false},
                 {4, 0, 0, 4, false},
                 {5, 0, 2, 5, false},
                 {6, 0, 0, 6, false},
                 {7, 0, 0, 8, false},
                 {8, 0, 0, 9, false},
                 {9, 0, 0, 10, false},
                 {10, 0, 0, 0, false}});
    // Text between matches is skipped, whatever it is; a number needs its
    // underscore and letters.
    expectCells("x12_ab;;3_m2\r", {{0, 12, 0, 0, false}, {1, 3, 2, 3, false}});
    // Only 4_t counts here: 12_ has no letters, 1__m has a second underscore and 7_Q has a
    // capital. The match may start in the middle of a word, after the a.
    expectCells("12_ 1__m 7_Q a4_t", {{0, 4, 0, 2, false}});
    expectCells("", {});
    // 5, 10 and 15 are accepted after t or tw, while the next test refuses 6, 7, 9 and 16.
    expectCells("0_t5 0_t10 0_tw15 0_t0", {{0, 0, 5, 2, false},
                                          {1, 0, 10, 2, false},
                                          {2, 0, 15, 2, true},
                                          {3, 0, 0, 2, false}});
}

TEST(eSanctuaryLayoutLine, NumbersBeyondInt32AndUndrawableTileKindsAreRefused) {
    // One bad token refuses the whole line, even after a good one, as in 0_s 0_t7. 0_y413 fails on
    // its orientation 4, and 0_y02147483640 because 2147483640 + 12 no longer fits an int32.
    for(const char* line : {"2147483648_s", "99999999999999999999_t", "0_s2147483648",
                            "0_y09999999999", "0_y02147483640", "0_t6", "0_t9", "0_tw16",
                            "0_s 0_t7", "0_m4", "0_b7", "0_y5", "0_y413", "0_y3 0_m99"}) {
        eSanctuaryLayout::eRow cells;
        EXPECT_FALSE(readSanctuaryLine(line, 0, cells)) << line;
    }
    // The largest values that still fit: the number 2147483647 itself, and god 2147483635, whose
    // kind is 2147483635 + 12 = 2147483647.
    eSanctuaryLayout::eRow cells;
    EXPECT_TRUE(readSanctuaryLine("2147483647_s 0_y02147483635", 0, cells));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].number, 2147483647);
    EXPECT_EQ(cells[1].kind, 2147483647);
}

TEST(eSanctuaryLayoutFile, LinesMustHoldEqualNonZeroCellCounts) {
    eTempProgramFolder folder;
    const std::string path = folder.root() + "plan.txt";
    struct eCase {
        const char* content;
        bool ok;
        int rows;
        int cells;
    };
    // A newline after the last row does not open another one, but an empty line in the middle or
    // at the end refuses the file. So do rows of unequal length, a file without rows and a single
    // bad token.
    const eCase cases[] = {
        {"1_s 2_t\n3_m 4_a\n", true, 2, 2},
        {"1_s 2_t\n3_m 4_a", true, 2, 2},
        {"1_s 2_t\r\n3_m 4_a\r\n", true, 2, 2},
        {"0_c 0_v 0_y\n", true, 1, 3},
        {"1_s 2_t\n\n3_m 4_a\n", false, 0, 0},
        {"1_s 2_t\n3_m 4_a\n\n", false, 0, 0},
        {"1_s 2_t\r\n3_m 4_a\r\n\r\n", false, 0, 0},
        {"1_s 2_t\n3_m\n", false, 0, 0},
        {"1_s\n3_m 4_a\n", false, 0, 0},
        {"", false, 0, 0},
        {"\n", false, 0, 0},
        {"1_s 2_t\n3_m 4_t6\n", false, 0, 0},
        {"1_s 2_t\n3_m 4_t99999999999\n", false, 0, 0},
    };
    for(const eCase& c : cases) {
        eSanctuaryLayout layout;
        std::string printed;
        EXPECT_EQ(readLayoutText(folder, c.content, layout, printed), c.ok) << c.content;
        // A refused file must leave both counts at 0, so good rows read before the bad one may not
        // stay in the layout.
        EXPECT_EQ(layout.rows(), c.rows) << c.content;
        EXPECT_EQ(layout.cellsPerRow(), c.cells) << c.content;
        EXPECT_EQ(static_cast<int>(layout.cellRows().size()), c.rows) << c.content;
        EXPECT_EQ(printed, c.ok ? "" : "Invalid sanctuary " + path + "\n") << c.content;
    }
    // A CRLF file reads like its LF twin, cell for cell.
    eSanctuaryLayout lf;
    eSanctuaryLayout crlf;
    std::string printed;
    ASSERT_TRUE(readLayoutText(folder, "1_s7 2_tw3\n3_m1 4_y012\n", lf, printed));
    ASSERT_TRUE(readLayoutText(folder, "1_s7 2_tw3\r\n3_m1 4_y012\r\n", crlf, printed));
    for(int r = 0; r < 2; r++) {
        for(int c = 0; c < 2; c++) {
            const eSanctuaryCell* const a = lf.cell(r, c);
            const eSanctuaryCell* const b = crlf.cell(r, c);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(a->row, r);
            EXPECT_EQ(a->column, c);
            EXPECT_EQ(std::tie(a->row, a->column, a->number, a->trailing, a->kind, a->flag),
                      std::tie(b->row, b->column, b->number, b->trailing, b->kind, b->flag));
        }
    }
    // 4_y012 is orientation 0 and god 12, so its kind is 12 + 12 = 24.
    EXPECT_EQ(lf.cell(1, 1)->kind, 24);

    // A missing file; a new read replaces an earlier layout.
    testing::internal::CaptureStdout();
    // lf still holds two rows at this point, so the empty result below shows that even a failed
    // read drops the earlier layout.
    EXPECT_FALSE(lf.read(folder.root() + "none.txt"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "File missing " + folder.root() + "none.txt\n");
    EXPECT_EQ(lf.rows(), 0);
    EXPECT_TRUE(lf.cellRows().empty());
}

TEST(eSanctuaryLayoutTransposing, SwapsRowsAndColumnsAndTurnsDirections) {
    eSanctuaryLayout layout(3, 5);
    // This cell has to arrive at row 2, column 0, and the one set at (2, 4) below at row 4, column
    // 2.
    eSanctuaryCell* const stairs = layout.cell(0, 2);
    ASSERT_TRUE(stairs);
    stairs->kind = 1;
    stairs->trailing = 1;
    stairs->number = 4;
    layout.cell(2, 4)->kind = 5;
    layout.cell(2, 4)->trailing = 2;
    const eSanctuaryLayout turned = transposedLayout(layout);
    EXPECT_EQ(turned.rows(), 5);
    EXPECT_EQ(turned.cellsPerRow(), 3);
    ASSERT_EQ(turned.cellRows().size(), 5u);
    for(int i = 0; i < 5; i++) {
        ASSERT_EQ(turned.cellRows()[i].size(), 3u);
        for(int j = 0; j < 3; j++) {
            EXPECT_EQ(turned.cellRows()[i][j].row, i);
            EXPECT_EQ(turned.cellRows()[i][j].column, j);
        }
    }
    // Trailing 1 of kind 1 turns into 8 - 1 = 7 while the number is kept. Trailing 2 of kind 5,
    // checked below, turns into 3.
    const eSanctuaryCell& moved = turned.cellRows()[2][0];
    EXPECT_EQ(moved.kind, 1);
    EXPECT_EQ(moved.trailing, 7);
    EXPECT_EQ(moved.number, 4);
    EXPECT_EQ(turned.cellRows()[4][2].trailing, 3);
    EXPECT_EQ(transposedLayout(eSanctuaryLayout()).rows(), 0);

    // Trailing numbers by kind: before -> after for 0 to 12.
    struct eCase {
        int kind;
        int after[13];
    };
    // Kind 1 maps 1 to 7 onto 8 - t and swaps 9 with 11. Kinds 3, 11 and 25 map 0 to 3 onto 3 - t,
    // and kind 5 swaps 0 with 1 and 2 with 3. Other values stay, and so do kinds 2, 4 and 26; 26
    // is one past the last god's 12 + 13 = 25. Each mapping undoes itself when applied twice.
    const eCase cases[] = {
        {1, {0, 7, 6, 5, 4, 3, 2, 1, 8, 11, 10, 9, 12}},
        {3, {3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {11, {3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {25, {3, 2, 1, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {5, {1, 0, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {26, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    };
    for(const eCase& c : cases) {
        for(int t = 0; t < 13; t++) {
            eSanctuaryCell cell;
            cell.kind = c.kind;
            cell.trailing = t;
            cell.row = 1;
            cell.column = 6;
            const eSanctuaryCell out = transposedCell(cell);
            EXPECT_EQ(out.trailing, c.after[t]) << "kind " << c.kind << " trailing " << t;
            EXPECT_EQ(out.row, 6);
            EXPECT_EQ(out.column, 1);
        }
    }
}

TEST(eSanctuaryLayoutLoading, ReadsTheFourteenFilesOnceFromTheProgramFolder) {
    eLayoutsKeeper keeper;
    eTempProgramFolder folder;
    const char* const names[14] = {"aphrodite", "apollo", "ares",       "artemis", "athena",
                                   "atlas",     "demeter", "dionysus",  "hades",   "hephaestus",
                                   "hera",      "hermes", "koralith", "tesk"};
    // God g's plan: g + 1 rows of two cells; Koralith's file is missing,
    // Hera's is invalid.
    for(int god = 0; god < 14; god++) {
        if(god == 12) continue;
        std::string content;
        // God 3, for example, gets four lines of 0_s1 3_t. The number in the second cell later
        // tells which file a layout came from.
        for(int r = 0; r <= god; r++) content += "0_s1 " + std::to_string(god) + "_t\n";
        // A trailing empty line is enough to have the whole file refused.
        if(god == 10) content += "\n";
        folder.write(std::string("Sanctuaries/") + names[god] + ".txt", content);
    }
    testing::internal::CaptureStdout();
    loadSanctuaryLayouts();
    const std::string printed = testing::internal::GetCapturedStdout();
    // Tesk first, Koralith last: the missing file is told after the
    // invalid one.
    const std::string dir = folder.bin() + "../Sanctuaries/";
    EXPECT_EQ(printed, "Invalid sanctuary " + dir + "hera.txt\nFile missing " + dir +
                               "koralith.txt\n");
    for(int god = 0; god < 14; god++) {
        const eSanctuaryLayout* const plain = sanctuaryLayout(sanctuaryType(god), false);
        const eSanctuaryLayout* const turned = sanctuaryLayout(sanctuaryType(god), true);
        // A god whose file failed still has a layout, one without rows, so the pointer is set for
        // all fourteen.
        ASSERT_TRUE(plain && turned);
        const bool empty = god == 10 || god == 12;
        EXPECT_EQ(plain->rows(), empty ? 0 : god + 1) << names[god];
        EXPECT_EQ(plain->cellsPerRow(), empty ? 0 : 2) << names[god];
        EXPECT_EQ(turned->rows(), empty ? 0 : 2) << names[god];
        EXPECT_EQ(turned->cellsPerRow(), empty ? 0 : god + 1) << names[god];
        if(!empty) {
            EXPECT_EQ(plain->cellRows()[0][1].number, god);
            // The 0_s1 cell stays in the corner when turned, and its trailing 1 becomes 7.
            EXPECT_EQ(turned->cellRows()[0][0].trailing, 7) << names[god];
        }
    }
    // 95 and 110 lie just outside the range 96 to 109.
    EXPECT_EQ(sanctuaryLayout(static_cast<eBuildingType>(95), false), nullptr);
    EXPECT_EQ(sanctuaryLayout(static_cast<eBuildingType>(110), true), nullptr);

    // Later calls read nothing.
    folder.write("Sanctuaries/tesk.txt", "0_s\n");
    testing::internal::CaptureStdout();
    loadSanctuaryLayouts();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Reading again would give the single row just written to tesk.txt; 14 = 13 + 1 rows are those
    // of the first load.
    EXPECT_EQ(sanctuaryLayout(sanctuaryType(13), false)->rows(), 14);
}
