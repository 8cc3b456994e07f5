// The generated tables of the god, hero, monster and soldier sheets against
// what their loaders and the game expect of them. The rules every table
// follows (empty rows, the size rule, packing, the mirror rule, equal runs)
// are checked for these sheets with all others (sheettables_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "textures/esheetlist.h"
#include "textures/sheetchecks.h"

namespace figurerows {

// The order matters: SheetRow::pageCount is indexed in step with it, so pageCount[2] is the count
// at height 45.
constexpr int kFigureHeights[4] = {15, 30, 45, 60};
constexpr eSheetBlockKind E = eSheetBlockKind::dir8;
constexpr eSheetBlockKind L = eSheetBlockKind::strip;

// A sheet: first image, rows, empty rows, offset table, the number of pages
// at 15, 30, 45 and 60 (pages 0 to n - 1) and the cuts of its loader.
struct SheetRow {
    std::string_view name;
    // Row r of the sheet is image first + r, so the last image is first + rows - 1.
    int first;
    int rows;
    // One number for all four heights: a row without an image must lack it at each of them.
    int emptyRows;
    std::string_view offsets;
    std::array<int, 4> pageCount;
    // Compared as a whole vector with what loaderCuts returns, so the order of the cuts counts
    // too.
    std::vector<eSheetCut> cuts;
};

// Width and height of a row at one tile height (-1: not told).
struct SizeRow {
    std::string_view sheet;
    int tileHeight;
    int row;
    int w;
    // Only the height can be left out with -1; the width is compared in every case.
    int h;
};

// The whole frame expected of a row at one height, where SizeRow tells no more than its size.
struct FrameRow {
    std::string_view sheet;
    int height;
    int row;
    eSpriteFrame frame;
};

// An offset row by image number (row = image - 1).
struct OffsetRow {
    std::string_view table;
    int image;
    int x;
    int y;
};

// An offset table: its rows and the bounds of the rows its sheets read.
struct OffsetTableRow {
    std::string_view table;
    int rows;
    // These are exact ends, not loose limits: some row read has to reach each of the four values.
    // For heroes they also bound the eight extra rows that no sheet holds.
    eOffsetBounds read;
};

#include "textures/table_rows_figures.inc"

// Ties the sheets of a group to their offset tables, so that the offset tests can walk all groups
// in one loop.
struct Family {
    const char* name;
    const std::vector<SheetRow>* sheets;
    const std::vector<OffsetTableRow>* tables;
    int mirrored; // mirrored rows over the family's sheets
};

// The names are more than labels: the row count test compares them with "heroes", "monsters" and
// "soldiers" and applies the rules for gods to any other name. A family added here would therefore
// be held to those rules until it gets a branch.
const Family kFamilies[] = {
    {"gods", &kGodSheets, &kGodTables, 2310},
    {"heroes", &kHeroSheets, &kHeroTables, 1680},
    {"monsters", &kMonsterSheets, &kMonsterTables, 3978},
    {"soldiers", &kSoldierSheets, &kSoldierTables, 2148},
};

std::vector<const SheetRow*> allSheets() {
    std::vector<const SheetRow*> out;
    for(const auto& f : kFamilies) {
        // Taking s by reference makes &s the address of the element in the family's vector, which
        // outlives this call. With a copy the pointers would dangle.
        for(const auto& s : *f.sheets) out.push_back(&s);
    }
    return out;
}

// The sheets that read a table.
std::vector<const SheetRow*> sheetsOf(std::string_view table) {
    // Several sheets can share one table, and each covers its own range of images, so callers have
    // to join the results. A table that no sheet names gives an empty list.
    std::vector<const SheetRow*> out;
    for(const SheetRow* s : allSheets()) {
        if(s->offsets == table) out.push_back(s);
    }
    return out;
}


// Stricter than the page < 0 used for counting empty rows: the page must be exactly -1 and the
// position and size all zero.
bool isEmpty(const eSpriteFrame& f) { return f.page == -1 && f.x == 0 && f.y == 0 && f.width == 0 && f.height == 0; }

// The pages a table names, ascending.
std::vector<int> pagesNamed(const eSheetListEntry& s, int h) {
    // The set drops repeats and sorts, so the result can be compared directly with a list of
    // expected pages.
    std::set<int> pages;
    for(const auto& f : s.frames->forHeight(h)) {
        if(f.page >= 0) pages.insert(f.page);
    }
    return {pages.begin(), pages.end()};
}

// The pages the packs hold for a sheet at a height, ascending.
std::vector<int> pagesListed(const eSheetListEntry& s, int h) {
    // Built in the same form as pagesNamed, but from the page list of the entry instead of its
    // frames, so the two sides can be checked against each other.
    std::set<int> pages;
    for(const auto& p : s.pages) {
        if(p.tileHeight == h) pages.insert(p.page);
    }
    return {pages.begin(), pages.end()};
}

TEST(FigureTables, SheetsHoldTheRowsTheirLoadersCut) {
    for(const SheetRow* sheet : allSheets()) {
        SCOPED_TRACE(std::string(sheet->name));
        const eSheetListEntry* e = findSheet(sheetList, sheet->name);
        // These three are ASSERTs because the lines below dereference e and e->frames. A failure
        // leaves the whole test, so the sheets after it aren't checked in that run.
        ASSERT_NE(e, nullptr);
        ASSERT_TRUE(e->described);
        ASSERT_NE(e->frames, nullptr);
        EXPECT_FALSE(e->interface);
        EXPECT_EQ(e->first, sheet->first);
        EXPECT_EQ(e->rows, sheet->rows);
        EXPECT_EQ(e->offsets, sheet->offsets);
        EXPECT_EQ(loaderCuts(*e), sheet->cuts);
        for(size_t hi = 0; hi < 4; ++hi) {
            const int h = kFigureHeights[hi];
            const auto& t = e->frames->forHeight(h);
            EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const eSpriteFrame& f) { return f.page < 0; }), sheet->emptyRows) << h;
            // Expected pages are 0 to n - 1: a count of 3 gives {0, 1, 2}. Both lists must equal
            // it, which rules out gaps, pages that no frame uses and frames on a page that isn't
            // listed.
            std::vector<int> pages(static_cast<size_t>(sheet->pageCount[hi]));
            for(size_t p = 0; p < pages.size(); ++p) pages[p] = static_cast<int>(p);
            EXPECT_EQ(pagesNamed(*e, h), pages) << h;
            EXPECT_EQ(pagesListed(*e, h), pages) << h;
        }
    }
}

