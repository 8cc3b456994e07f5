#pragma once

#include <climits>
#include <span>
#include <string>
#include <vector>

#include "textures/epackdirectory.h"
#include "textures/esheetlist.h"
#include "textures/etexturecollection.h"

// Checks of the generated frame and offset tables against the rules every
// table follows, over the sheet list. Each returns one line per fault,
// naming the sheet or table, the tile height and the row; an empty list
// when all holds. Families of sheets need nothing of their own here: a
// described sheet is checked as soon as the sheet list names it.

// The rows a block layout leaves empty, and the row each mirrored row
// mirrors (-1 for none), row by row, from the block kinds alone.
struct eBlockRows {
    std::vector<bool> stored;
    std::vector<int> mirrorOf;
};
eBlockRows expectedBlockRows(std::span<const eSheetBlock> blocks, int rows);

// A described sheet's four frame tables: row counts, blocks covering the
// rows, exact empty rows where the blocks put them, the size rule across
// heights, bounds, no overlap on a page, the pages each height names equal
// to the sheet's pages (and each rectangle inside its page's size), and
// every table equal to a fresh packing of its sizes (with its pins) by the
// generator's packer.
std::vector<std::string> checkFrameTables(const eSheetListEntry& sheet);

// The directory holds exactly the pages the sheet lists at each height.
std::vector<std::string> checkDirectoryPages(const eSheetListEntry& sheet,
                                             std::span<const ePackDirectoryEntry> directory);

// An offset table: its size (and capacity), runs in order inside it, each
// sheet run matching its sheet, the mirror rule on every mirrored row
// (reflected against the width at 30 of its source, or copied), its equal
// runs, imageless rows and last row.
std::vector<std::string> checkOffsetTable(const eOffsetTableEntry& table,
                                          std::span<const eSheetListEntry> sheets);

// The mirrored rows of a table's runs: image and source image, with the
// source's width at 30 (from its sheet's table, or the run's).
struct eMirroredRow {
    int image;
    int source;
    int width30;
};
std::vector<eMirroredRow> mirroredRows(const eOffsetTableEntry& table,
                                       std::span<const eSheetListEntry> sheets);

// A cut a sheet's loader makes: a block other than an empty or unread one,
// by image numbers (both ends included), and the member it fills.
struct eSheetCut {
    eSheetBlockKind kind;
    int from;
    int to;
    std::string_view role;
    bool operator==(const eSheetCut&) const = default;
};
std::vector<eSheetCut> loaderCuts(const eSheetListEntry& sheet);

// The offset rows (image - 1) the loaders of a sheet read: every image of
// every cut, mirrored directions included (not the finish pattern's empty
// rows, nor a boat's even positions).
std::vector<int> offsetRowsRead(const eSheetListEntry& sheet);

const eSheetListEntry* findSheet(std::span<const eSheetListEntry> sheets, std::string_view name);
// A described sheet of the generated sheet list, with its frame tables, and
// a generated offset table's rows, by name; each throws std::runtime_error
// naming what the lists lack.
const eSheetListEntry& describedSheet(std::string_view name);
const std::vector<eSpriteOffset>& generatedOffsets(std::string_view table);

// "{page, x, y, width, height}".
std::string frameText(const eSpriteFrame& f);

// Least and greatest x and y of a set of offset rows.
struct eOffsetBounds {
    int x0 = INT_MAX;
    int x1 = INT_MIN;
    int y0 = INT_MAX;
    int y1 = INT_MIN;
    void add(const eSpriteOffset& o);
    // "x X0..X1, y Y0..Y1".
    std::string text() const;
};
// The listed page of a sheet at a tile height, or null.
const eSheetPage* findSheetPage(const eSheetListEntry& sheet, int tileHeight, int page);
const eOffsetTableEntry* findOffsetTable(std::span<const eOffsetTableEntry> tables,
                                         std::string_view name);

// The number of sprites in each collection of a list, in order.
std::vector<int> collectionSizes(const std::vector<eTextureCollection>& list);
