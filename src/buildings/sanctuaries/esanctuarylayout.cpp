#include "buildings/sanctuaries/esanctuarylayout.h"

namespace {
// Per god: the layout as read, then its transposed copy.
eSanctuaryLayout gLayouts[14][2];

eSanctuaryLayout* layoutSlot(eBuildingType type, bool rotated) {
    const int t = static_cast<int>(type);
    if(t < 96 || t > 109) return nullptr;
    return &gLayouts[t - 96][rotated ? 1 : 0];
}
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

eSanctuaryCell* eSanctuaryLayout::cell(int row, int column) {
    if(row < 0 || row >= static_cast<int>(mCellRows.size())) return nullptr;
    auto& r = mCellRows[row];
    if(column < 0 || column >= static_cast<int>(r.size())) return nullptr;
    return &r[column];
}

const eSanctuaryLayout* sanctuaryLayout(eBuildingType type, bool rotated) {
    return layoutSlot(type, rotated);
}

void setSanctuaryLayout(eBuildingType type, bool rotated, const eSanctuaryLayout& layout) {
    if(eSanctuaryLayout* const slot = layoutSlot(type, rotated)) *slot = layout;
}