TEST(FigureTables, TellingRowsAndSizes) {
    for(const auto& r : kFigureFrameRows) {
        const auto& t = describedSheet(r.sheet).frames->forHeight(r.height);
        ASSERT_LT(r.row, static_cast<int>(t.size())) << r.sheet;
        EXPECT_EQ(frameText(t[static_cast<size_t>(r.row)]), frameText(r.frame)) << r.sheet << " at " << r.height << " row " << r.row;
    }
    for(const auto& s : kFigureSizes) {
        const eSpriteFrame& f = describedSheet(s.sheet).frames->forHeight(s.tileHeight)[static_cast<size_t>(s.row)];
        EXPECT_EQ(f.width, s.w) << s.sheet << " at " << s.tileHeight << " row " << s.row;
        if(s.h >= 0) {
            EXPECT_EQ(f.height, s.h) << s.sheet << " at " << s.tileHeight << " row " << s.row;
        }
    }
    for(const auto& [sheet, h, page, row] : kFirstRowOnPage) {
        const auto& t = describedSheet(sheet).frames->forHeight(h);
        // Stays -1 until the page is met, and the loop condition then ends the search, so the
        // lowest row wins. A page that no row names leaves -1, which can't match a real row.
        int first = -1;
        for(size_t r = 0; r < t.size() && first < 0; ++r) {
            if(t[r].page == page) first = static_cast<int>(r);
        }
        EXPECT_EQ(first, row) << sheet << " at " << h << " page " << page;
    }
}

