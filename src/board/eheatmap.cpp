#include "board/eheatmap.h"

void eHeatMap::reset(int column, int row, int width, int height) {
    mColumn = column;
    mRow = row;
    mWidth = width > 0 ? width : 0;
    mHeight = height > 0 ? height : 0;
    mCells.assign(mWidth, std::vector<eCell>(mHeight));
}

bool eHeatMap::contains(int column, int row) const {
    return column >= mColumn && column < mColumn + mWidth &&
           row >= mRow && row < mRow + mHeight;
}

eHeatMap::eCell& eHeatMap::cell(int column, int row) {
    return mCells[column - mColumn][row - mRow];
}

const eHeatMap::eCell& eHeatMap::cell(int column, int row) const {
    return mCells[column - mColumn][row - mRow];
}
