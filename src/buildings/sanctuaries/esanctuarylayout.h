#pragma once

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
