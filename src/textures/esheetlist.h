#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "textures/espriteframe.h"

// How a run of rows of a sheet is cut.
enum class eSheetBlockKind : int32_t {
    strip,   // single images
    dir8,    // groups of 8 directions, 4 to 6 mirrored
    flat8,   // one group of 8 directions into one collection
    dir16,   // groups of 16, 8 to 14 mirrored
    boat16,  // groups of 16 read at every second image
    dir32,   // 32 directions, 16 to 30 mirrored
    finish4, // groups of 4, the third empty
    empty    // rows without images
};

struct eSheetBlock {
    eSheetBlockKind kind;
    int32_t firstRow;
    int32_t rows;
    std::string_view role;
};

// Size of one page of a sheet at one tile height.
struct eSheetPage {
    int32_t tileHeight;
    int32_t page;
    int32_t width;
    int32_t height;
};

// A rectangle placed before the rest of its table was packed.
struct eSheetPin {
    int32_t tileHeight;
    int32_t row;
    int32_t page;
    int32_t x;
    int32_t y;
};

// A sheet of the texture packs as the art generator made it. A sheet not
// yet described has stub pages and no frame tables (rows 0, frames null).
struct eSheetListEntry {
    std::string_view name;
    bool interface; // pages in pack 0 rather than the size packs
    bool described;
    int32_t first;
    int32_t rows;
    std::span<const eSheetBlock> blocks;
    std::string_view offsets; // offset table name, empty for none
    const eFrameTables* frames;
    std::span<const eSheetPage> pages;
    std::span<const eSheetPin> pins;
};

// A run of rows of an offset table: the images of one sheet, or a range of
// images no sheet holds yet, laid out in blocks (a strip when it has no
// layout) of images width30 wide at tile height 30, or, where sizesOf names
// a sheet, its first rows as wide as that sheet's stored rows.
struct eOffsetRun {
    int32_t firstImage;
    int32_t rows;
    std::string_view sheet; // empty for a range without a sheet
    std::span<const eSheetBlock> blocks;
    int32_t width30;        // ranges without a sheet only
    std::string_view sizesOf;
};

// Rows from..to of an offset table equal rows sourceFrom.. of table (its
// own when the name is empty).
struct eOffsetSameRun {
    int32_t from;
    int32_t to;
    std::string_view table;
    int32_t sourceFrom;
};

struct eSheetImageRange {
    int32_t from;
    int32_t to;
};

// An offset table as the art generator made it. A mirrored row (directions
// 4-6 of 8, 8-14 of 16, 16-30 of 32) reflects its source's row, (width at
// 30 of the source - x, y), or copies it when mirrorCopy is set.
struct eOffsetTableEntry {
    std::string_view name;
    const std::vector<eSpriteOffset>* table;
    int32_t rows;
    bool mirrorCopy;
    bool hasLast; // the last row is `last` and belongs to no image
    eSpriteOffset last;
    std::span<const eOffsetRun> runs; // in image order
    std::span<const eOffsetSameRun> sames;
    std::span<const eSheetImageRange> imageless;
};

// A picture of the packs ("Tesk_Defeat.jpg" at each height it exists at).
struct ePictureListEntry {
    std::string_view path;
    int32_t width;
    int32_t height;
};

// Every sheet of the packs, in name order, every picture, in path order, and
// every offset table, in name order.
extern const std::span<const eSheetListEntry> sheetList;
extern const std::span<const ePictureListEntry> pictureList;
extern const std::span<const eOffsetTableEntry> offsetTableList;
