// The generated tables of the walker, animal, cart, boat and racing horse
// sheets and of the walker and expansion image collections' offset tables,
// against what their loaders and the game expect. The rules every table
// follows (empty rows, size rule, packing, mirror rule) are checked for
// these sheets with all others (sheettables_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "textures/esheetlist.h"
#include "textures/sheetchecks.h"

namespace {

// The heights at which the frame tables are looked up. The order matters: lineLength in the
// chariot test and the totals in SheetTotals pair their four entries with these by index. The
// mirror checks on offsets use the table at 30 alone.
constexpr int kWalkerTableHeights[4] = {15, 30, 45, 60};

// Empty means page -1 and a zero rectangle together. A row with page -1 but a leftover x or width
// is not empty here, so it would upset the empty counts even though the page loops skip it by its
// page.
bool isEmpty(const eSpriteFrame& f) { return f.page == -1 && f.x == 0 && f.y == 0 && f.width == 0 && f.height == 0; }

// A sheet: first image, rows, empty rows, offset table, and whether it
// takes pages 0 and 1 at 60 (else page 0 at every height).
struct SheetRow {
    std::string_view name;
    // Images are numbered from 1 within the sheet's offset table. Row r of the sheet is image
    // first + r, whose offset stands at index first + r - 1.
    int first;
    // Stored and empty rows together, so the sheet's last image is first + rows - 1: the peddler
    // covers 1 to 104 and the actor follows at 105.
    int rows;
    // Mostly the mirrored directions: a group of eight leaves positions 4 to 6 empty. The chariot
    // has 40 rows in five groups, so 5 * 3 = 15, and the blackMarbleTrailer 24 rows in three
    // groups, so 9.
    int emptyRows;
    std::string_view offsets;
    // Defaults to false so that rows of the list may leave it out; the three big boats and the
    // trireme's overlay set it.
    bool twoPagesAt60 = false;
};

// These two names serve both as the key handed to generatedOffsets and as the text compared with
// an entry's offsets field, so they must match the table names exactly.
constexpr std::string_view W = "walkerImageOffsets";
constexpr std::string_view X = "expansionImageOffsets";

// Besides driving the first test, this list tells sheetRuns which image ranges belong to a sheet,
// so a change here also moves the unsheeted and others counts in BoundsAndTheNegativeRows. First
// images need not be unique: the astronomer and the curator both start at 79 of the expansion
// table.
const std::vector<SheetRow> kSheets = {
    // Walking and dying only.
    {"peddler", 1, 104, 36, W}, {"actor", 105, 104, 36, W}, {"settlers1", 505, 104, 36, W}, {"horseVendor", 1129, 104, 36, W},
    {"porter", 1233, 104, 36, W}, {"oxHandler", 1337, 104, 36, W}, {"settlers2", 1793, 104, 36, W},
    {"fleeceVendor", 1897, 104, 36, W}, {"armsVendor", 2105, 104, 36, W}, {"foodVendor", 2887, 104, 36, W},
    {"taxCollector", 4625, 104, 36, W}, {"transporter", 4729, 104, 36, W}, {"oilVendor", 5297, 104, 36, W},
    {"wineVendor", 5401, 104, 36, W}, {"trader", 5929, 104, 36, W}, {"waterDistributor", 6737, 104, 36, W},
    {"healer", 7473, 104, 36, W}, {"gymnast", 10588, 104, 36, W}, {"competitor", 10692, 104, 36, W},
    {"philosopher", 12128, 104, 36, W},
    // Workers.
    {"fireFighter", 609, 520, 192, W}, {"watchman", 2209, 168, 60, W}, {"goatherd", 2377, 218, 72, W},
    {"shepherd", 3415, 222, 72, W}, {"bronzeMiner", 2595, 292, 102, W}, {"silverMiner", 3741, 292, 102, W},
    {"marbleMiner", 11044, 184, 66, W}, {"lumberjack", 4329, 296, 108, W}, {"hunter", 11820, 308, 108, W},
    {"artisan", 1545, 248, 90, W}, {"grower", 5505, 424, 156, W}, {"urchinGatherer", 9508, 616, 228, W},
    // Animals.
    {"ox", 209, 296, 108, W}, {"donkey", 529, 104, 36, "overlayImageOffsets"}, {"horse", 5001, 296, 108, W},
    {"fleecedSheep", 3183, 232, 84, W}, {"nudeSheep", 7873, 232, 84, W}, {"boar", 10124, 296, 108, W},
    {"goat", 11228, 296, 108, W}, {"wolf", 11524, 296, 108, W},
    // Carts, boats, soldiers, banners.
    {"cart", 8428, 304, 114, W}, {"trailer", 2991, 64, 24, W}, {"fishingBoat", 10796, 240, 94, W},
    {"tradeBoat", 10420, 168, 77, W, true}, {"archer", 4033, 296, 108, W}, {"rockThrower", 6841, 264, 96, W},
    {"hoplite", 7105, 168, 60, W}, {"horseman", 7273, 200, 72, W}, {"banners", 1, 206, 0, ""},
    {"koralithBannerTops", 44, 3, 0, ""},
    // The expansion's walkers.
    {"deerHunter", 183, 348, 117, X}, {"deer", 531, 424, 156, X}, {"orangeTender", 1211, 296, 108, X},
    {"orangesCart", 1091, 24, 9, X}, {"orichalcCart", 1115, 16, 6, X}, {"blackMarbleTrailer", 1019, 24, 9, X},
    // Citizens and scholars.
    {"disgruntled", 6033, 168, 60, W}, {"sick", 12232, 200, 72, W}, {"homeless", 1441, 104, 36, W},
    {"eliteCitizen", 6201, 200, 72, W}, {"scholar", 2082, 104, 36, X}, {"astronomer", 79, 104, 36, X},
    {"inventor", 3442, 104, 36, X}, {"curator", 79, 104, 36, X}, {"butcher", 2186, 104, 36, X},
    {"chariotVendorCharacter", 7876, 104, 36, X}, {"orichalcMiner", 1507, 308, 108, X},
    // Expansion army and animals.
    {"hopliteKoralith", 3742, 168, 60, X}, {"chariotKoralith", 3910, 264, 99, X}, {"archerKoralith", 4174, 224, 81, X},
    {"koralithTowerArcher", 4398, 320, 117, X}, {"elephant", 5078, 104, 36, X}, {"chariot", 7756, 40, 15, X},
    {"cattle1", 2290, 200, 72, X}, {"cattle2", 2490, 200, 72, X}, {"cattle3", 2690, 200, 72, X}, {"bull", 2890, 552, 204, X},
    // Boats.
    {"trireme", 6569, 168, 72, W, true}, {"enemyBoat", 4833, 168, 72, W, true}, {"triremeOverlay", 8300, 224, 84, X, true},
    // Racing horses.
    {"hippodromeHorse1", 5558, 321, 130, X}, {"hippodromeHorse2", 5879, 377, 151, X}, {"hippodromeHorse3", 6256, 321, 130, X},
    {"hippodromeHorse4", 6577, 377, 151, X},
};

TEST(WalkerTables, EverySheetHasItsRowsEmptyRowsAndPages) {
    // Pins the length of the list, so that a sheet dropped from it by accident does not simply go
    // unchecked.
    ASSERT_EQ(kSheets.size(), 84u);
    for(const SheetRow& s : kSheets) {
        const eSheetListEntry& e = describedSheet(s.name);
        EXPECT_EQ(e.first, s.first) << s.name;
        EXPECT_EQ(e.offsets, s.offsets) << s.name;
        for(const int h : kWalkerTableHeights) {
            const auto& t = e.frames->forHeight(h);
            // A wrong row count ends the whole test, since the empty count and pages of such a
            // table would mean little. Sheets later in the list are then not reached.
            ASSERT_EQ(static_cast<int>(t.size()), s.rows) << s.name << " at " << h;
            const int empty = static_cast<int>(std::count_if(t.begin(), t.end(), isEmpty));
            EXPECT_EQ(empty, s.emptyRows) << s.name << " at " << h;
            // Collects the pages in use and compares the whole set, so a page left unused fails
            // just as an extra one does. Empty rows carry page -1 and are kept out. The trade boat
            // must give {0, 1} at 60 but {0} at 45.
            std::set<int> pages;
            for(const auto& f : t) {
                if(f.page >= 0) pages.insert(f.page);
            }
            const std::set<int> want = s.twoPagesAt60 && h == 60 ? std::set<int>{0, 1} : std::set<int>{0};
            EXPECT_EQ(pages, want) << s.name << " at " << h;
        }
    }
}

struct FrameRow {
    std::string_view sheet;
    int height;
    // Counted from 0 within the sheet, unlike the image numbers of the offset tables: row 0 of the
    // deerHunter is image 183.
    int row;
    // In the order page, x, y, width, height. The trireme at 30 shows the packing: row 0 is 103
    // wide at x 0, so row 1 starts at x 103.
    eSpriteFrame frame;
};

constexpr eSpriteFrame kEmpty{-1, 0, 0, 0, 0};

// Sizes are pinned per height because one height does not give another by plain scaling: the
// trireme's row 0 is 52 wide at 15 but 103 at 30. The two trade boat rows at 60 show that pages do
// not follow row order, as row 90 lies on page 1 and row 91 on page 0.
const std::vector<FrameRow> kFrameRows = {
    {"peddler", 15, 0, {0, 0, 0, 23, 26}}, {"peddler", 30, 0, {0, 0, 0, 46, 52}}, {"peddler", 45, 0, {0, 0, 0, 69, 78}},
    {"peddler", 60, 0, {0, 0, 0, 92, 104}}, {"peddler", 15, 4, kEmpty}, {"peddler", 60, 4, kEmpty},
    {"tradeBoat", 15, 0, {0, 0, 0, 56, 68}}, {"tradeBoat", 15, 8, kEmpty}, {"tradeBoat", 15, 14, kEmpty},
    {"tradeBoat", 60, 90, {1, 0, 0, 244, 202}}, {"tradeBoat", 60, 91, {0, 0, 1756, 186, 216}},
    {"banners", 15, 0, {0, 0, 0, 16, 26}}, {"koralithBannerTops", 15, 0, {0, 0, 0, 17, 12}},
    {"koralithBannerTops", 60, 0, {0, 0, 0, 68, 46}}, {"deerHunter", 15, 0, {0, 0, 0, 12, 22}},
    {"deerHunter", 60, 0, {0, 0, 0, 48, 88}}, {"blackMarbleTrailer", 15, 0, {0, 0, 0, 32, 27}},
    {"blackMarbleTrailer", 60, 0, {0, 0, 0, 126, 108}}, {"orichalcCart", 15, 0, {0, 0, 0, 18, 16}},
    {"trireme", 15, 0, {0, 0, 0, 52, 81}}, {"trireme", 30, 0, {0, 0, 0, 103, 162}}, {"trireme", 45, 0, {0, 0, 0, 155, 243}},
    {"trireme", 60, 0, {0, 0, 0, 206, 324}}, {"trireme", 30, 1, {0, 103, 0, 171, 157}},
    {"enemyBoat", 30, 1, {0, 110, 0, 155, 141}}, {"triremeOverlay", 30, 1, {0, 106, 0, 137, 76}},
    {"hippodromeHorse1", 15, 0, {0, 0, 0, 31, 34}}, {"hippodromeHorse2", 15, 0, {0, 0, 0, 30, 36}},
    {"hippodromeHorse3", 15, 0, {0, 0, 0, 31, 32}}, {"hippodromeHorse4", 15, 0, {0, 0, 0, 31, 35}},
    {"homeless", 15, 0, {0, 0, 0, 12, 20}}, {"homeless", 45, 0, {0, 0, 0, 36, 60}}, {"homeless", 60, 0, {0, 0, 0, 48, 80}},
    {"elephant", 15, 0, {0, 0, 0, 40, 42}}, {"elephant", 45, 0, {0, 0, 0, 120, 125}}, {"elephant", 60, 0, {0, 0, 0, 160, 166}},
};

// Row 0 at 30 of the citizen, army, boat and horse sheets, and the largest
// width and height of any of their rows at 30 (not told of the horses: -1).
struct Row0 {
    std::string_view sheet;
    int w;
    int h;
    int largestW = -1;
    int largestH = -1;
};
// The curator's largest width of 30 against the astronomer's 40 shows that their images differ
// although both sheets start at image 79. ExpansionBoundsAndTheCurator depends on that difference.
const std::vector<Row0> kRow0At30 = {
    {"disgruntled", 20, 35, 33, 48}, {"sick", 23, 35, 40, 41}, {"homeless", 24, 40, 47, 45}, {"eliteCitizen", 25, 32, 39, 41},
    {"scholar", 21, 36, 50, 44}, {"astronomer", 28, 39, 40, 44}, {"inventor", 20, 43, 41, 46}, {"curator", 27, 37, 30, 40},
    {"butcher", 21, 39, 33, 43}, {"chariotVendorCharacter", 27, 35, 32, 45}, {"orichalcMiner", 26, 38, 38, 49},
    {"hopliteKoralith", 49, 54, 66, 68}, {"chariotKoralith", 81, 69, 111, 85}, {"archerKoralith", 46, 56, 58, 71},
    {"koralithTowerArcher", 47, 56, 58, 68}, {"elephant", 80, 83, 95, 92}, {"chariot", 48, 35, 48, 36},
    {"cattle1", 18, 21, 25, 24}, {"cattle2", 26, 26, 37, 33}, {"cattle3", 31, 34, 47, 41}, {"bull", 44, 37, 65, 50},
    {"trireme", 103, 162, 200, 172}, {"enemyBoat", 110, 132, 196, 146}, {"triremeOverlay", 106, 107, 164, 147},
    {"hippodromeHorse1", 61, 67}, {"hippodromeHorse2", 59, 72}, {"hippodromeHorse3", 61, 64}, {"hippodromeHorse4", 61, 69},
};

TEST(WalkerTables, TellingRows) {
    for(const FrameRow& r : kFrameRows) {
        const auto& t = describedSheet(r.sheet).frames->forHeight(r.height);
        // Must come before the lookup below, because indexing past the end of the table is not
        // checked.
        ASSERT_LT(r.row, static_cast<int>(t.size())) << r.sheet;
        EXPECT_EQ(frameText(t[static_cast<size_t>(r.row)]), frameText(r.frame)) << r.sheet << " at " << r.height << " row " << r.row;
    }
    for(const Row0& r : kRow0At30) {
        const auto& t = describedSheet(r.sheet).frames->forHeight(30);
        EXPECT_EQ(frameText(t[0]), frameText({0, 0, 0, r.w, r.h})) << r.sheet;
        // The racing horses carry no largest sizes, so for them the check ends with row 0.
        if(r.largestW < 0) continue;
        int w = 0;
        int h = 0;
        // Empty rows can stay in the loop: their width and height of 0 never raise a maximum.
        for(const auto& f : t) {
            w = std::max(w, f.width);
            h = std::max(h, f.height);
        }
        EXPECT_EQ(w, r.largestW) << r.sheet << ": largest width at 30";
        EXPECT_EQ(h, r.largestH) << r.sheet << ": largest height at 30";
    }
    // The first row on page 1 of the trade boat at 60 is row 90.
    const auto& trade = describedSheet("tradeBoat").frames->forHeight(60);
    // Asks for "not page 1" rather than page 0, because the empty rows among these have page -1.
    // That row 90 itself lies on page 1 is checked through kFrameRows, and the two together make
    // it the first.
    for(int r = 0; r < 90; ++r) EXPECT_NE(trade[static_cast<size_t>(r)].page, 1) << "tradeBoat row " << r;
    // The curator: no image wider than 30 at 30.
    for(const auto& f : describedSheet("curator").frames->forHeight(30)) EXPECT_LE(f.width, 30);
}

TEST(WalkerTables, NeverReadAndEmptyRowsKeepTheirPlaces) {
    struct Range {
        std::string_view sheet;
        // Rows counted from 0 within the sheet, both ends included.
        int from, to;
        // False is a strict demand: no row of the range may be empty, not even at positions 4 to 6
        // of an eight. Such a range is therefore not laid out as mirrored groups.
        bool empty; // all empty, else all stored
    };
    const Range ranges[] = {
        {"bronzeMiner", 104, 115, false}, {"silverMiner", 104, 115, false}, {"hunter", 200, 211, false},
        {"banners", 21, 41, false},       {"deerHunter", 224, 251, false},  {"orichalcMiner", 200, 211, false},
        {"tradeBoat", 144, 159, true},    {"trireme", 152, 159, true},      {"enemyBoat", 152, 159, true},
    };
    for(const int h : kWalkerTableHeights) {
        for(const Range& r : ranges) {
            const auto& t = describedSheet(r.sheet).frames->forHeight(h);
            for(int row = r.from; row <= r.to; ++row) {
                // Comparing the two booleans covers both kinds of range with one check.
                EXPECT_EQ(isEmpty(t[static_cast<size_t>(row)]), r.empty) << r.sheet << " at " << h << " row " << row;
            }
        }
        // The ox's 24 unread frames: stored but for the mirrored rows.
        const auto& ox = describedSheet("ox").frames->forHeight(h);
        // Rows 96 to 287 are 24 groups of eight. As 96 is a multiple of 8, row % 8 is the position
        // within the group. Positions 4, 5 and 6 mirror 2, 1 and 0 and so store no image of their
        // own.
        for(int row = 96; row < 288; ++row) {
            const int d = row % 8;
            EXPECT_EQ(isEmpty(ox[static_cast<size_t>(row)]), d >= 4 && d <= 6) << "ox at " << h << " row " << row;
        }
        // Boats' sailing groups: rows 8-14 empty, the even ones below
        // stored, row 15 stored.
        for(const std::string_view boat : {"tradeBoat", "fishingBoat", "trireme", "enemyBoat"}) {
            const auto& t = describedSheet(boat).frames->forHeight(h);
            // Four groups of sixteen. Positions 8 to 14 mirror 6 down to 0, while 7 and 15 have no
            // partner and are stored themselves.
            for(int row = 0; row < 64; ++row) {
                const int j = row % 16;
                EXPECT_EQ(isEmpty(t[static_cast<size_t>(row)]), j >= 8 && j <= 14) << boat << " at " << h << " row " << row;
            }
        }
        // The blackMarbleTrailer's nine empty rows.
        const auto& bm = describedSheet("blackMarbleTrailer").frames->forHeight(h);
        for(int row = 0; row < 24; ++row) {
            const int d = row % 8;
            EXPECT_EQ(isEmpty(bm[static_cast<size_t>(row)]), d >= 4 && d <= 6) << "blackMarbleTrailer row " << row;
        }
    }
}

TEST(WalkerTables, ChariotLineAndTablesEqualToTheAtlanteanSoldiers) {
    // The chariot's images side by side at y 0: x = 198k + 0, 48, 90, 137, 168.
    const auto& c30 = describedSheet("chariot").frames->forHeight(30);
    // Running sums of the widths below: 48, 48 + 42 = 90, 90 + 47 = 137, 137 + 31 = 168. The last
    // image is 30 wide, which ends the group at 198, and that is where the factor 198 per group
    // comes from.
    const int xs[8] = {0, 48, 90, 137, 168, -1, -1, -1};
    const int ws[8] = {48, 42, 47, 31, 0, 0, 0, 30};
    const int hs[8] = {35, 27, 36, 36, 0, 0, 0, 36};
    for(int k = 0; k < 5; ++k) {
        for(int d = 0; d < 8; ++d) {
            const eSpriteFrame& f = c30[static_cast<size_t>(8 * k + d)];
            if(d >= 4 && d <= 6) {
                EXPECT_TRUE(isEmpty(f));
                continue;
            }
            // Position 7 follows position 3 directly in the line, because the empty positions
            // between them take no room. In the last group, k = 4, it starts at 198 * 4 + 168 =
            // 960 and ends at 990, the line length expected at 30.
            const int x = d == 7 ? 198 * k + 168 : 198 * k + xs[d];
            EXPECT_EQ(frameText(f), frameText({0, x, 0, ws[d], hs[d]})) << "chariot row " << 8 * k + d;
        }
    }
    // The line's full length at 15, 30, 45 and 60. At 30 it is 5 * 198 = 990, yet at 15 it is 500
    // and not 495, so the lengths have to be written out and cannot be scaled from one another.
    const int lineLength[4] = {500, 990, 1490, 1980};
    for(int hi = 0; hi < 4; ++hi) {
        const auto& t = describedSheet("chariot").frames->forHeight(kWalkerTableHeights[hi]);
        int end = 0;
        for(const auto& f : t) {
            if(f.page < 0) continue;
            EXPECT_EQ(f.y, 0);
            // Each stored image must begin exactly where the one before it ended, which rules out
            // gaps, overlaps and any order other than row order. Empty rows are skipped and leave
            // the running end unchanged.
            EXPECT_EQ(f.x, end) << "chariot at " << kWalkerTableHeights[hi];
            end = f.x + f.width;
        }
        EXPECT_EQ(end, lineLength[hi]) << "chariot at " << kWalkerTableHeights[hi];
    }
    for(const int h : kWalkerTableHeights) {
        const auto& a = describedSheet("hopliteKoralith").frames->forHeight(h);
        const auto& b = describedSheet("atlanteanHoplite").frames->forHeight(h);
        const auto& c = describedSheet("chariotKoralith").frames->forHeight(h);
        const auto& d = describedSheet("atlanteanChariot").frames->forHeight(h);
        // Equal sizes must hold before the loops below, which run over one table and index the
        // other with the same row.
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(c.size(), d.size());
        for(size_t r = 0; r < a.size(); ++r) EXPECT_EQ(frameText(a[r]), frameText(b[r])) << "hopliteKoralith at " << h << " row " << r;
        for(size_t r = 0; r < c.size(); ++r) EXPECT_EQ(frameText(c[r]), frameText(d[r])) << "chariotKoralith at " << h << " row " << r;
        const auto& rt = describedSheet("rockThrower").frames->forHeight(30);
        const auto& gr = describedSheet("greekRockThrower").frames->forHeight(30);
        for(size_t r = 0; r < rt.size(); ++r) EXPECT_EQ(rt[r].width, gr[r].width) << "rockThrower row " << r;
    }
}

struct OffsetRow {
    std::string_view table;
    // Counted from 1, as the game numbers images, so lookups in the offset tables subtract 1.
    int image;
    int x;
    int y;
};

// The first images show the mirror rule, mirrored x = source width at 30 - source x with y kept.
// The peddler's row 0 is 46 wide and image 1 has x 22, so image 7 has 46 - 22 = 24 and the same y
// 44. The astronomer's is 28 wide, so image 85 has 28 - 13 = 15.
const std::vector<OffsetRow> kOffsetRows = {
    {W, 1, 22, 44}, {W, 2, 31, 38}, {W, 3, 24, 44}, {W, 4, 15, 46}, {W, 5, 25, 44}, {W, 6, 26, 38}, {W, 7, 24, 44},
    {W, 8, 14, 48}, {W, 12432, 0, 0}, {W, 6722, -253, -18421}, {W, 6726, 253, -18421},
    {W, 105, 12, 40}, {W, 209, 23, 34}, {W, 609, 12, 42}, {W, 7873, 10, 26}, {W, 8428, 20, 33}, {W, 9508, 16, 28},
    {W, 10124, 14, 22}, {W, 10420, 60, 105},
    {X, 1, 23, 74}, {X, 79, 13, 45}, {X, 80, 16, 41}, {X, 81, 16, 43}, {X, 83, 13, 43}, {X, 84, 17, 41}, {X, 85, 15, 45},
    {X, 1021, 29, 52}, {X, 1023, 33, 52}, {X, 5564, 37, 52}, {X, 5566, 23, 52}, {X, 466, -1, 42}, {X, 8523, 23, 88},
    {X, 8538, 0, 0},
};

TEST(WalkerOffsets, TellingRowsAndTheLastRow) {
    EXPECT_EQ(generatedOffsets(W).size(), 12432u);
    EXPECT_EQ(generatedOffsets(X).size(), 8538u);
    for(const OffsetRow& r : kOffsetRows) {
        const eSpriteOffset& o = generatedOffsets(r.table)[static_cast<size_t>(r.image - 1)];
        EXPECT_EQ(o.x, r.x) << r.table << " image " << r.image;
        EXPECT_EQ(o.y, r.y) << r.table << " image " << r.image;
    }
    // The last row is the only (0, 0); in the expansion table the only y 0.
    for(const std::string_view name : {W, X}) {
        const auto& t = generatedOffsets(name);
        // Written as r + 1 < size so that the last row is left out and an empty table gives no
        // unsigned wraparound.
        for(size_t r = 0; r + 1 < t.size(); ++r) EXPECT_FALSE(t[r].x == 0 && t[r].y == 0) << name << " image " << r + 1;
    }
    const auto& x = generatedOffsets(X);
    // Leaves out the last row, whose y of 0 would break the bound.
    for(size_t r = 0; r + 1 < x.size(); ++r) EXPECT_GE(x[r].y, 7) << "expansion image " << r + 1;
    // Every chariot group and the first horse's single images.
    const eSpriteOffset group[8] = {{15, 38}, {8, 31}, {15, 31}, {14, 28}, {32, 31}, {34, 31}, {33, 38}, {14, 42}};
    // The sheet's 40 images are five groups of eight that share the same offsets, so the position
    // within a group is enough to find the expected value.
    for(int image = 7756; image <= 7795; ++image) {
        EXPECT_EQ(x[static_cast<size_t>(image - 1)].x, group[(image - 7756) % 8].x) << image;
        EXPECT_EQ(x[static_cast<size_t>(image - 1)].y, group[(image - 7756) % 8].y) << image;
    }
    // The last nine rows, 312 to 320, of hippodromeHorse1, which starts at image 5558.
    for(int image = 5870; image <= 5878; ++image) {
        EXPECT_EQ(x[static_cast<size_t>(image - 1)].x, 32);
        EXPECT_EQ(x[static_cast<size_t>(image - 1)].y, 63);
    }
}

TEST(WalkerOffsets, ImagelessFramesAndEqualRuns) {
    const auto& w = generatedOffsets(W);
    // The first pair is spelled out because the list takes its element type from it. The ranges
    // start on a group's first image, so the remainder by 8 below is the position in the group;
    // 10564 to 10579 holds two groups.
    for(const auto& [from, to] : {std::pair{4985, 4992}, {9492, 9499}, {10564, 10579}, {11036, 11043}, {6721, 6728}}) {
        for(int image = from; image <= to; ++image) {
            // These two break the (2, 10) pattern and have their own values in kOffsetRows. They
            // still mirror each other: 6726 is position 5, its source is position 1, and 0 -
            // (-253) = 253.
            if(image == 6722 || image == 6726) continue;
            const int d = (image - from) % 8;
            // The mirror rule applied to a frame without an image: the width is 0, so positions 4
            // to 6 get 0 - 2 = -2.
            EXPECT_EQ(w[static_cast<size_t>(image - 1)].x, d >= 4 && d <= 6 ? -2 : 2) << image;
            EXPECT_EQ(w[static_cast<size_t>(image - 1)].y, 10) << image;
        }
    }
    // Compares n consecutive offsets of two tables, or of two places in one table. The starts are
    // image numbers, hence the - 1, and a mismatch is reported with both image numbers.
    auto equalRun = [](std::string_view a, int fromA, std::string_view b, int fromB, int n) {
        const auto& ta = generatedOffsets(a);
        const auto& tb = generatedOffsets(b);
        for(int i = 0; i < n; ++i) {
            const eSpriteOffset& p = ta[static_cast<size_t>(fromA - 1 + i)];
            const eSpriteOffset& q = tb[static_cast<size_t>(fromB - 1 + i)];
            EXPECT_TRUE(p.x == q.x && p.y == q.y) << a << " image " << fromA + i << " against " << b << " image " << fromB + i;
        }
    };
    equalRun(W, 6401, W, 7705, 168);
    // Rows 104 to 115 of the bronzeMiner and the silverMiner, which start at 2595 and 3741: the
    // same rows the range test expects to be stored.
    equalRun(W, 2699, W, 3845, 12);
    equalRun(W, 6841, "greekSoldierOffsets", 369, 264);
    // This run and the next cover the whole hopliteKoralith and chariotKoralith sheets. Their
    // frame tables equal the atlantean ones as well, so the pairs agree in both images and
    // offsets.
    equalRun(X, 3742, "atlanteanOffsets", 489, 168);
    equalRun(X, 3910, "atlanteanOffsets", 1, 264);
    // The donkey's rows in the overlay table: literal first frame, bounds.
    const auto& o = generatedOffsets("overlayImageOffsets");
    const eSpriteOffset first[8] = {{12, 34}, {14, 29}, {13, 28}, {13, 28}, {13, 28}, {14, 29}, {12, 34}, {13, 36}};
    // Index 528 + i is image 529 + i, the donkey's first group of eight.
    for(int i = 0; i < 8; ++i) {
        EXPECT_EQ(o[static_cast<size_t>(528 + i)].x, first[i].x);
        EXPECT_EQ(o[static_cast<size_t>(528 + i)].y, first[i].y);
    }
    for(int image = 529; image <= 632; ++image) {
        const eSpriteOffset& p = o[static_cast<size_t>(image - 1)];
        EXPECT_TRUE(p.x >= 11 && p.x <= 19 && p.y >= 26 && p.y <= 36) << "donkey image " << image;
    }
}

// Rule 2 in every frame of the boats' sixteen directions, even positions
// too, and rule 1 in every other group of the boats.
TEST(WalkerOffsets, BoatsMirrorEveryPosition) {
    for(const std::string_view boat : {"tradeBoat", "fishingBoat", "trireme", "enemyBoat"}) {
        const eSheetListEntry& e = describedSheet(boat);
        const auto& t30 = e.frames->forHeight(30);
        const auto& w = generatedOffsets(W);
        // The four groups of sixteen in rows 0 to 63. Position j is paired with 14 - j, so j stops
        // at 6: position 7 would be paired with itself, and 15 lies outside the pairs.
        for(int k = 0; k < 4; ++k) {
            for(int j = 0; j <= 6; ++j) {
                const int src = e.first + 16 * k + j;
                const int dst = e.first + 16 * k + 14 - j;
                const eSpriteOffset& s = w[static_cast<size_t>(src - 1)];
                const eSpriteOffset& d = w[static_cast<size_t>(dst - 1)];
                // The width comes from the source row, because the mirrored row is empty and has
                // width 0. For the trireme's first pair, row 0 is 103 wide, so image 6583 must
                // have x equal to 103 minus the x of image 6569.
                EXPECT_EQ(d.x, t30[static_cast<size_t>(16 * k + j)].width - s.x) << boat << " image " << dst;
                EXPECT_EQ(d.y, s.y) << boat << " image " << dst;
            }
        }
    }
}

// The sheets numbered in a table, as (first image, last image).
std::vector<std::pair<int, int>> sheetRuns(std::string_view table) {
    std::vector<std::pair<int, int>> runs;
    for(const SheetRow& s : kSheets) {
        // Both ends belong to the run, hence the - 1. Runs may overlap, as those of the astronomer
        // and the curator do, which does not matter to inRun.
        if(s.offsets == table) runs.push_back({s.first, s.first + s.rows - 1});
    }
    return runs;
}

// True when the image lies in at least one run, ends included; an empty list of runs gives false.
bool inRun(const std::vector<std::pair<int, int>>& runs, int image) {
    return std::any_of(runs.begin(), runs.end(), [&](const auto& r) { return image >= r.first && image <= r.second; });
}

// The rows the loaders of the sheets numbered in a table read.
std::set<int> rowsRead(std::string_view table) {
    // A set, because sheets can share rows: the curator is cut with the astronomer's images, and
    // those rows must count once in the totals that RowsReadAndRowsNoLoaderReads checks.
    std::set<int> read;
    for(const eSheetListEntry& e : sheetList) {
        // Walks the whole sheet list and not just kSheets, so a reader of this table counts even
        // if kSheets does not name it. Sheets without frame tables are passed over.
        if(e.offsets != table || !e.frames) continue;
        for(const int row : offsetRowsRead(e)) read.insert(row);
    }
    return read;
}

TEST(WalkerOffsets, BoundsAndTheNegativeRows) {
    const auto& w = generatedOffsets(W);
    eOffsetBounds all, inner;
    for(size_t r = 0; r < w.size(); ++r) {
        all.add(w[r]);
        // Rows 6721 and 6725 are images 6722 and 6726. With them the bounds reach y -18421 and
        // would hide any smaller drift in the remaining rows, so a second set of bounds leaves
        // them out.
        if(r != 6721 && r != 6725) inner.add(w[r]);
    }
    EXPECT_EQ(all.text(), "x -253..253, y -18421..130");
    EXPECT_EQ(inner.text(), "x -52..105, y -1..130");
    // 83 rows hold a negative value: where they lie.
    const auto runs = sheetRuns(W);
    // The five counters split the 83 negative rows: 38 + 23 + 4 + 18 + 0.
    int fireFighter = 0, boats = 0, urchin = 0, unsheeted = 0, others = 0;
    for(int image = 1; image <= 12432; ++image) {
        const eSpriteOffset& o = w[static_cast<size_t>(image - 1)];
        if(o.x >= 0 && o.y >= 0) continue;
        // Rows 144 to 159, two groups of eight, of the trireme, the enemyBoat and the tradeBoat,
        // which start at 6569, 4833 and 10420.
        const bool lastTwoSinking = (image >= 6713 && image <= 6728) || (image >= 4977 && image <= 4992) ||
                                    (image >= 10564 && image <= 10579);
        // The chain counts a row once, at the first place that fits. The three known places lie
        // inside sheets, so they must be tried before the inRun check; otherwise their rows would
        // end up among the others. Here only positions 0 and 1 of a group are allowed to be
        // negative.
        if(image >= 809 && image <= 1128 && (image - 809) % 8 <= 1) {
            ++fireFighter;
        } else if(lastTwoSinking) {
            ++boats;
        } else if(image >= 9604 && image <= 9923) {
            ++urchin;
        } else if(!inRun(runs, image)) {
            ++unsheeted;
        } else {
            ++others;
            // Does not stop the loop, so a single run names all the unexpected images.
            ADD_FAILURE() << "negative row at image " << image;
        }
    }
    EXPECT_EQ(fireFighter, 38);
    EXPECT_EQ(boats, 23);
    EXPECT_EQ(urchin, 4);
    EXPECT_EQ(unsheeted, 18);
    EXPECT_EQ(others, 0);
    // The goatherd fights in place: every fighting row (15, 42).
    for(int image = 2585; image <= 2594; ++image) {
        EXPECT_EQ(w[static_cast<size_t>(image - 1)].x, 15) << image;
        EXPECT_EQ(w[static_cast<size_t>(image - 1)].y, 42) << image;
    }
    // The ox's unread frames follow the mirror rule too.
    const auto& ox30 = describedSheet("ox").frames->forHeight(30);
    for(int image = 305; image <= 496; ++image) {
        const int d = (image - 305) % 8;
        if(d < 4 || d > 6) continue;
        // image - d is the group's first image, and the source stands 6 - d after it. Image 309
        // has d = 4, so its source is 305 + 2 = 307, which is row 307 - 209 = 98 of the ox.
        const int src = image - d + 6 - d;
        const eSpriteOffset& s = w[static_cast<size_t>(src - 1)];
        EXPECT_EQ(w[static_cast<size_t>(image - 1)].x, ox30[static_cast<size_t>(src - 209)].width - s.x) << "ox image " << image;
        EXPECT_EQ(w[static_cast<size_t>(image - 1)].y, s.y) << "ox image " << image;
    }
}

// The images no sheet holds keep the shapes of the sheets beside them:
// the walker collection's ranges without a sheet, by their blocks (kind and
// rows). 6401-6568 repeats 7705-7872 and 11036-11043 is an imageless frame.
TEST(WalkerOffsets, UnsheetedRangesHaveTheirLayouts) {
    using K = eSheetBlockKind;
    using Blocks = std::vector<std::pair<K, int>>;
    const Blocks walker104 = {{K::dir8, 96}, {K::strip, 8}};
    // Round brackets make this sixteen copies of one block, 128 rows, which fill images 3055 to
    // 3182 between the trailer and the fleecedSheep. The cart layout below works alike: 38 * 8 =
    // 304 rows, so 8732 + 304 = 9036 and 9036 + 304 = 9340.
    const Blocks trailer(16, {K::flat8, 8});
    const Blocks cart(38, {K::flat8, 8});
    // In ascending order of first image, since the comparison at the end is for equal order too.
    // The row counts must fill the gap up to the next sheet: the run at 8105 has 96 + 26 + 96 + 9
    // + 96 = 323 rows and ends just before the cart at 8428.
    const std::vector<std::pair<int, Blocks>> expected = {
        {2001, walker104},
        {3055, trailer},
        {3637, walker104},
        {7577, {{K::dir8, 128}}},
        {7705, {{K::boat16, 64}, {K::dir8, 96}, {K::flat8, 8}}},
        {8105, {{K::dir8, 96}, {K::strip, 26}, {K::dir8, 96}, {K::strip, 9}, {K::dir8, 96}}},
        {8732, cart},
        {9036, cart},
        // Its last dying frame (9492-9499) holds no image.
        {9340, {{K::boat16, 64}, {K::dir8, 88}, {K::empty, 8}, {K::flat8, 8}}},
    };
    const eOffsetTableEntry* table = findOffsetTable(offsetTableList, W);
    // Stops the test here, because the pointer is followed right below.
    ASSERT_NE(table, nullptr);
    std::vector<std::pair<int, Blocks>> got;
    for(const eOffsetRun& r : table->runs) {
        if(!r.sheet.empty()) continue;
        Blocks blocks;
        int rows = 0;
        for(const eSheetBlock& b : r.blocks) {
            // A block must start where the blocks before it ended. With the check of the sum after
            // the loop, this shows that the blocks fill the run without gap or overlap.
            EXPECT_EQ(b.firstRow, rows) << "run from image " << r.firstImage;
            blocks.push_back({b.kind, b.rows});
            rows += b.rows;
        }
        EXPECT_EQ(rows, r.rows) << "run from image " << r.firstImage;
        got.push_back({r.firstImage, blocks});
    }
    EXPECT_EQ(got, expected);
}

// The expansion table's readers cut 598 frames in eight directions, 52 in
// sixteen and 3 flat sets (the curator cuts the astronomer's images), and
// every mirrored row of them follows the mirror rule.
TEST(WalkerOffsets, ExpansionFramesTheReadersMirror) {
    const auto& x = generatedOffsets(X);
    // Groups are kept by their first image, so a group cut by two sheets counts once. That is why
    // the curator adds nothing to the 598.
    std::set<int> dir8, dir16, flat;
    for(const eSheetListEntry& e : sheetList) {
        if(e.offsets != X || !e.frames) continue;
        const auto& t30 = e.frames->forHeight(30);
        for(const eSheetCut& c : loaderCuts(e)) {
            const bool sixteen = c.kind == eSheetBlockKind::dir16;
            if(c.kind != eSheetBlockKind::dir8 && c.kind != eSheetBlockKind::flat8 && !sixteen) continue;
            const int group = sixteen ? 16 : 8;
            // Takes whole groups only; a remainder too short for a group is left out. A cut from
            // 79 to 174 would give the twelve groups 79, 87 and so on up to 167, as 167 + 7 = 174.
            for(int g = c.from; g + group - 1 <= c.to; g += group) {
                (sixteen ? dir16 : c.kind == eSheetBlockKind::flat8 ? flat : dir8).insert(g);
                // Comes after the insert: the curator's groups are counted, but its mirrored
                // offsets follow the astronomer's widths and would fail against its own.
                if(e.name == "curator") continue;
                // The mirrored positions are 4 to 6 in a group of eight and 8 to 14 in one of
                // sixteen. The source position is group - 2 - d, so 4 takes from 2 and 8 from 6.
                for(int d = group / 2; d <= group - 2; ++d) {
                    const int src = g + group - 2 - d;
                    const eSpriteOffset& s = x[static_cast<size_t>(src - 1)];
                    const eSpriteOffset& m = x[static_cast<size_t>(g + d - 1)];
                    EXPECT_EQ(m.x, t30[static_cast<size_t>(src - e.first)].width - s.x) << e.name << " image " << g + d;
                    EXPECT_EQ(m.y, s.y) << e.name << " image " << g + d;
                }
            }
        }
    }
    EXPECT_EQ(dir8.size(), 598u);
    EXPECT_EQ(dir16.size(), 52u);
    EXPECT_EQ(flat.size(), 3u);
}

TEST(WalkerOffsets, TheTriremeBlockAgreesWithTheGreekExtraRowsIn111Rows) {
    const auto& w = generatedOffsets(W);
    const auto& g = generatedOffsets("greekSoldierOffsets");
    int equal = 0;
    for(int i = 0; i < 168; ++i) {
        // Index 6568 is image 6569, the trireme's first, and index 632 below is image 633 of the
        // greek table.
        const eSpriteOffset& a = w[static_cast<size_t>(6568 + i)];
        const eSpriteOffset& b = g[static_cast<size_t>(632 + i)];
        if(a.x == b.x && a.y == b.y) ++equal;
    }
    // An exact count, so a changed offset in either table shows up when it makes or breaks a
    // match. The other 168 - 111 = 57 rows differ, among them the two checked below.
    EXPECT_EQ(equal, 111);
    for(const int row : {6721, 6725}) {
        const eSpriteOffset& a = w[static_cast<size_t>(row)];
        const eSpriteOffset& b = g[static_cast<size_t>(row - 6568 + 632)];
        EXPECT_EQ(a.x, b.x) << row;
        EXPECT_NE(a.y, b.y) << row;
    }
}

TEST(WalkerOffsets, RowsReadAndRowsNoLoaderReads) {
    // Imageless frames are cut too: their rows count as read.
    auto withImageless = [](std::set<int> read, std::initializer_list<std::pair<int, int>> imageless) {
        for(const auto& [a, b] : imageless) {
            for(int image = a; image <= b; ++image) read.insert(image - 1);
        }
        return read;
    };
    const std::set<int> w = withImageless(rowsRead(W), {{4985, 4992}, {6721, 6728}, {10564, 10579}});
    EXPECT_EQ(w.size(), 10168u);
    const std::set<int> x = rowsRead(X);
    EXPECT_EQ(x.size(), 6064u);
    // The expansion table's unread ranges, all kept.
    const std::pair<int, int> unread[] = {{1, 78},       {407, 434},   {955, 1018},  {1043, 1090}, {1131, 1210},
                                          {1707, 1718},  {1815, 2081}, {3546, 3673}, {4718, 5077}, {5182, 5373},
                                          {6954, 7755},  {7796, 7875}, {7980, 8299}, {8524, 8538}};
    int n = 0;
    for(const auto& [a, b] : unread) {
        for(int image = a; image <= b; ++image) {
            EXPECT_EQ(x.count(image - 1), 0u) << "expansion image " << image;
            ++n;
        }
    }
    // 6064 read rows and 2474 unread ones make 8538, the full length of the expansion table. So
    // these ranges are exactly the rows not read, and a loader that starts or stops reading a row
    // breaks one of the two counts.
    EXPECT_EQ(n, 2474);
}

TEST(WalkerOffsets, ExpansionBoundsAndTheCurator) {
    const auto& x = generatedOffsets(X);
    // One set of bounds for the whole table and one for the rows that loaders read. The extremes
    // differ: y 0 comes from the closing row, and x -54 from image 8293, which lies in an unread
    // range.
    eOffsetBounds all, read;
    for(const auto& o : x) all.add(o);
    EXPECT_EQ(all.text(), "x -54..141, y 0..141");
    for(const int row : rowsRead(X)) {
        read.add(x[static_cast<size_t>(row)]);
        if(x[static_cast<size_t>(row)].x < 0) {
            const int image = row + 1;
            // Only the first position of the seven groups from 466 to 514 may be negative; image
            // 466 itself has x -1.
            EXPECT_TRUE(image >= 466 && image <= 514 && (image - 466) % 8 == 0) << "negative read row at image " << image;
        }
    }
    EXPECT_EQ(read.text(), "x -3..102, y 7..101");
    EXPECT_EQ(x[8292].x, -54);

    // The curator is cut with the astronomer's numbers: its mirrored rows
    // follow the astronomer's widths, not its own.
    const eSheetListEntry& curator = describedSheet("curator");
    EXPECT_EQ(curator.first, 79);
    const auto& cw = curator.frames->forHeight(30);
    const auto& aw = describedSheet("astronomer").frames->forHeight(30);
    int apart = 0;
    for(int k = 0; k < 12; ++k) {
        for(int d = 4; d <= 6; ++d) {
            // Row of the source image, counted from 0 within the sheet. Index 78 + src is then
            // image 79 + src, and 3545 + src is image 3546 + src of the unread set.
            const int src = 8 * k + 6 - d;
            const eSpriteOffset& s = x[static_cast<size_t>(78 + src)];
            const eSpriteOffset& m = x[static_cast<size_t>(78 + 8 * k + d)];
            EXPECT_EQ(m.x, aw[static_cast<size_t>(src)].width - s.x) << "image " << 79 + 8 * k + d;
            // Counts the rows where the curator's own width would give another x. For image 85 the
            // source is row 0 with x 13: the astronomer's width gives 28 - 13 = 15, which the
            // table holds, while the curator's would give 27 - 13 = 14.
            if(m.x != cw[static_cast<size_t>(src)].width - s.x) ++apart;
            // The unread walk set 3546-3641 mirrors by the curator's widths.
            const eSpriteOffset& us = x[static_cast<size_t>(3545 + src)];
            const eSpriteOffset& um = x[static_cast<size_t>(3545 + 8 * k + d)];
            EXPECT_EQ(um.x, cw[static_cast<size_t>(src)].width - us.x) << "image " << 3546 + 8 * k + d;
            EXPECT_EQ(um.y, us.y);
        }
    }
    // Without one such difference the checks above would pass with either sheet's widths and would
    // prove nothing about whose numbers are used.
    EXPECT_GT(apart, 0) << "the curator's widths are the astronomer's: nothing tells the two apart";
}

} // namespace
namespace {

// Every sheet of the packs is described: 352 with frame tables, holding
// per height 53,885 rows, 37,069 of them images and 16,816 empty; the
// eleven page-only sheets have pages and no tables.
TEST(SheetTotals, NoStubIsLeftAndEveryHeightHoldsItsRowsAndImages) {
    int withTables = 0;
    int pageOnly = 0;
    long rows[4] = {};
    long images[4] = {};
    for(const eSheetListEntry& e : sheetList) {
        EXPECT_TRUE(e.described) << e.name << " is a stub";
        // A sheet without frame tables must at least have pages. The continue keeps the null
        // pointer from being followed below.
        if(!e.frames) {
            ++pageOnly;
            EXPECT_FALSE(e.pages.empty()) << e.name;
            continue;
        }
        ++withTables;
        for(int i = 0; i < 4; ++i) {
            const auto& t = e.frames->forHeight(kWalkerTableHeights[i]);
            rows[i] += static_cast<long>(t.size());
            // A row counts as an image by its page alone, so the empty count further down is
            // simply the rest.
            for(const auto& f : t) images[i] += f.page >= 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(withTables, 352);
    EXPECT_EQ(pageOnly, 11);
    for(int i = 0; i < 4; ++i) {
        // The same totals are expected at all four heights: a row that is empty at one height but
        // stored at another would shift the image count there. 37069 + 16816 = 53885.
        EXPECT_EQ(rows[i], 53885) << "at " << kWalkerTableHeights[i];
        EXPECT_EQ(images[i], 37069) << "at " << kWalkerTableHeights[i];
        EXPECT_EQ(rows[i] - images[i], 16816) << "at " << kWalkerTableHeights[i];
    }
}

} // namespace
