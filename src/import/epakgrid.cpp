/*
 * Keeps the cells in one of two vectors, picked at construction, while the other stays empty; the
 * row pointers let a reader fill that storage in place for later lookups by cell.
 */
#include "import/epakgrid.h"

#include <algorithm>

ePakGrid::ePakGrid(int width, int height, bool intCells)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)), mIntCells(intCells) {
    // Widened before multiplying, so large sizes do not overflow int.
    const size_t cells = static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight);
    if(mIntCells) mInts.assign(cells, 0);
    else mBytes.assign(cells, 0);
}

uint8_t ePakGrid::byteAt(int column, int row) const {
    if(!inside(column, row)) return 0;
    const size_t i = static_cast<size_t>(row) * mWidth + column;
    // A cell of 0x1234 gives 0x34, and -1 gives 255.
    if(mIntCells) return static_cast<uint8_t>(mInts[i] & 0xff);
    return mBytes[i];
}

int32_t ePakGrid::intAt(int column, int row) const {
    if(!inside(column, row)) return 0;
    const size_t i = static_cast<size_t>(row) * mWidth + column;
    if(mIntCells) return mInts[i];
    return mBytes[i];
}

uint8_t* ePakGrid::byteRow(int row) {
    if(mIntCells || row < 0 || row >= mHeight) return nullptr;
    return mBytes.data() + static_cast<size_t>(row) * mWidth;
}

int32_t* ePakGrid::intRow(int row) {
    // The kind is tested first because a byte grid's mInts has no cells to point into.
    if(!mIntCells || row < 0 || row >= mHeight) return nullptr;
    return mInts.data() + static_cast<size_t>(row) * mWidth;
}
