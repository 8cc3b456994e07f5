// The generated frame and offset tables against the rules every table
// follows and against the rows they must hold (table_rows.inc).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "textures/epackdirectory.h"
#include "textures/esheetlist.h"
#include "textures/sheetchecks.h"
#include "textures/tablerows.h"

namespace {

using eFaults = std::vector<std::string>;

void append(eFaults& to, const eFaults& more) { to.insert(to.end(), more.begin(), more.end()); }

// A sheet of 12 rows: a strip of 2 over a group of eight directions and a
// strip of 2, packed as the rule says at every height; each image 10 x 6
// at tile height 30.
struct eFixture {
    eFrameTables frames;
    // Rows count from 0: the strips are rows 0-1 and 10-11, the group rows 2-9 with one frame of
    // eight directions.
    std::vector<eSheetBlock> blocks{{eSheetBlockKind::strip, 0, 2, ""},
                                    {eSheetBlockKind::dir8, 2, 8, ""},
                                    {eSheetBlockKind::strip, 10, 2, ""}};
    std::vector<eSheetPage> pages;
    std::vector<eSpriteOffset> offsets;
    std::vector<eOffsetRun> runs;

    eFixture() {
        const int heights[4] = {15, 30, 45, 60};
        const int w[4] = {5, 10, 15, 20};
        const int h[4] = {3, 6, 9, 12};
        for(int i = 0; i < 4; ++i) {
            std::vector<eSpriteFrame> t;
            int x = 0;
            for(int r = 0; r < 12; ++r) {
                // Rows 6 to 8 are directions 4 to 6 of the group, which mirror 2 to 0 and so store
                // no image; page -1 marks them empty.
                if(r >= 6 && r <= 8) {
                    t.push_back({-1, 0, 0, 0, 0});
                } else {
                    t.push_back({0, x, 0, w[i], h[i]});
                    // Only stored images move x on, so the nine of them lie side by side without
                    // gaps. At height 60 row 11 starts at 8 * 20 = 160 and the page is 180 wide.
                    x += w[i];
                }
            }
            (i == 0 ? frames.frames15 : i == 1 ? frames.frames30 : i == 2 ? frames.frames45 : frames.frames60) = t;
            pages.push_back({heights[i], 0, x, h[i]});
        }
        // Offsets of images 1-12; the mirrored directions reflect theirs.
        for(int image = 1; image <= 12; ++image) offsets.push_back({2 * image, image});
        // Image n is at index n - 1, so this is image 7 mirroring image 5: (10, 5) becomes (10 -
        // 10, 5) = (0, 5). The 10 is the image width at height 30. Images 8 and 9 reflect 4 and 3
        // and become (2, 4) and (4, 3).
        offsets[6] = {10 - offsets[4].x, offsets[4].y};
        offsets[7] = {10 - offsets[3].x, offsets[3].y};
        offsets[8] = {10 - offsets[2].x, offsets[2].y};
        // Spare capacity counts as a fault in checkOffsetTable, and push_back may leave some.
        offsets.shrink_to_fit();
        runs.push_back({1, 12, "fixture", blocks, 0, ""});
    }
    // The entry keeps a pointer to this fixture's frames, so the fixture must outlive it. A change
    // to the frames after the call is seen through the entry.
    eSheetListEntry sheet() const {
        return {"fixture", false, true, 1, 12, blocks, "fixtureOffsets", &frames, pages, {}};
    }
    // With copy set, mirrored rows are expected to equal their source's row instead of reflecting
    // it; the offsets themselves stay the same.
    eOffsetTableEntry table(bool copy) const {
        return {"fixtureOffsets", &offsets, 12, copy, false, {0, 0}, runs, {}, {}};
    }
};

} // namespace

TEST(SheetTables, EveryDescribedSheetFollowsTheTableRulesAndItsPagesArePacked) {
    eFaults faults;
    int described = 0;
    for(const eSheetListEntry& s : sheetList) {
        if(!s.described || !s.frames) continue;
        ++described;
        append(faults, checkFrameTables(s));
        append(faults, checkDirectoryPages(s, packDirectoryList));
        // A sheet may name no offset table, but a name it does give must be in the list.
        if(!s.offsets.empty() && !findOffsetTable(offsetTableList, s.offsets)) {
            faults.push_back(std::string(s.name) + ": no offset table " + std::string(s.offsets));
        }
    }
    EXPECT_EQ(faults, eFaults{});
    // Without a lower bound, a list that came out empty would pass with no faults.
    EXPECT_GE(described, 268);
}

