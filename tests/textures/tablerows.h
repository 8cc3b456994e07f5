#pragma once

#include <span>
#include <string>
#include <vector>

#include "textures/esheetlist.h"

// The rows the generated sprite tables must hold (table_rows.inc), one
// array per kind, and the check of each against the generated tables.
// Every check returns one line per row that does not hold.
namespace tablerows {

struct Sheet {
    const char* name;
    int first;
    int rows;
    int emptyRows;
    const char* pages[4];
};
struct SheetOffsets {
    const char* sheet;
    const char* table;
};
struct Frame {
    const char* sheet;
    int height;
    int row;
    eSpriteFrame frame;
};
struct Sizes {
    const char* sheet;
    int height;
    int fromRow, toRow;
    int wMin, wMax, hMin, hMax;
};
struct ExactWidth {
    const char* sheet;
    int height;
    int width;
    int fromRow, toRow;
};
struct TileWidths {
    const char* sheet;
    const char* uncut;
};
struct Differing {
    const char* sheet;
    const char* other;
    int height;
    int rows;
};
struct OneLine {
    const char* sheet;
    int height;
};
struct PageHolds {
    const char* sheet;
    int height;
    int page;
    int fromRow, toRow;
};
struct Table {
    const char* table;
    int rows;
    bool mirrorCopy;
};
struct Offset {
    const char* table;
    int from, to;
    eSpriteOffset value;
};
struct OffsetEight {
    const char* table;
    int from, to;
    eSpriteOffset stored, mirrored;
};
struct OffsetSame {
    const char* table;
    int from, to, sourceFrom;
};
struct OffsetBounds {
    const char* table;
    const char* images;
    int x0, x1, y0, y1;
    bool reached;
};
struct OnlyZero {
    const char* table;
    int image;
};
struct NegativeX {
    const char* table;
    int rows;
    int from, to;
};
struct ZeroY {
    const char* table;
    int rows;
    const char* images;
};
struct Mirrored {
    const char* table;
    int rows;
};
struct PlacedBefore {
    const char* sheet;
    int height;
    int row;
    int x, y;
};
struct OffsetEvery {
    const char* table;
    int from, to, step;
    bool xOnly;
    eSpriteOffset value;
};
struct OffsetBoundsSkip {
    const char* table;
    int from, to, step, skip;
    int x0, x1, y0, y1;
};
struct OffsetXs {
    const char* table;
    int first;
    const char* xs;
};
struct OffsetBySize {
    const char* sheet;
    bool x; // x = width + delta, else y = height + delta (sizes at 30)
    int delta;
};
struct LongestRun {
    const char* table;
    int from, to;
    int rows;
};

extern const std::span<const Sheet> sheets;
extern const std::span<const SheetOffsets> sheetOffsets;
extern const std::span<const Frame> frames;
extern const std::span<const Sizes> sizes;
extern const std::span<const ExactWidth> exactWidths;
extern const std::span<const TileWidths> tileWidths;
extern const std::span<const Differing> differing;
extern const std::span<const OneLine> oneLines;
extern const std::span<const PageHolds> pageHolds;
extern const std::span<const Table> tables;
extern const std::span<const Offset> offsets;
extern const std::span<const OffsetEight> offsetEights;
extern const std::span<const OffsetSame> offsetSames;
extern const std::span<const OffsetBounds> offsetBounds;
extern const std::span<const OnlyZero> onlyZeros;
extern const std::span<const NegativeX> negativeXs;
extern const std::span<const ZeroY> zeroYs;
extern const std::span<const Mirrored> mirrored;
extern const std::span<const PlacedBefore> placedBefore;
extern const std::span<const OffsetEvery> offsetEvery;
extern const std::span<const OffsetBoundsSkip> offsetBoundsSkip;
extern const std::span<const OffsetXs> offsetXs;
extern const std::span<const OffsetBySize> offsetBySize;
extern const std::span<const LongestRun> longestRuns;

// "1-42,82-268,3180" as inclusive ranges; an empty text gives none.
std::vector<std::pair<int, int>> imageRanges(const std::string& text);
// "26,26,25,23*3" as the values it lists, "V*N" standing for N times V.
std::vector<int> valueList(const std::string& text);

// The checks of the frame-table rows and of the offset-table rows over
// the given lists.
std::vector<std::string> checkFrameRows(std::span<const eSheetListEntry> sheetList);
std::vector<std::string> checkOffsetRows(std::span<const eSheetListEntry> sheetList,
                                         std::span<const eOffsetTableEntry> tableList);

} // namespace tablerows