TEST(FigureTables, GodImagesOutsideEveryCut) {
    for(const auto& [sheet, image] : kGodImagesNotInSheet) {
        const eSheetListEntry& e = describedSheet(sheet);
        // Using image - 1 as the row of the frame table presumes a sheet whose first image is 1;
        // elsewhere the row is image - first.
        for(const int h : kFigureHeights) EXPECT_TRUE(isEmpty(e.frames->forHeight(h)[static_cast<size_t>(image - 1)])) << sheet << " " << h;
        // Cuts include both ends, so an image equal to from or to counts as cut.
        for(const auto& c : loaderCuts(e)) EXPECT_TRUE(image < c.from || image > c.to) << sheet;
    }
    // Stored and never cut; the square ones are square at every height.
    for(const auto& s : kGodImagesNeverCut) {
        const eSheetListEntry& e = describedSheet(s.sheet);
        const int image = s.row + 1;
        for(const auto& c : loaderCuts(e)) EXPECT_TRUE(image < c.from || image > c.to) << s.sheet;
        // The told sizes are those at height 30. At the other heights the loop below asks for no
        // more than a stored image and, where w equals h, a square one.
        const eSpriteFrame& f = e.frames->forHeight(30)[static_cast<size_t>(s.row)];
        EXPECT_EQ(f.width, s.w) << s.sheet;
        EXPECT_EQ(f.height, s.h) << s.sheet;
        for(const int h : kFigureHeights) {
            const eSpriteFrame& g = e.frames->forHeight(h)[static_cast<size_t>(s.row)];
            EXPECT_GE(g.page, 0) << s.sheet << " " << h;
            if(s.w == s.h) {
                EXPECT_EQ(g.width, g.height) << s.sheet << " " << h;
            }
        }
    }
    // Only hephaestus keeps to page 0 at 45.
    for(const auto& s : kGodSheets) EXPECT_EQ(pagesNamed(describedSheet(s.name), 45).size() == 1, s.name == "hephaestus") << s.name;
}

TEST(FigureTables, SoldiersRowZeroLargestImagesAndOnePage) {
    for(const auto& [sheet, w0, h0, wMax, hMax] : kSoldierSizes) {
        SCOPED_TRACE(std::string(sheet));
        const eSheetListEntry& e = describedSheet(sheet);
        const auto& t = e.frames->forHeight(30);
        // Besides its size this fixes the place of row 0: page 0, at x 0 and y 0.
        EXPECT_EQ(frameText(t[0]), frameText({0, 0, 0, w0, h0}));
        // The two maxima are taken apart, so the widest and the tallest image may be different
        // rows.
        int w = 0;
        int h = 0;
        for(const auto& f : t) {
            w = std::max(w, f.width);
            h = std::max(h, f.height);
        }
        EXPECT_EQ(w, wMax);
        EXPECT_EQ(h, hMax);
    }
    for(const auto& s : kSoldierSheets) {
        const eSheetListEntry& e = describedSheet(s.name);
        for(const int h : kFigureHeights) {
            const auto& t = e.frames->forHeight(h);
            // A sheet must not end on an empty row, so its row count can't be padded at the end.
            EXPECT_GE(t.back().page, 0) << s.name << " ends on an empty row at " << h;
            EXPECT_EQ(pagesNamed(e, h), std::vector<int>{0}) << s.name << " at " << h;
        }
    }
    const eSpriteFrame& archer15 = describedSheet("amazonArcher").frames->forHeight(15)[0];
    EXPECT_EQ(frameText(archer15), frameText({0, 0, 0, 20, 28}));
}

TEST(FigureTables, NoTwoTablesOfMonstersOrOfForeignSoldiersAreEqual) {
    // A fixed list, unlike the soldiers below: a new monster sheet isn't compared until its name
    // is added here.
    const std::vector<std::string_view> monsters = {"harpie", "hector", "hydra", "kraken", "maenads", "medusa",
                                                    "minotaur", "scylla", "sphinx", "talos", "satyr"};
    std::vector<std::string_view> soldiers;
    for(const auto& s : kSoldierSheets) {
        // Sheets on the Greek soldiers' table are left out, so equal frame tables among them don't
        // fail this test.
        if(s.offsets != "greekSoldierOffsets") soldiers.push_back(s.name);
    }
    // Guards the selection above: a changed offset name would otherwise quietly drop a sheet from
    // the comparison. With 23 sheets at four heights there are 92 tables and 4186 pairs.
    ASSERT_EQ(soldiers.size(), 23u);
    // The cast gives both pointers the same type, without which the braced list has no single
    // element type to deduce.
    for(const std::vector<std::string_view>* group : {&monsters, static_cast<const std::vector<std::string_view>*>(&soldiers)}) {
        std::vector<const std::vector<eSpriteFrame>*> tables;
        for(const auto name : *group) {
            // Four tables per name, in the order of kFigureHeights. The message below relies on
            // this: table 6 is name 6 / 4 = 1 at height index 6 % 4 = 2, thus hector at 45.
            for(const int h : kFigureHeights) tables.push_back(&describedSheet(name).frames->forHeight(h));
        }
        for(size_t i = 0; i < tables.size(); ++i) {
            // Starting at i + 1 takes each pair once and spares a table the comparison with
            // itself. One sheet at two heights is a pair as well.
            for(size_t j = i + 1; j < tables.size(); ++j) {
                const auto& a = *tables[i];
                const auto& b = *tables[j];
                // The sizes come first, since std::equal with three iterators would run past the
                // end of a shorter b.
                const bool equal = a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
                                       return frameText(p) == frameText(q);
                                   });
                EXPECT_FALSE(equal) << (*group)[i / 4] << " at " << kFigureHeights[i % 4] << " equals " << (*group)[j / 4] << " at " << kFigureHeights[j % 4];
            }
        }
    }
}

