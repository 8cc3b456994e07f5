#pragma once

#include <cstdint>
#include <vector>

// A square map table of the older game's adventure files, as the readers of
// QFile return it: width x height cells, row after row, each a byte or a
// signed 32-bit value. The cell at (column, row) is value number
// row x width + column of its block.
class ePakGrid {
public:
    // A grid of zeros; negative sizes count as 0.
    ePakGrid(int width, int height, bool intCells);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    bool intCells() const { return mIntCells; }

    // The cell, or 0 when column or row lies outside the grid. A byte grid
    // answers intAt with its byte; an int grid answers byteAt with the low
    // byte of its value.
    uint8_t byteAt(int column, int row) const;
    int32_t intAt(int column, int row) const;

    // Whole rows for the readers: a byte grid has only byte rows, an int
    // grid only int rows (null for the other kind or a row outside).
    uint8_t* byteRow(int row);
    int32_t* intRow(int row);

private:
    bool inside(int column, int row) const {
        return column >= 0 && row >= 0 && column < mWidth && row < mHeight;
    }

    int mWidth;
    int mHeight;
    bool mIntCells;
    std::vector<uint8_t> mBytes;
    std::vector<int32_t> mInts;
};
