#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "buildings/ebuildingtype.h"

// One cell of a sanctuary ground plan. The cell at row r and column c lies
// on board tile (x0 + r, y0 + c) of a sanctuary whose top corner is
// (x0, y0).
struct eSanctuaryCell {
    int row = 0;
    int column = 0;
    // Elevation of the tile in levels (two altitude units each).
    int number = 0;
    // Orientation, variant or direction, by kind; 0 when none.
    int trailing = 0;
    // What the cell places: 0 nothing, 1 stairs, 2 temple tile, 3 monument,
    // 4 altar, 5 temple building, 6-10 special cells, 11 statue of the
    // sanctuary's god, 12-25 statue of god kind - 12.
    int kind = 0;
    // A temple tile that is also a banner spot of the sanctuary.
    bool flag = false;
};

// The ground plan of one god's sanctuary: rows along x, cells along y.
class eSanctuaryLayout {
public:
    using eRow = std::vector<eSanctuaryCell>;

    eSanctuaryLayout() = default;
    // rows x cellsPerRow cells; every cell knows its row and column.
    eSanctuaryLayout(int rows, int cellsPerRow);

    int rows() const { return mRows; }
    int cellsPerRow() const { return mCellsPerRow; }
    const std::vector<eRow>& cellRows() const { return mCellRows; }
    std::vector<eRow>& cellRows() { return mCellRows; }

    // The cell at (row, column); null outside the layout.
    eSanctuaryCell* cell(int row, int column);

    // Reads a ground plan file into this layout, replacing what it held:
    // one row per line (lines end at a line feed), one cell per token.
    // A missing file prints "File missing <path>"; lines of different cell
    // counts, a file without cells or a bad token print "Invalid sanctuary
    // <path>". On failure the layout is left empty and false is returned.
    bool read(const std::string& path);

private:
    int mRows = 0;
    int mCellsPerRow = 0;
    std::vector<eRow> mCellRows;
};

// The layout of a sanctuary type 96-109 (god type - 96), or its transposed
// copy when rotated; null for every other type. The layouts live for the
// whole program run and are empty until installed.
const eSanctuaryLayout* sanctuaryLayout(eBuildingType type, bool rotated);
// Replaces one of the layouts. Nothing for a type outside 96-109.
void setSanctuaryLayout(eBuildingType type, bool rotated, const eSanctuaryLayout& layout);

// Appends the cells of one line of a ground plan: every match of
// "([0-9]+)_([a-z]+)([0-9]*)" from left to right, the text between matches
// skipped, column = the match's index. False (cells then partly filled) for
// a number beyond int32, a temple tile kind outside 0-5 and 10-15, or a
// monument, temple building or statue orientation outside 0-3.
bool readSanctuaryLine(std::string_view line, int row, eSanctuaryLayout::eRow& cells);

// A cell of the copy turned by a quarter: row and column swapped, stairs
// directions and piece orientations mapped to the turned view.
eSanctuaryCell transposedCell(const eSanctuaryCell& cell);
// The copy turned by a quarter: rows and cells per row swapped, row i holds
// the turned cells of column i.
eSanctuaryLayout transposedLayout(const eSanctuaryLayout& layout);

// Reads the fourteen gods' ground plans from folder (ending with a
// separator) and installs each with its transposed copy; a file that fails
// leaves its god's two layouts empty. Runs on every call.
void loadSanctuaryLayoutsFrom(const std::string& folder);
// Reads the ground plans from the program folder + "../Sanctuaries/", on
// the first call of the program run only.
void loadSanctuaryLayouts();