TEST(FigureOffsets, RowCountsAndTheRowsNoLoaderReads) {
    for(const auto& f : kFamilies) {
        for(const auto& t : *f.tables) {
            SCOPED_TRACE(std::string(t.table));
            const auto& rows = generatedOffsets(t.table);
            // An ASSERT, because back() and the indexing below need the rows to be there.
            ASSERT_EQ(static_cast<int>(rows.size()), t.rows);
            EXPECT_EQ(rows.back().x, 0);
            EXPECT_EQ(rows.back().y, 0);
            // Zeros only in the last row: no image is anchored on its corner.
            for(size_t r = 0; r + 1 < rows.size(); ++r) EXPECT_FALSE(rows[r].x == 0 && rows[r].y == 0) << "row " << r;
            int last = 0; // last image a sheet of the table holds
            // Images count from 1 and rows from 0, so last is also the index of the first row past
            // the sheets: if the last image is 100, rows[100] belongs to image 101.
            for(const SheetRow* s : sheetsOf(t.table)) last = std::max(last, s->first + s->rows - 1);
            const std::string family = f.name;
            if(family == "heroes") {
                // Nine rows more: eight in the hero's range, then (0, 0).
                ASSERT_EQ(t.rows, last + 9);
                // Covers rows last to last + 7. Row last + 8 is the (0, 0) row, already checked
                // through back().
                for(int r = last; r < last + 8; ++r) {
                    const eSpriteOffset o = rows[static_cast<size_t>(r)];
                    EXPECT_TRUE(o.x >= t.read.x0 && o.x <= t.read.x1 && o.y >= t.read.y0 && o.y <= t.read.y1) << "row " << r;
                }
            } else if(family == "monsters") {
                EXPECT_EQ(t.rows, last + 1);
            } else if(family == "soldiers") {
                // One closing row after the last image; the Greek table has 168 further rows that
                // lie beyond its sheets.
                EXPECT_EQ(t.rows, last + 1 + (t.table == "greekSoldierOffsets" ? 168 : 0));
            } else {
                EXPECT_GE(t.rows - last, 1);
                EXPECT_LE(t.rows - last, 3);
                // No zero but in the last row; no negative value but the y
                // of apollo's image 201, which no loader reads.
                for(size_t r = 0; r + 1 < rows.size(); ++r) {
                    // Sharper than the check for all families above, which lets a row pass with
                    // one of its two values at zero.
                    EXPECT_TRUE(rows[r].x != 0 && rows[r].y != 0) << "row " << r;
                    const bool apollo201 = t.table == "apolloOffsets" && r == 200;
                    // The comparison works both ways: image 201 (row 200) of apollo must have a
                    // negative value, and every other row before the last must have none.
                    EXPECT_EQ(rows[r].x < 0 || rows[r].y < 0, apollo201) << "row " << r;
                }
            }
        }
    }
    for(const auto& r : kFigureOffsetRows) {
        const auto& rows = generatedOffsets(r.table);
        ASSERT_LE(r.image, static_cast<int>(rows.size())) << r.table;
        const eSpriteOffset o = rows[static_cast<size_t>(r.image - 1)];
        EXPECT_EQ(std::make_pair(o.x, o.y), std::make_pair(r.x, r.y)) << r.table << " image " << r.image;
    }
}