TEST(SheetTables, EveryOffsetTableFollowsItsMirrorRuleRunsAndLastRow) {
    eFaults faults;
    for(const eOffsetTableEntry& t : offsetTableList) append(faults, checkOffsetTable(t, sheetList));
    EXPECT_EQ(faults, eFaults{});
    // The loop above says nothing of a table that is absent, so these two are asked for by name.
    EXPECT_NE(findOffsetTable(offsetTableList, "effectImageOffsets"), nullptr);
    EXPECT_NE(findOffsetTable(offsetTableList, "overlayImageOffsets"), nullptr);
}

// Every image a loader cuts lies within its sheet's frame tables, and every
// offset row it reads within its offset table; the largest row read of the
// four largest tables.
TEST(SheetTables, EveryCutAndEveryOffsetRowReadLieInsideTheirTables) {
    // A table no sheet reads has no entry here, and looking it up below gives 0, which fails
    // against the number stated.
    std::map<std::string_view, int> largest;
    for(const eSheetListEntry& s : sheetList) {
        if(!s.frames) continue;
        for(const eSheetCut& c : loaderCuts(s)) {
            for(const int h : {15, 30, 45, 60}) {
                const int rows = static_cast<int>(s.frames->forHeight(h).size());
                // Here c.to is the last image cut, not one past it: a sheet from image 1 with 12
                // rows allows a cut up to 12, as 12 < 1 + 12.
                EXPECT_TRUE(c.from >= s.first && c.to < s.first + rows) << s.name << " cuts " << c.from << "-" << c.to << " at " << h;
            }
        }
        if(s.offsets.empty()) continue;
        const std::vector<eSpriteOffset>& table = generatedOffsets(s.offsets);
        for(const int row : offsetRowsRead(s)) {
            EXPECT_TRUE(row >= 0 && row < static_cast<int>(table.size())) << s.name << " reads row " << row << " of " << s.offsets;
            largest[s.offsets] = std::max(largest[s.offsets], row);
        }
    }
    // Exact numbers, so a loader that reads less far is noticed as well as one that reads further.
    EXPECT_EQ(largest["walkerImageOffsets"], 12430);
    EXPECT_EQ(largest["expansionImageOffsets"], 8522);
    EXPECT_EQ(largest["hippodromeImageOffsets"], 1411);
    EXPECT_EQ(largest["overlayImageOffsets"], 3049);
}

TEST(SheetTables, StatedRowsHold) {
    EXPECT_EQ(tablerows::checkFrameRows(sheetList), eFaults{});
    EXPECT_EQ(tablerows::checkOffsetRows(sheetList, offsetTableList), eFaults{});
    // Every kind of row is read.
    EXPECT_FALSE(tablerows::sheets.empty());
    // A list with no rows would let the two checks above pass without comparing anything of that
    // kind.
    EXPECT_FALSE(tablerows::frames.empty());
    EXPECT_FALSE(tablerows::offsetBounds.empty());
    EXPECT_FALSE(tablerows::differing.empty());
    EXPECT_FALSE(tablerows::placedBefore.empty());
    EXPECT_FALSE(tablerows::offsetEvery.empty());
    EXPECT_FALSE(tablerows::offsetBoundsSkip.empty());
    EXPECT_FALSE(tablerows::offsetXs.empty());
    EXPECT_FALSE(tablerows::offsetBySize.empty());
    EXPECT_FALSE(tablerows::longestRuns.empty());
}

