#pragma once

#include <vector>

// Strength and reach of the heat a building radiates.
struct eHeat {
    int heat = 0;
    int range = 0;
};

// Heat of every tile of a rectangle in grid coordinates.
class eHeatMap {
public:
    struct eCell {
        bool outside = false; // the tile belongs to another city
        bool set = false;     // some heat reached the tile
        double heat = 0.;
    };

    // Sets the rectangle and makes width x height cleared cells.
    void reset(int column, int row, int width, int height);

    int column() const { return mColumn; }
    int row() const { return mRow; }
    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // True when the grid cell lies in the rectangle.
    bool contains(int column, int row) const;
    // The cell at a grid position; it must lie in the rectangle.
    eCell& cell(int column, int row);
    const eCell& cell(int column, int row) const;
    double heatAt(int column, int row) const { return cell(column, row).heat; }

private:
    int mColumn = 0;
    int mRow = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::vector<eCell>> mCells; // per column of the rectangle
};