TEST(FigureOffsets, EveryMirroredRowFollowsTheMirrorRule) {
    for(const auto& f : kFamilies) {
        int count = 0;
        for(const auto& t : *f.tables) {
            const eOffsetTableEntry* table = findOffsetTable(offsetTableList, t.table);
            ASSERT_NE(table, nullptr) << t.table;
            EXPECT_FALSE(table->mirrorCopy) << t.table;
            // The check returns its complaints as text, so comparing with an empty list prints
            // them when it fails.
            EXPECT_EQ(checkOffsetTable(*table, sheetList), std::vector<std::string>{});
            // The mirrored rows of the family's sheets, not of free ranges.
            for(const eMirroredRow& m : mirroredRows(*table, sheetList)) {
                // Adds one for each sheet whose range holds the image, from first up to but not
                // including first + rows. Mirrored rows outside all sheets add nothing, and the
                // sum over the family's tables must match Family::mirrored.
                for(const SheetRow* s : sheetsOf(t.table)) count += m.image >= s->first && m.image < s->first + s->rows ? 1 : 0;
            }
        }
        EXPECT_EQ(count, f.mirrored) << f.name;
    }
}

TEST(FigureOffsets, RowsReadReachBothEndsOfTheirBounds) {
    for(const auto& f : kFamilies) {
        for(const auto& t : *f.tables) {
            const auto& rows = generatedOffsets(t.table);
            eOffsetBounds b;
            for(const SheetRow* s : sheetsOf(t.table)) {
                // The numbers from offsetRowsRead index the offset table, not the sheet: r stands
                // for image r + 1.
                for(const int r : offsetRowsRead(describedSheet(s->name))) b.add(rows[static_cast<size_t>(r)]);
            }
            EXPECT_EQ(std::make_tuple(b.x0, b.x1, b.y0, b.y1), std::make_tuple(t.read.x0, t.read.x1, t.read.y0, t.read.y1)) << t.table;
        }
    }
    // Gods stand on their feet: every row read lies 41.5 pixels at most to
    // either side of the middle of its image's lower edge, and 48 above to
    // 55 below it; the set reaches each of those ends.
    int read = 0;
    // The starting values lie far outside the expected range, so the first row read replaces them
    // all.
    int dx0 = 1000, dx1 = -1000, dy0 = 1000, dy1 = -1000;
    for(const auto& s : kGodSheets) {
        const eSheetListEntry& e = describedSheet(s.name);
        const auto& rows = generatedOffsets(s.offsets);
        const auto& t30 = e.frames->forHeight(30);
        const eBlockRows blocks = expectedBlockRows(e.blocks, e.rows);
        for(const int r : offsetRowsRead(e)) {
            ++read;
            // From table row to sheet row by way of the image number: with first at 101, r = 150
            // is image 151 and so row 50 of the sheet.
            const int row = r + 1 - e.first;
            const int src = blocks.mirrorOf[static_cast<size_t>(row)];
            // A mirrored row is measured by the frame of the row it mirrors; a negative mirrorOf
            // means the row has its own.
            const eSpriteFrame& f = t30[static_cast<size_t>(src >= 0 ? src : row)];
            const eSpriteOffset o = rows[static_cast<size_t>(r)];
            // Doubling keeps the half pixel in whole numbers: x 92 on a width of 101 gives 184 -
            // 101 = 83, which is 41.5 pixels right of the middle.
            const int dx2 = 2 * o.x - f.width; // twice x - w / 2
            // Positive is below the lower edge: y 155 on a height of 100 gives 55.
            const int dy = o.y - f.height;
            EXPECT_TRUE(dx2 >= -83 && dx2 <= 83 && dy >= -48 && dy <= 55) << s.name << " image " << r + 1;
            dx0 = std::min(dx0, dx2);
            dx1 = std::max(dx1, dx2);
            dy0 = std::min(dy0, dy);
            dy1 = std::max(dy1, dy);
        }
    }
    // Pins how many rows were measured, so the limits can't hold merely because few rows were
    // read.
    EXPECT_EQ(read, 6520);
    EXPECT_EQ(std::make_tuple(dx0, dx1, dy0, dy1), std::make_tuple(-83, 83, -48, 55));
}

