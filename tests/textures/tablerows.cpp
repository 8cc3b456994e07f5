/*
 * Turns one list of expectation rows into typed arrays and checks the sprite sheets' frame tables
 * and offset tables against them. The row file is included once per array, each time with only
 * that array's macros producing initialisers and the others expanding to nothing. The arrays are
 * published as spans, which checkFrameRows and checkOffsetRows walk one kind of row at a time.
 * Neither check stops at the first mismatch: each collects readable fault texts and returns them,
 * and an empty result means that its rows all held. Frame rows count from 0 within a sheet, while
 * offset rows are addressed by image number from 1.
 */
#include "textures/tablerows.h"

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>

#include "textures/sheetchecks.h"

namespace tablerows {

namespace {

// Every kind of row expands to nothing unless an array below takes it.
#define SHEET(...)
// A kind of row needs an entry in this block, an array with its own define further down, and an
// #undef at the end. Without the empty define here, the earlier includes would meet an unknown
// name and fail to compile.
#define SHEET_OFFSETS(...)
#define FRAME(...)
#define SIZES(...)
#define EXACT_WIDTH(...)
#define TILE_WIDTHS(...)
#define DIFFERING(...)
#define ONE_LINE(...)
#define PAGE_HOLDS(...)
#define TABLE(...)
#define OFFSET(...)
#define OFFSET_RUN(...)
#define OFFSET_EIGHT(...)
#define OFFSET_SAME(...)
#define OFFSET_BOUNDS(...)
#define ONLY_ZERO(...)
#define NEGATIVE_X(...)
#define ZERO_Y(...)
#define MIRRORED(...)
#define PLACED_BEFORE(...)
#define OFFSET_EVERY(...)
#define OFFSET_X_EVERY(...)
#define OFFSET_BOUNDS_SKIP(...)
#define OFFSET_XS(...)
#define OFFSET_X_BY_WIDTH(...)
#define OFFSET_Y_BY_HEIGHT(...)
#define LONGEST_RUN(...)

#undef SHEET
// The four page texts land in one array in the order 15, 30, 45, 60, the order in which
// checkFrameRows walks its heights.
#define SHEET(name, first, rows, empty, p15, p30, p45, p60) {name, first, rows, empty, {p15, p30, p45, p60}},
// The rows keep the order of the included file, so faults come out in that order too.
const std::vector<Sheet> kSheets = {
#include "textures/table_rows.inc"
};
#undef SHEET
// Back to expanding to nothing, so that the next include passes over the SHEET rows. Each block
// below ends the same way.
#define SHEET(...)

#undef SHEET_OFFSETS
#define SHEET_OFFSETS(sheet, table) {sheet, table},
const std::vector<SheetOffsets> kSheetOffsets = {
#include "textures/table_rows.inc"
};
#undef SHEET_OFFSETS
#define SHEET_OFFSETS(...)

#undef FRAME
// The last five arguments are gathered into the expected frame: page, x, y, width and height.
#define FRAME(sheet, h, row, p, x, y, w, hh) {sheet, h, row, {p, x, y, w, hh}},
const std::vector<Frame> kFrames = {
#include "textures/table_rows.inc"
};
#undef FRAME
#define FRAME(...)

#undef SIZES
// Both the row range and the width and height limits are inclusive.
#define SIZES(sheet, h, from, to, w0, w1, h0, h1) {sheet, h, from, to, w0, w1, h0, h1},
const std::vector<Sizes> kSizes = {
#include "textures/table_rows.inc"
};
#undef SIZES
#define SIZES(...)

#undef EXACT_WIDTH
#define EXACT_WIDTH(sheet, h, w, from, to) {sheet, h, w, from, to},
const std::vector<ExactWidth> kExactWidths = {
#include "textures/table_rows.inc"
};
#undef EXACT_WIDTH
#define EXACT_WIDTH(...)

#undef TILE_WIDTHS
// The second argument is a text of image ranges, read by imageRanges, that are exempt from the
// width rule.
#define TILE_WIDTHS(sheet, uncut) {sheet, uncut},
const std::vector<TileWidths> kTileWidths = {
#include "textures/table_rows.inc"
};
#undef TILE_WIDTHS
#define TILE_WIDTHS(...)

#undef DIFFERING
#define DIFFERING(sheet, other, h, rows) {sheet, other, h, rows},
const std::vector<Differing> kDiffering = {
#include "textures/table_rows.inc"
};
#undef DIFFERING
#define DIFFERING(...)

#undef ONE_LINE
#define ONE_LINE(sheet, h) {sheet, h},
const std::vector<OneLine> kOneLines = {
#include "textures/table_rows.inc"
};
#undef ONE_LINE
#define ONE_LINE(...)

#undef PAGE_HOLDS
#define PAGE_HOLDS(sheet, h, page, from, to) {sheet, h, page, from, to},
const std::vector<PageHolds> kPageHolds = {
#include "textures/table_rows.inc"
};
#undef PAGE_HOLDS
#define PAGE_HOLDS(...)

#undef TABLE
#define TABLE(table, rows, copy) {table, rows, copy},
const std::vector<Table> kTables = {
#include "textures/table_rows.inc"
};
#undef TABLE
#define TABLE(...)

#undef OFFSET
#undef OFFSET_RUN
// A single image is stored as a run that starts and ends at that image, so both macros fill one
// array and share one check.
#define OFFSET(table, image, x, y) {table, image, image, {x, y}},
#define OFFSET_RUN(table, from, to, x, y) {table, from, to, {x, y}},
const std::vector<Offset> kOffsets = {
#include "textures/table_rows.inc"
};
#undef OFFSET
#undef OFFSET_RUN
#define OFFSET(...)
#define OFFSET_RUN(...)

#undef OFFSET_EIGHT
// Carries two values: the stored offset and the one expected for the mirrored directions of each
// group of eight.
#define OFFSET_EIGHT(table, from, to, x, y, mx, my) {table, from, to, {x, y}, {mx, my}},
const std::vector<OffsetEight> kOffsetEights = {
#include "textures/table_rows.inc"
};
#undef OFFSET_EIGHT
#define OFFSET_EIGHT(...)

#undef OFFSET_SAME
#define OFFSET_SAME(table, from, to, source) {table, from, to, source},
const std::vector<OffsetSame> kOffsetSames = {
#include "textures/table_rows.inc"
};
#undef OFFSET_SAME
#define OFFSET_SAME(...)

#undef OFFSET_BOUNDS
// The last argument chooses between limits that must be met exactly and limits that must only not
// be passed.
#define OFFSET_BOUNDS(table, images, x0, x1, y0, y1, reached) {table, images, x0, x1, y0, y1, reached},
const std::vector<OffsetBounds> kOffsetBounds = {
#include "textures/table_rows.inc"
};
#undef OFFSET_BOUNDS
#define OFFSET_BOUNDS(...)

#undef ONLY_ZERO
#define ONLY_ZERO(table, image) {table, image},
const std::vector<OnlyZero> kOnlyZeros = {
#include "textures/table_rows.inc"
};
#undef ONLY_ZERO
#define ONLY_ZERO(...)

#undef NEGATIVE_X
#define NEGATIVE_X(table, rows, from, to) {table, rows, from, to},
const std::vector<NegativeX> kNegativeXs = {
#include "textures/table_rows.inc"
};
#undef NEGATIVE_X
#define NEGATIVE_X(...)

#undef ZERO_Y
#define ZERO_Y(table, rows, images) {table, rows, images},
const std::vector<ZeroY> kZeroYs = {
#include "textures/table_rows.inc"
};
#undef ZERO_Y
#define ZERO_Y(...)

#undef MIRRORED
#define MIRRORED(table, rows) {table, rows},
const std::vector<Mirrored> kMirrored = {
#include "textures/table_rows.inc"
};
#undef MIRRORED
#define MIRRORED(...)

#undef PLACED_BEFORE
#define PLACED_BEFORE(sheet, h, row, x, y) {sheet, h, row, x, y},
const std::vector<PlacedBefore> kPlacedBefore = {
#include "textures/table_rows.inc"
};
#undef PLACED_BEFORE
#define PLACED_BEFORE(...)

#undef OFFSET_EVERY
#undef OFFSET_X_EVERY
// The flag before the value is xOnly. False compares both coordinates, while true compares x
// alone.
#define OFFSET_EVERY(table, from, to, step, x, y) {table, from, to, step, false, {x, y}},
// The y of 0 only fills the field, because the check does not read it when xOnly is true.
#define OFFSET_X_EVERY(table, from, to, step, x) {table, from, to, step, true, {x, 0}},
const std::vector<OffsetEvery> kOffsetEvery = {
#include "textures/table_rows.inc"
};
#undef OFFSET_EVERY
#undef OFFSET_X_EVERY
#define OFFSET_EVERY(...)
#define OFFSET_X_EVERY(...)

#undef OFFSET_BOUNDS_SKIP
#define OFFSET_BOUNDS_SKIP(table, from, to, step, skip, x0, x1, y0, y1) {table, from, to, step, skip, x0, x1, y0, y1},
const std::vector<OffsetBoundsSkip> kOffsetBoundsSkip = {
#include "textures/table_rows.inc"
};
#undef OFFSET_BOUNDS_SKIP
#define OFFSET_BOUNDS_SKIP(...)

#undef OFFSET_XS
// The values come as one quoted text, since bare commas would split them into further macro
// arguments. valueList takes the text apart.
#define OFFSET_XS(table, first, xs) {table, first, xs},
const std::vector<OffsetXs> kOffsetXs = {
#include "textures/table_rows.inc"
};
#undef OFFSET_XS
#define OFFSET_XS(...)

#undef OFFSET_X_BY_WIDTH
#undef OFFSET_Y_BY_HEIGHT
// The flag says which side is compared: true ties x to the frame's width, false ties y to its
// height.
#define OFFSET_X_BY_WIDTH(sheet, delta) {sheet, true, delta},
#define OFFSET_Y_BY_HEIGHT(sheet, delta) {sheet, false, delta},
const std::vector<OffsetBySize> kOffsetBySize = {
#include "textures/table_rows.inc"
};
#undef OFFSET_X_BY_WIDTH
#undef OFFSET_Y_BY_HEIGHT
#define OFFSET_X_BY_WIDTH(...)
#define OFFSET_Y_BY_HEIGHT(...)

#undef LONGEST_RUN
// The last array needs no empty define after it, as no further include follows and every row macro
// is dropped below.
#define LONGEST_RUN(table, from, to, rows) {table, from, to, rows},
const std::vector<LongestRun> kLongestRuns = {
#include "textures/table_rows.inc"
};

#undef SHEET
#undef SHEET_OFFSETS
#undef FRAME
#undef SIZES
#undef EXACT_WIDTH
#undef TILE_WIDTHS
#undef DIFFERING
#undef ONE_LINE
#undef PAGE_HOLDS
#undef TABLE
#undef OFFSET
#undef OFFSET_RUN
#undef OFFSET_EIGHT
#undef OFFSET_SAME
#undef OFFSET_BOUNDS
#undef ONLY_ZERO
#undef NEGATIVE_X
#undef ZERO_Y
#undef MIRRORED
#undef PLACED_BEFORE
#undef OFFSET_EVERY
#undef OFFSET_X_EVERY
#undef OFFSET_BOUNDS_SKIP
#undef OFFSET_XS
#undef OFFSET_X_BY_WIDTH
#undef OFFSET_Y_BY_HEIGHT
#undef LONGEST_RUN

// Writes the fields in the order that a FRAME row takes them, so a fault's text can be held
// against the row directly.
std::string describe(const eSpriteFrame& f) {
    return "{" + std::to_string(f.page) + ", " + std::to_string(f.x) + ", " + std::to_string(f.y) + ", " +
           std::to_string(f.width) + ", " + std::to_string(f.height) + "}";
}

std::string describe(const eSpriteOffset& o) { return "(" + std::to_string(o.x) + ", " + std::to_string(o.y) + ")"; }

bool sameFrame(const eSpriteFrame& a, const eSpriteFrame& b) {
    return a.page == b.page && a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Both ends of a range count as inside, and an empty list of ranges contains nothing.
bool inRanges(const std::vector<std::pair<int, int>>& ranges, int v) {
    return std::any_of(ranges.begin(), ranges.end(), [v](const auto& r) { return v >= r.first && v <= r.second; });
}

} // namespace

// These spans own nothing and view the vectors above. The vectors are defined earlier in this
// file, so they are filled before a span takes their address and size. Keep that order when adding
// an array.
const std::span<const Sheet> sheets{kSheets};
const std::span<const SheetOffsets> sheetOffsets{kSheetOffsets};
const std::span<const Frame> frames{kFrames};
const std::span<const Sizes> sizes{kSizes};
const std::span<const ExactWidth> exactWidths{kExactWidths};
const std::span<const TileWidths> tileWidths{kTileWidths};
const std::span<const Differing> differing{kDiffering};
const std::span<const OneLine> oneLines{kOneLines};
const std::span<const PageHolds> pageHolds{kPageHolds};
const std::span<const Table> tables{kTables};
const std::span<const Offset> offsets{kOffsets};
const std::span<const OffsetEight> offsetEights{kOffsetEights};
const std::span<const OffsetSame> offsetSames{kOffsetSames};
const std::span<const OffsetBounds> offsetBounds{kOffsetBounds};
const std::span<const OnlyZero> onlyZeros{kOnlyZeros};
const std::span<const NegativeX> negativeXs{kNegativeXs};
const std::span<const ZeroY> zeroYs{kZeroYs};
const std::span<const Mirrored> mirrored{kMirrored};
const std::span<const PlacedBefore> placedBefore{kPlacedBefore};
const std::span<const OffsetEvery> offsetEvery{kOffsetEvery};
const std::span<const OffsetBoundsSkip> offsetBoundsSkip{kOffsetBoundsSkip};
const std::span<const OffsetXs> offsetXs{kOffsetXs};
const std::span<const OffsetBySize> offsetBySize{kOffsetBySize};
const std::span<const LongestRun> longestRuns{kLongestRuns};

// Reads text such as "1-8,12" into the pairs (1, 8) and (12, 12). Numbers cannot be negative here,
// because the first dash is taken as the range sign. Text that is not a number makes std::stoi
// throw.
std::vector<std::pair<int, int>> imageRanges(const std::string& text) {
    std::vector<std::pair<int, int>> ranges;
    std::istringstream in(text);
    std::string item;
    while(std::getline(in, item, ',')) {
        // Skips the gap left by a doubled comma, so empty text gives no ranges.
        if(item.empty()) continue;
        const auto dash = item.find('-');
        const int a = std::stoi(item.substr(0, dash));
        // With no dash, find returns npos, the substr above took the whole item, and the range is
        // one number long.
        ranges.emplace_back(a, dash == std::string::npos ? a : std::stoi(item.substr(dash + 1)));
    }
    return ranges;
}

// Reads text such as "5*3,-2" into 5, 5, 5, -2: a star repeats the value before it. Values may be
// negative here, as no dash is treated as a range sign, but a repeat count must not be.
std::vector<int> valueList(const std::string& text) {
    std::vector<int> values;
    std::istringstream in(text);
    std::string item;
    while(std::getline(in, item, ',')) {
        if(item.empty()) continue;
        const auto star = item.find('*');
        const int v = std::stoi(item.substr(0, star));
        const int n = star == std::string::npos ? 1 : std::stoi(item.substr(star + 1));
        values.insert(values.end(), static_cast<size_t>(n), v);
    }
    return values;
}

// Checks the kinds of row that speak of sheets and their frames. Each loop handles one kind, and a
// sheet that cannot be found adds a fault and ends only the current row's check.
std::vector<std::string> checkFrameRows(std::span<const eSheetListEntry> sheetList) {
    std::vector<std::string> faults;
    // Finds a sheet's frames for one tile height. When there are none it records the fault itself
    // and returns null, so callers only have to skip.
    auto tableOf = [&](const char* name, int h) -> const std::vector<eSpriteFrame>* {
        const eSheetListEntry* s = findSheet(sheetList, name);
        if(!s || !s->frames) {
            faults.push_back(std::string(name) + ": no frame tables");
            return nullptr;
        }
        return &s->frames->forHeight(h);
    };
    auto at = [](const char* sheet, int h) { return std::string(sheet) + " at " + std::to_string(h); };

    for(const Sheet& s : sheets) {
        const eSheetListEntry* e = findSheet(sheetList, s.name);
        if(!e || !e->frames) {
            faults.push_back(std::string(s.name) + ": no frame tables");
            continue;
        }
        if(e->first != s.first || e->rows != s.rows) {
            faults.push_back(std::string(s.name) + ": first " + std::to_string(e->first) + ", rows " + std::to_string(e->rows));
        }
        // Has to stay in the order of the page texts in a SHEET row, because index i selects from
        // both.
        const int heights[4] = {15, 30, 45, 60};
        for(int i = 0; i < 4; ++i) {
            const auto& table = e->frames->forHeight(heights[i]);
            // Page -1 marks a row without a picture. The expected number of such rows is the same
            // for all four heights.
            const auto empty = std::count_if(table.begin(), table.end(), [](const eSpriteFrame& f) { return f.page == -1; });
            if(empty != s.emptyRows) faults.push_back(at(s.name, heights[i]) + ": " + std::to_string(empty) + " empty rows");
            std::set<int> want;
            // Spreads the page text into single pages, so "0-2" becomes the set 0, 1, 2.
            for(const auto& [a, b] : imageRanges(s.pages[i])) {
                for(int p = a; p <= b; ++p) want.insert(p);
            }
            // The pages that the frames refer to. Empty rows are left out, since -1 is not a page.
            std::set<int> named;
            for(const eSpriteFrame& f : table) {
                if(f.page >= 0) named.insert(f.page);
            }
            std::set<int> listed;
            // The pages that the sheet's own list names for this height.
            for(const eSheetPage& p : e->pages) {
                if(p.tileHeight == heights[i]) listed.insert(p.page);
            }
            // Both sets must equal the expected one. This catches a frame on an unlisted page as
            // well as a listed page that no frame uses.
            if(named != want || listed != want) faults.push_back(at(s.name, heights[i]) + ": pages are not " + s.pages[i]);
        }
    }
    for(const SheetOffsets& o : sheetOffsets) {
        const eSheetListEntry* e = findSheet(sheetList, o.sheet);
        // Tests for a missing sheet first, so the offsets are read only from an entry that exists.
        if(!e || e->offsets != o.table) faults.push_back(std::string(o.sheet) + ": not cut with offset table '" + o.table + "'");
    }
    for(const Frame& f : frames) {
        const auto* t = tableOf(f.sheet, f.height);
        if(!t) continue;
        // The bound is tested before the row is read. The message below tests it again, because a
        // row past the end has no actual frame to show.
        if(f.row >= static_cast<int>(t->size()) || !sameFrame((*t)[static_cast<size_t>(f.row)], f.frame)) {
            faults.push_back(at(f.sheet, f.height) + " row " + std::to_string(f.row) + ": not " + describe(f.frame) +
                             (f.row < static_cast<int>(t->size()) ? " but " + describe((*t)[static_cast<size_t>(f.row)]) : ""));
        }
    }
    for(const Sizes& s : sizes) {
        const auto* t = tableOf(s.sheet, s.height);
        // The test of t inside the condition makes the loop run zero times when tableOf found
        // nothing. The loops below use the same form.
        for(int r = s.fromRow; t && r <= s.toRow; ++r) {
            // For a row past the end this takes the table's last row, so that the fault still has
            // a frame to describe. The tests below use r itself and not the clamped index.
            const eSpriteFrame& f = (*t)[std::min(static_cast<size_t>(r), t->size() - 1)];
            // Empty rows may lie inside the range and have no size to check.
            if(r < static_cast<int>(t->size()) && f.page == -1) continue;
            if(r >= static_cast<int>(t->size()) || f.width < s.wMin || f.width > s.wMax || f.height < s.hMin ||
               f.height > s.hMax) {
                faults.push_back(at(s.sheet, s.height) + " row " + std::to_string(r) + " " + describe(f) + ": size outside " +
                                 std::to_string(s.wMin) + "-" + std::to_string(s.wMax) + " x " + std::to_string(s.hMin) + "-" +
                                 std::to_string(s.hMax));
            }
        }
    }
    for(const ExactWidth& e : exactWidths) {
        const auto* t = tableOf(e.sheet, e.height);
        for(int r = 0; t && r < static_cast<int>(t->size()); ++r) {
            const bool inside = r >= e.fromRow && r <= e.toRow;
            // Works both ways: rows inside the range must have this width, and rows outside it
            // must not. A range that is too short is therefore reported as well as one that is too
            // long.
            if(((*t)[static_cast<size_t>(r)].width == e.width) != inside) {
                faults.push_back(at(e.sheet, e.height) + " row " + std::to_string(r) + (inside ? " is not " : " is also ") +
                                 std::to_string(e.width) + " wide");
            }
        }
    }
    for(const TileWidths& w : tileWidths) {
        const eSheetListEntry* e = findSheet(sheetList, w.sheet);
        if(!e || !e->frames) {
            faults.push_back(std::string(w.sheet) + ": no frame tables");
            continue;
        }
        const auto uncut = imageRanges(w.uncut);
        for(const int h : {15, 30, 45, 60}) {
            const auto& t = e->frames->forHeight(h);
            for(int r = 0; r < static_cast<int>(t.size()); ++r) {
                // The exempt ranges are in image numbers, so the row is shifted by the sheet's
                // first image before the lookup.
                if(inRanges(uncut, e->first + r)) continue;
                const int width = t[static_cast<size_t>(r)].width;
                bool tiles = false;
                // Accepts pictures one, two or three tiles wide, less a small margin that grows
                // with the height. At height 30 the widths are 58, 118 and 178, and at height 60
                // they are 116, 236 and 356.
                for(int n = 1; n <= 3; ++n) tiles = tiles || width == 2 * h * n - h / 15;
                if(!tiles) faults.push_back(at(w.sheet, h) + " image " + std::to_string(e->first + r) + " is " + std::to_string(width) + " wide");
            }
        }
    }
    for(const Differing& d : differing) {
        const auto* a = tableOf(d.sheet, d.height);
        const auto* b = tableOf(d.other, d.height);
        if(!a || !b) continue;
        // Rows that only the longer table has count as differing. The smaller size is subtracted
        // from the larger because sizes are unsigned. Tables of 10 and 8 rows with one unequal
        // pair give 2 + 1 = 3.
        int n = static_cast<int>(a->size() > b->size() ? a->size() - b->size() : b->size() - a->size());
        for(size_t r = 0; r < std::min(a->size(), b->size()); ++r) n += sameFrame((*a)[r], (*b)[r]) ? 0 : 1;
        if(n != d.rows) faults.push_back(at(d.sheet, d.height) + " and " + d.other + " differ in " + std::to_string(n) + " rows");
    }
    for(const OneLine& o : oneLines) {
        const auto* t = tableOf(o.sheet, o.height);
        for(size_t r = 0; t && r < t->size(); ++r) {
            const eSpriteFrame& f = (*t)[r];
            // Apart from empty rows, every frame has to lie on page 0 with y at 0.
            if(f.page != -1 && (f.page != 0 || f.y != 0)) faults.push_back(at(o.sheet, o.height) + " row " + std::to_string(r) + " " + describe(f) + " is off the line");
        }
    }
    for(const PageHolds& p : pageHolds) {
        const auto* t = tableOf(p.sheet, p.height);
        for(int r = 0; t && r < static_cast<int>(t->size()); ++r) {
            const bool inside = r >= p.fromRow && r <= p.toRow;
            // The same two-way test as for exact widths: the page holds the rows of the range and
            // no others.
            if(((*t)[static_cast<size_t>(r)].page == p.page) != inside) {
                faults.push_back(at(p.sheet, p.height) + " row " + std::to_string(r) + (inside ? " is not" : " is also") +
                                 " on page " + std::to_string(p.page));
            }
        }
    }
    for(const PlacedBefore& p : placedBefore) {
        const auto* t = tableOf(p.sheet, p.height);
        if(!t || p.row >= static_cast<int>(t->size())) continue;
        const int page = (*t)[static_cast<size_t>(p.row)].page;
        // Looks only at rows ahead of the given one and on the same page, for a frame whose corner
        // is at the given point. Its size does not matter.
        const bool found = std::any_of(t->begin(), t->begin() + p.row, [&](const eSpriteFrame& f) {
            return f.page == page && f.x == p.x && f.y == p.y;
        });
        if(!found) {
            faults.push_back(at(p.sheet, p.height) + ": no row before row " + std::to_string(p.row) + " at (" + std::to_string(p.x) +
                             ", " + std::to_string(p.y) + ")");
        }
    }
    return faults;
}

// Checks the kinds of row that speak of offset tables. The sheets are needed as well, for counting
// mirrored rows and for comparing offsets with frame sizes.
std::vector<std::string> checkOffsetRows(std::span<const eSheetListEntry> sheetList,
                                         std::span<const eOffsetTableEntry> tableList) {
    std::vector<std::string> faults;
    // Does for offset tables what tableOf does for frames: a missing table adds a fault and gives
    // null.
    auto rowsOf = [&](const char* name) -> const std::vector<eSpriteOffset>* {
        const eOffsetTableEntry* t = findOffsetTable(tableList, name);
        if(!t || !t->table) {
            faults.push_back(std::string(name) + ": no offset table");
            return nullptr;
        }
        return t->table;
    };
    // Turns an image number into a row: image 1 is t[0], and the last image is t.size(). Anything
    // outside gives null, which most checks below treat as a mismatch.
    auto row = [](const std::vector<eSpriteOffset>& t, int image) -> const eSpriteOffset* {
        return image >= 1 && image <= static_cast<int>(t.size()) ? &t[static_cast<size_t>(image - 1)] : nullptr;
    };
    auto image = [](const char* table, int i) { return std::string(table) + " image " + std::to_string(i); };

    for(const Table& t : tables) {
        const auto* rows = rowsOf(t.table);
        if(rows && static_cast<int>(rows->size()) != t.rows) faults.push_back(std::string(t.table) + ": " + std::to_string(rows->size()) + " rows");
        // Looks the entry up again because rowsOf returns only the rows, and mirrorCopy sits on
        // the entry. A missing entry was already reported by rowsOf.
        const eOffsetTableEntry* e = findOffsetTable(tableList, t.table);
        if(e && e->mirrorCopy != t.mirrorCopy) faults.push_back(std::string(t.table) + (t.mirrorCopy ? ": mirrored rows reflect" : ": mirrored rows copy"));
    }
    for(const Offset& o : offsets) {
        const auto* rows = rowsOf(o.table);
        for(int i = o.from; rows && i <= o.to; ++i) {
            // A null row counts as a fault too, but then the message has no actual value to add.
            const eSpriteOffset* v = row(*rows, i);
            if(!v || v->x != o.value.x || v->y != o.value.y) faults.push_back(image(o.table, i) + ": not " + describe(o.value) + (v ? " but " + describe(*v) : ""));
        }
    }
    for(const OffsetEight& o : offsetEights) {
        const auto* rows = rowsOf(o.table);
        for(int i = o.from; rows && i <= o.to; ++i) {
            // The position within a group of eight, counted from the start of the range and not
            // from image 1. Positions 4, 5 and 6 take the mirrored value and the other five the
            // stored one. With a range from 9, images 13 to 15 are mirrored and 16 is not.
            const int d = (i - o.from) % 8;
            const eSpriteOffset want = d >= 4 && d <= 6 ? o.mirrored : o.stored;
            const eSpriteOffset* v = row(*rows, i);
            if(!v || v->x != want.x || v->y != want.y) faults.push_back(image(o.table, i) + ": not " + describe(want));
        }
    }
    for(const OffsetSame& s : offsetSames) {
        const auto* rows = rowsOf(s.table);
        // Compares two stretches of the same table step by step. With from 9, to 16 and source 1,
        // image 9 is held against 1 and image 16 against 8.
        for(int i = 0; rows && i <= s.to - s.from; ++i) {
            const eSpriteOffset* a = row(*rows, s.from + i);
            const eSpriteOffset* b = row(*rows, s.sourceFrom + i);
            if(!a || !b || a->x != b->x || a->y != b->y) {
                faults.push_back(image(s.table, s.from + i) + " differs from image " + std::to_string(s.sourceFrom + i));
            }
        }
    }
    for(const OffsetBounds& b : offsetBounds) {
        const auto* rows = rowsOf(b.table);
        if(!rows) continue;
        // Starts each minimum at the highest int and each maximum at the lowest, so the first row
        // read replaces all four.
        int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN;
        for(const auto& [from, to] : imageRanges(b.images)) {
            for(int i = from; i <= to; ++i) {
                const eSpriteOffset* v = row(*rows, i);
                if(!v) continue;
                x0 = std::min(x0, v->x);
                x1 = std::max(x1, v->x);
                y0 = std::min(y0, v->y);
                y1 = std::max(y1, v->y);
            }
        }
        // With reached set, the extremes must equal the limits, so limits that are too wide fail
        // too. Otherwise the values only have to stay within them.
        const bool ok = b.reached ? x0 == b.x0 && x1 == b.x1 && y0 == b.y0 && y1 == b.y1
                                  : x0 >= b.x0 && x1 <= b.x1 && y0 >= b.y0 && y1 <= b.y1;
        if(!ok) {
            faults.push_back(std::string(b.table) + " images " + b.images + ": x " + std::to_string(x0) + ".." + std::to_string(x1) +
                             ", y " + std::to_string(y0) + ".." + std::to_string(y1));
        }
    }
    for(const OnlyZero& z : onlyZeros) {
        const auto* rows = rowsOf(z.table);
        for(int i = 1; rows && i <= static_cast<int>(rows->size()); ++i) {
            const eSpriteOffset& v = (*rows)[static_cast<size_t>(i - 1)];
            // Two-way again: the named image must be (0, 0), and no other image may be.
            if((v.x == 0 && v.y == 0) != (i == z.image)) faults.push_back(image(z.table, i) + (i == z.image ? " is not" : " is also") + " (0, 0)");
        }
    }
    for(const NegativeX& n : negativeXs) {
        const auto* rows = rowsOf(n.table);
        // Both the place and the number are checked, so a negative x that goes missing inside the
        // range is noticed as well as a stray one outside it.
        int count = 0;
        for(int i = 1; rows && i <= static_cast<int>(rows->size()); ++i) {
            if((*rows)[static_cast<size_t>(i - 1)].x >= 0) continue;
            ++count;
            if(i < n.from || i > n.to) faults.push_back(image(n.table, i) + ": x below 0 outside " + std::to_string(n.from) + "-" + std::to_string(n.to));
        }
        if(rows && count != n.rows) faults.push_back(std::string(n.table) + ": " + std::to_string(count) + " rows with x below 0");
    }
    for(const ZeroY& z : zeroYs) {
        const auto* rows = rowsOf(z.table);
        const auto ranges = imageRanges(z.images);
        int count = 0;
        for(int i = 1; rows && i <= static_cast<int>(rows->size()); ++i) {
            // Only rows with y at 0 go on to be counted and placed. The others need no check here.
            if((*rows)[static_cast<size_t>(i - 1)].y != 0) continue;
            ++count;
            if(!inRanges(ranges, i)) faults.push_back(image(z.table, i) + ": y 0 outside " + z.images);
        }
        if(rows && count != z.rows) faults.push_back(std::string(z.table) + ": " + std::to_string(count) + " rows with y 0");
    }
    for(const Mirrored& m : mirrored) {
        const eOffsetTableEntry* t = findOffsetTable(tableList, m.table);
        // The rows are worked out from the table together with the sheets. A table that is not
        // found counts as 0 mirrored rows.
        const size_t n = t ? mirroredRows(*t, sheetList).size() : 0;
        if(static_cast<int>(n) != m.rows) faults.push_back(std::string(m.table) + ": " + std::to_string(n) + " mirrored rows");
    }
    for(const OffsetEvery& e : offsetEvery) {
        const auto* rows = rowsOf(e.table);
        // Visits every step-th image: from 1 to 17 by 8 gives 1, 9 and 17. The step must be
        // positive for the loop to end.
        for(int i = e.from; rows && i <= e.to; i += e.step) {
            const eSpriteOffset* v = row(*rows, i);
            if(!v || v->x != e.value.x || (!e.xOnly && v->y != e.value.y)) {
                faults.push_back(image(e.table, i) + ": not " + (e.xOnly ? "x " + std::to_string(e.value.x) : describe(e.value)));
            }
        }
    }
    for(const OffsetBoundsSkip& b : offsetBoundsSkip) {
        const auto* rows = rowsOf(b.table);
        if(!rows) continue;
        int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN;
        for(int i = b.from; i <= b.to; ++i) {
            const eSpriteOffset* v = row(*rows, i);
            // Leaves out one position of each cycle before taking the extremes. From 1 with step 8
            // and skip 7, images 8, 16 and so on are passed over. The step must not be 0, as it is
            // a divisor.
            if(!v || (i - b.from) % b.step == b.skip) continue;
            x0 = std::min(x0, v->x);
            x1 = std::max(x1, v->x);
            y0 = std::min(y0, v->y);
            y1 = std::max(y1, v->y);
        }
        // The limits must be met exactly here, as there is no looser mode like the one in
        // OFFSET_BOUNDS.
        if(x0 != b.x0 || x1 != b.x1 || y0 != b.y0 || y1 != b.y1) {
            faults.push_back(std::string(b.table) + " images " + std::to_string(b.from) + "-" + std::to_string(b.to) + ": x " +
                             std::to_string(x0) + ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." + std::to_string(y1));
        }
    }
    for(const OffsetXs& o : offsetXs) {
        const auto* rows = rowsOf(o.table);
        const std::vector<int> xs = valueList(o.xs);
        // Value k belongs to image first + k, so the length of the list sets how many images are
        // checked.
        for(size_t k = 0; rows && k < xs.size(); ++k) {
            const eSpriteOffset* v = row(*rows, o.first + static_cast<int>(k));
            if(!v || v->x != xs[k]) faults.push_back(image(o.table, o.first + static_cast<int>(k)) + ": x not " + std::to_string(xs[k]));
        }
    }
    for(const OffsetBySize& o : offsetBySize) {
        const eSheetListEntry* s = findSheet(sheetList, o.sheet);
        // The table's name comes from the sheet entry. The temporary string lives until the end of
        // this statement, long enough for rowsOf to search with it and to copy it into a fault.
        const auto* rows = s ? rowsOf(std::string(s->offsets).c_str()) : nullptr;
        if(!s || !s->frames || !rows) {
            faults.push_back(std::string(o.sheet) + ": no frame or offset table");
            continue;
        }
        // An offset table has no height of its own, so the comparison uses the frames at height 30
        // alone.
        const auto& t30 = s->frames->forHeight(30);
        for(int r = 0; r < static_cast<int>(t30.size()); ++r) {
            const eSpriteFrame& f = t30[static_cast<size_t>(r)];
            // Frame rows count from 0, so adding the sheet's first image gives the image number
            // that row expects.
            const eSpriteOffset* v = row(*rows, s->first + r);
            // An empty frame has no width or height to derive an offset from.
            if(f.page < 0) continue;
            // A frame 40 wide with a delta of -2, for example, requires an x of 38.
            const int want = (o.x ? f.width : f.height) + o.delta;
            if(!v || (o.x ? v->x : v->y) != want) {
                faults.push_back(image(std::string(s->offsets).c_str(), s->first + r) + ": " + (o.x ? "x" : "y") + " not " +
                                 std::to_string(want) + " from " + describe(f));
            }
        }
    }
    // Finds the longest stretch of neighbouring images with equal offsets and expects exactly that
    // length.
    for(const LongestRun& l : longestRuns) {
        const auto* rows = rowsOf(l.table);
        int longest = 0;
        for(int i = l.from, run = 0; rows && i <= l.to; ++i) {
            const eSpriteOffset* v = row(*rows, i);
            // The first image has no predecessor here, so a run cannot reach back beyond the start
            // of the range.
            const eSpriteOffset* before = i > l.from ? row(*rows, i - 1) : nullptr;
            // Grows the run while a row equals the one before it and otherwise starts again at 1.
            // Offsets A, A, B, B, B give runs of 1, 2, 1, 2, 3, so the longest is 3.
            run = v && before && v->x == before->x && v->y == before->y ? run + 1 : 1;
            longest = std::max(longest, run);
        }
        if(longest != l.rows) {
            faults.push_back(std::string(l.table) + " images " + std::to_string(l.from) + "-" + std::to_string(l.to) +
                             ": the longest run of equal rows is " + std::to_string(longest));
        }
    }
    return faults;
}

} // namespace tablerows
