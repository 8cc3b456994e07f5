/*
 * Turns text ground plans into grids of cells and keeps two grids per god, the plan as read and
 * its transposed copy, for lookup by building type. Loading goes file by file: each line is split
 * into cells, the row lengths are compared, and the finished grid is transposed into the second
 * slot. Lookups return pointers into the shared table, so a later load or replacement changes what
 * holders of such a pointer see. Until something is loaded or set, lookups of valid types give
 * empty layouts, not null.
 */
#include "buildings/sanctuaries/esanctuarylayout.h"

#include <charconv>
#include <climits>
#include <cstdio>
#include <fstream>

#include "app/egamedirectory.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "characters/gods/egodtype.h"

namespace {
// Per god: the layout as read, then its transposed copy.
eSanctuaryLayout gLayouts[14][2];

// The range test protects the table index: type 98 rotated is gLayouts[2][1], while types 95 and
// 110 have no slot.
eSanctuaryLayout* layoutSlot(eBuildingType type, bool rotated) {
    const int t = static_cast<int>(type);
    if(t < 96 || t > 109) return nullptr;
    return &gLayouts[t - 96][rotated ? 1 : 0];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

// The whole text as an int32; false when it does not fit or is not a
// number.
bool layoutNumber(std::string_view text, int& value) {
    const char* const end = text.data() + text.size();
    // from_chars stops at the first character that does not fit, so the end test is needed to
    // refuse partly read text. A value too large, such as 2147483648, is reported through ec.
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end;
}

// The cell kind of a token's letters (compared as a whole).
int cellKind(std::string_view letters, bool& flag) {
    flag = false;
    if(letters == "s") return 1;
    if(letters == "t") return 2;
    if(letters == "tw") {
        flag = true;
        return 2;
    }
    if(letters == "m") return 3;
    if(letters == "a") return 4;
    if(letters == "b") return 5;
    if(letters == "c") return 6;
    if(letters == "ss") return 7;
    if(letters == "ot") return 8;
    if(letters == "v") return 9;
    if(letters == "ort") return 10;
    if(letters == "y") return 11;
    // Unknown letters still make a cell, one that places nothing. It takes up its column, so the
    // cells after it keep their positions.
    return 0;
}

// The layout slot of each ground plan file, in reading order.
struct eLayoutFile {
    const char* name;
    eGodType god;
};
constexpr eLayoutFile gLayoutFiles[] = {
    {"tesk.txt", eGodType::tesk},           {"ares.txt", eGodType::ares},
    {"aphrodite.txt", eGodType::aphrodite}, {"apollo.txt", eGodType::apollo},
    {"athena.txt", eGodType::athena},       {"atlas.txt", eGodType::atlas},
    {"artemis.txt", eGodType::artemis},     {"demeter.txt", eGodType::demeter},
    {"dionysus.txt", eGodType::dionysus},   {"hades.txt", eGodType::hades},
    {"hephaestus.txt", eGodType::hephaestus}, {"hera.txt", eGodType::hera},
    {"hermes.txt", eGodType::hermes},       {"koralith.txt", eGodType::koralith},
};
}

eSanctuaryLayout::eSanctuaryLayout(int rows, int cellsPerRow)
    : mRows(rows < 0 ? 0 : rows), mCellsPerRow(cellsPerRow < 0 ? 0 : cellsPerRow) {
    mCellRows.resize(mRows);
    for(int r = 0; r < mRows; r++) {
        auto& row = mCellRows[r];
        row.resize(mCellsPerRow);
        for(int c = 0; c < mCellsPerRow; c++) {
            row[c].row = r;
            row[c].column = c;
        }
    }
}

// The bounds come from the stored rows, not from mRows and mCellsPerRow, because cellRows() lets
// callers change the rows directly.
eSanctuaryCell* eSanctuaryLayout::cell(int row, int column) {
    if(row < 0 || row >= static_cast<int>(mCellRows.size())) return nullptr;
    auto& r = mCellRows[row];
    if(column < 0 || column >= static_cast<int>(r.size())) return nullptr;
    return &r[column];
}

// For "2_tw3 0_y14" the first cell has number 2, kind 2, the banner flag and trailing 3; the
// second has number 0, kind 12 + 4 = 16 and orientation 1. Cells are appended, so the caller
// passes an empty row.
bool readSanctuaryLine(std::string_view line, int row, eSanctuaryLayout::eRow& cells) {
    const size_t n = line.size();
    size_t i = 0;
    int column = 0;
    while(i < n) {
        if(!isDigit(line[i])) {
            i++;
            continue;
        }
        // A match can only start at the first digit of a run: a later start
        // ends the number at the same place.
        const size_t numberBegin = i;
        while(i < n && isDigit(line[i])) i++;
        // Digits without "_" and a letter after them are dropped and the scan goes on behind them.
        // In "3_4_s" the 3 is skipped and "4_s" becomes the cell.
        if(i + 1 >= n || line[i] != '_' || !isLetter(line[i + 1])) continue;
        const std::string_view number = line.substr(numberBegin, i - numberBegin);
        const size_t lettersBegin = ++i;
        while(i < n && isLetter(line[i])) i++;
        const std::string_view letters = line.substr(lettersBegin, i - lettersBegin);
        const size_t trailingBegin = i;
        while(i < n && isDigit(line[i])) i++;
        const std::string_view trailing = line.substr(trailingBegin, i - trailingBegin);

        eSanctuaryCell cell;
        cell.row = row;
        cell.column = column++;
        if(!layoutNumber(number, cell.number)) return false;
        cell.kind = cellKind(letters, cell.flag);
        // One digit after y is only an orientation and keeps kind 11, the sanctuary's own god.
        // With "y213" the orientation is 2 and the god 13, which gives kind 25.
        if(cell.kind == 11 && trailing.size() >= 2) {
            // A statue of another god: the orientation digit, then the god.
            cell.trailing = trailing[0] - '0';
            int god = 0;
            // The upper limit keeps 12 + god from overflowing an int.
            if(!layoutNumber(trailing.substr(1), god) || god > INT_MAX - 12) return false;
            cell.kind = 12 + god;
        } else if(!trailing.empty() && !layoutNumber(trailing, cell.trailing)) {
            return false;
        }
        if(cell.kind == 2 && !eTempleTileBuilding::validTileKind(cell.trailing)) return false;
        // Monuments, temple buildings and statues face one of four ways; a
        // piece placed with another orientation could not be loaded again.
        const bool oriented =
                cell.kind == 3 || cell.kind == 5 || (cell.kind >= 11 && cell.kind <= 25);
        if(oriented && (cell.trailing < 0 || cell.trailing > 3)) return false;
        cells.push_back(cell);
    }
    return true;
}

bool eSanctuaryLayout::read(const std::string& path) {
    *this = eSanctuaryLayout();
    // In binary mode a carriage return before the line feed may stay in the line; the line reader
    // skips it like other text between cells.
    std::ifstream file(path, std::ios::binary);
    if(!file.is_open()) {
        std::printf("File missing %s\n", path.c_str());
        return false;
    }
    const auto invalid = [&]() {
        std::printf("Invalid sanctuary %s\n", path.c_str());
        *this = eSanctuaryLayout();
        return false;
    };
    std::string line;
    while(std::getline(file, line)) {
        const int row = static_cast<int>(mCellRows.size());
        auto& cells = mCellRows.emplace_back();
        if(!readSanctuaryLine(line, row, cells)) return invalid();
        // Comparing each row with the one before makes all rows equally long. A blank line between
        // filled ones has no cells and fails here, while a line feed at the end of the file adds
        // no row.
        if(row > 0 && cells.size() != mCellRows[row - 1].size()) return invalid();
    }
    // No line, or lines without a single cell.
    if(mCellRows.empty() || mCellRows.front().empty()) return invalid();
    mRows = static_cast<int>(mCellRows.size());
    mCellsPerRow = static_cast<int>(mCellRows.front().size());
    return true;
}

// Mirrors the cell across the diagonal. Each mapping swaps values in pairs, so transposing twice
// gives the original back. A temple building at (2, 5) with orientation 2 moves to (5, 2) with
// orientation 3.
eSanctuaryCell transposedCell(const eSanctuaryCell& cell) {
    eSanctuaryCell result = cell;
    result.row = cell.column;
    result.column = cell.row;
    int& t = result.trailing;
    if(cell.kind == 1) {
        // Stairs directions mirrored across the diagonal.
        switch(t) {
        case 1: t = 7; break;
        case 7: t = 1; break;
        case 2: t = 6; break;
        case 6: t = 2; break;
        case 3: t = 5; break;
        case 5: t = 3; break;
        case 9: t = 11; break;
        case 11: t = 9; break;
        // Other directions stay as they are.
        default: break;
        }
    } else if(cell.kind == 3 || (cell.kind >= 11 && cell.kind <= 25)) {
        // Monuments and statues: 0 <-> 3, 1 <-> 2.
        if(t >= 0 && t <= 3) t = 3 - t;
    } else if(cell.kind == 5) {
        // The temple building: 0 <-> 1, 2 <-> 3.
        if(t >= 0 && t <= 3) t ^= 1;
    }
    return result;
}

// A plan of 3 rows with 5 cells becomes 5 rows with 3. The loops also stop at the real row
// lengths, so a short source row leaves the blank cells made by the constructor.
eSanctuaryLayout transposedLayout(const eSanctuaryLayout& layout) {
    const int rows = layout.rows();
    const int cellsPerRow = layout.cellsPerRow();
    eSanctuaryLayout result(cellsPerRow, rows);
    const auto& src = layout.cellRows();
    auto& dst = result.cellRows();
    for(int j = 0; j < rows && j < static_cast<int>(src.size()); j++) {
        const auto& srcRow = src[static_cast<size_t>(j)];
        for(int i = 0; i < cellsPerRow && i < static_cast<int>(srcRow.size()); i++) {
            dst[static_cast<size_t>(i)][static_cast<size_t>(j)] =
                    transposedCell(srcRow[static_cast<size_t>(i)]);
        }
    }
    return result;
}

const eSanctuaryLayout* sanctuaryLayout(eBuildingType type, bool rotated) {
    return layoutSlot(type, rotated);
}

// Only the chosen slot changes; a caller that replaces a plan has to set its transposed copy as
// well.
void setSanctuaryLayout(eBuildingType type, bool rotated, const eSanctuaryLayout& layout) {
    if(eSanctuaryLayout* const slot = layoutSlot(type, rotated)) *slot = layout;
}

void loadSanctuaryLayoutsFrom(const std::string& folder) {
    for(const auto& f : gLayoutFiles) {
        const int god = static_cast<int>(f.god);
        eSanctuaryLayout& plain = gLayouts[god][0];
        // The result needs no test: a failed read leaves the plan empty, and the transposed copy
        // of an empty plan is empty too.
        plain.read(folder + f.name);
        gLayouts[god][1] = transposedLayout(plain);
    }
}

void loadSanctuaryLayouts() {
    static bool loaded = false;
    if(loaded) return;
    // Set before the reading, so failed files are not tried again. Direct calls of
    // loadSanctuaryLayoutsFrom do not set it, and the first call here then overwrites their
    // layouts.
    loaded = true;
    loadSanctuaryLayoutsFrom(programFolder() + "../Sanctuaries/");
}