TEST(FigureOffsets, NegativeXOnlyWhereTold) {
    // Keyed by table name. A table without an entry is expected to have no negative x in the rows
    // its sheets read.
    std::map<std::string_view, std::vector<int>> expected(kNegativeXRows.begin(), kNegativeXRows.end());
    for(const auto& f : kFamilies) {
        for(const auto& t : *f.tables) {
            const auto& rows = generatedOffsets(t.table);
            // Sheets sharing a table may read the same row, which then counts once. The set is
            // also ascending, so the expected lists have to be in that order.
            std::set<int> negative;
            for(const SheetRow* s : sheetsOf(t.table)) {
                for(const int r : offsetRowsRead(describedSheet(s->name))) {
                    if(rows[static_cast<size_t>(r)].x < 0) negative.insert(r);
                }
            }
            // This table is held to a count and two of its rows (images 129 and 130) instead of a
            // full list; the continue skips the exact comparison.
            if(t.table == "oceanidOffsets") {
                EXPECT_EQ(negative.size(), 12u);
                EXPECT_TRUE(negative.count(128) && negative.count(129));
                continue;
            }
            const auto it = expected.find(t.table);
            const std::vector<int> want = it == expected.end() ? std::vector<int>{} : it->second;
            EXPECT_EQ(std::vector<int>(negative.begin(), negative.end()), want) << t.table;
        }
    }
}

TEST(FigureOffsets, EqualRunsHaveEqualRowsAndSizes) {
    // The range from..to includes both ends, and source is the first row of the run it must equal.
    struct Run {
        const char* sheet;
        int from; // rows
        int to;
        int source;
    };
    // The first medusa run has 136 rows and is matched with rows 272 to 407, just before it; the
    // second matches 0 to 79 with 272 to 351. The boar's 264 to 327 are matched with 200 to 263.
    const Run runs[] = {{"medusa", 408, 543, 272}, {"medusa", 0, 79, 272}, {"calydonianBoar", 264, 327, 200}};
    for(const auto& run : runs) {
        const eSheetListEntry& e = describedSheet(run.sheet);
        const auto& rows = generatedOffsets(e.offsets);
        for(int r = run.from; r <= run.to; ++r) {
            // Keeps the distance from the start of the run: row 410 of medusa is compared with 272
            // + 410 - 408 = 274.
            const int s = run.source + r - run.from;
            EXPECT_EQ(std::make_pair(rows[static_cast<size_t>(r)].x, rows[static_cast<size_t>(r)].y),
                      std::make_pair(rows[static_cast<size_t>(s)].x, rows[static_cast<size_t>(s)].y)) << run.sheet << " row " << r;
            for(const int h : kFigureHeights) {
                const auto& t = e.frames->forHeight(h);
                // Page and position are left out, as equal runs may be stored in different places.
                EXPECT_EQ(t[static_cast<size_t>(r)].width, t[static_cast<size_t>(s)].width) << run.sheet << " row " << r << " at " << h;
                EXPECT_EQ(t[static_cast<size_t>(r)].height, t[static_cast<size_t>(s)].height) << run.sheet << " row " << r << " at " << h;
            }
        }
    }
}

TEST(FigureOffsets, AtalantaDiesAndFightsOnOnePointPerDirection) {
    const eSheetListEntry& e = describedSheet("atalanta");
    const auto& rows = generatedOffsets("atalantaOffsets");
    const auto& t30 = e.frames->forHeight(30);
    // Images 161 to 328 are 21 groups of eight directions and 329 to 472 are 18 more. As (161 - 1)
    // % 8 is 0, each group starts at direction 0.
    for(int image = 161; image <= 472; ++image) {
        const int d = (image - 1) % 8;
        const bool die = image <= 328;
        // Directions 4 to 6 are mirrored, so image 165 (164 % 8 = 4) is and image 168 (direction
        // 7) isn't.
        const bool mirrored = d >= 4 && d <= 6;
        // The mirrored x is the image width of 100 less the plain x: 100 - 64 = 36 and 100 - 56 =
        // 44. The y is the same on both sides.
        const eSpriteOffset want = die ? (mirrored ? eSpriteOffset{36, 72} : eSpriteOffset{64, 72})
                                       : (mirrored ? eSpriteOffset{44, 86} : eSpriteOffset{56, 86});
        const eSpriteOffset o = rows[static_cast<size_t>(image - 1)];
        EXPECT_EQ(std::make_pair(o.x, o.y), std::make_pair(want.x, want.y)) << image;
        // Sizes are asked of the unmirrored rows alone; they confirm the width of 100 that the
        // mirrored x values rest on.
        if(!mirrored) {
            EXPECT_EQ(t30[static_cast<size_t>(image - 1)].width, 100) << image;
            EXPECT_EQ(t30[static_cast<size_t>(image - 1)].height, 100) << image;
        }
    }
}

} // namespace figurerows