TEST(SheetTables, TheChecksFindWhatBreaksARule) {
    const eFixture good;
    const eSheetListEntry sheet = good.sheet();
    const eSheetListEntry sheets[] = {sheet};
    // The unspoiled fixture must pass first; only then can a fault below be put down to the one
    // change made. ASSERT stops the test here if it does not.
    ASSERT_EQ(checkFrameTables(sheet), eFaults{});
    ASSERT_EQ(checkOffsetTable(good.table(false), sheets), eFaults{});

    struct eCase {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer and change
        // only the fixture they are given.
        void (*spoil)(eFixture&);
        const char* fault; // part of the first line reported
    };
    const eCase frameCases[] = {
        {"an image on a mirrored direction",
         [](eFixture& f) { f.frames.frames30[7] = {0, 90, 0, 10, 6}; }, "empty row 7 at 30"},
        {"a stored image missing", [](eFixture& f) { f.frames.frames45[3] = {-1, 0, 0, 0, 0}; }, "image missing: row 3 at 45"},
        {"a size off the rule", [](eFixture& f) { f.frames.frames45[0].width = 16; }, "size against 10x6 at 30: row 0 at 45"},
        {"two rows on one rectangle", [](eFixture& f) { f.frames.frames15[1] = f.frames.frames15[0]; }, "rows 0 and 1 at 15 overlap"},
        {"a rectangle not where packing puts it",
         [](eFixture& f) {
             // The last image moves one pixel right, to end at 161 + 20 = 181, and the page grows
             // from 180 to 181 with it. Otherwise the rectangle would also lie outside its page
             // and the packing rule would not be tested alone.
             f.frames.frames60[11].x += 1;
             f.pages[3].width += 1;
         },
         "row 11 at 60 {0, 161, 0, 20, 12} packs to {0, 160, 0}"},
        {"a page the sheet does not list", [](eFixture& f) { f.pages[1].page = 1; }, "page 0 at 30 is not one of the sheet's pages"},
        {"a rectangle beyond its page", [](eFixture& f) { f.pages[0].height = 2; }, "lies outside its page"},
    };
    for(const eCase& c : frameCases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each case keeps one spoiling from reaching the next. Only the first
        // line reported is compared, as one change may break more than one rule.
        eFixture f;
        c.spoil(f);
        const eFaults faults = checkFrameTables(f.sheet());
        ASSERT_FALSE(faults.empty());
        EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
    }

    // Offsets: a mirrored row that does not reflect its source; the same
    // table read as copying; a capacity beyond its rows.
    eFixture f;
    // Index 7 is image 8, whose reflected offset (2, 4) becomes (3, 4). No other image takes its
    // offset from this one, so exactly one fault is due.
    f.offsets[7].x += 1;
    eFaults faults = checkOffsetTable(f.table(false), sheets);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("image 8 is (3, 4), its mirror of image 4 gives (2, 4)"), std::string::npos) << faults[0];
    // The good table reflects images 7, 8 and 9, and none of the three results equals its source's
    // offset, so reading it as copying gives three faults.
    EXPECT_EQ(checkOffsetTable(good.table(true), sheets).size(), 3u);
    f = eFixture();
    // The 12 rows stay right and only the capacity grows. The fixture was made anew just before,
    // so the altered offset of image 8 adds no second fault.
    f.offsets.reserve(40);
    faults = checkOffsetTable(f.table(false), sheets);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("capacity"), std::string::npos);
}

TEST(SheetTables, DirectoryPagesOfASheetAreExactlyItsOwn) {
    const eFixture f;
    const ePackDirectoryEntry directory[] = {
        {"15/fixture_0.png", 1, 0, 10},  {"30/fixture_0.png", 2, 0, 10}, {"30/fixture_x_0.png", 2, 10, 10},
        {"45/fixture_0.png", 3, 0, 10},  {"45/fixture_1.png", 3, 10, 10}, {"60/fixture_0.png", 0, 0, 10},
    };
    const eFaults faults = checkDirectoryPages(f.sheet(), directory);
    // Pages 15, 30 and 45 number 0 are in order. The name fixture_x_0 begins like the sheet's own
    // but must not be taken for one of its pages, so it gives no line. The comparison is exact, so
    // the order of the two faults counts too.
    EXPECT_EQ(faults, (eFaults{"60/fixture_0.png: in pack 0", "45/fixture_1.png: in the directory, not a page of the sheet"}));
}
