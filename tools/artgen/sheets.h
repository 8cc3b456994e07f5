#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model.h"
#include "packer.h"

namespace artgen {

// One row of a sheet as its blocks make it.
struct RowInfo {
    bool stored = false;
    bool unread = false;  // stored but never cut
    int mirrorOf = -1;    // an empty row drawn as the mirror of this row
    int block = -1;
    int indexInBlock = 0; // place among the block's stored rows
    Size size30;          // stored rows only
};

// Rows of blocks, without sizes.
std::vector<RowInfo> expandBlocks(const std::vector<Block>& blocks);

// Rows with sizes at 30: blocks' sizes (varied and scaled), then per
// direction sizes, then per row sizes. sizesAs: rows of the sheet whose
// sizes this one copies, or null.
std::vector<RowInfo> sheetRows(const Sheet& sheet, const std::vector<RowInfo>* sizesAs);

// A sheet of the packs, described or a stub.
struct BuiltSheet {
    const PackSheet* pack = nullptr;
    const Sheet* desc = nullptr; // null: a stub, one labelled page per entry
    std::vector<RowInfo> rows;
    std::array<std::vector<Placed>, 4> frames;
    // Size of each page of pack->pages[i], cropped to what its rectangles fill.
    std::array<std::vector<Size>, 4> pageSizes;
};

struct Built {
    std::vector<BuiltSheet> sheets; // in packs.art order
    std::map<std::string, std::vector<Point>> offsets;
    const BuiltSheet* find(const std::string& name) const;
};

// Size of a stub page of a sheet at a tile height.
Size stubPageSize(const std::string& sheet, int tileHeight);

// Lays out every described sheet at the four heights, checks its pages
// against packs.art, its pins against pins.txt and its expectations, and
// builds the offset tables. Throws ArtError naming the statement at fault.
Built buildTables(const Model& model);

// The table of one sheet at one height (index 0 to 3), from rows with sizes.
std::vector<Placed> layoutSheet(const Sheet& sheet, const std::vector<RowInfo>& rows, int heightIndex);

// "1-17 (17 pages)".
std::string describePages(const std::vector<int>& pages);

} // namespace artgen
