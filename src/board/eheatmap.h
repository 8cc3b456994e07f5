#pragma once

#include <climits>
#include <vector>

// Strength and reach of the heat a building radiates. A range of 0 or less
// radiates nothing.
struct eHeat {
    int heat = 0;
    int range = 0;
};

// Heat of every tile of a rectangle in grid coordinates: how strongly the
// buildings around each tile attract something. Each building's heat fades
// linearly with the distance from its footprint.
class eHeatMap {
public:
    struct eCell {
        bool outside = false; // the tile belongs to another city
        bool set = false;     // some heat reached the tile
        // On a map that takes cells from rating tasks (the board's): the
        // stamp of the task whose result wrote the cell last.
        int stamp = INT_MIN;
        double heat = 0.;
    };

    // A window of the map and its hottest cell.
    struct eHotSpot {
        int column = 0;
        int row = 0;
        int width = 0;
        int height = 0;
        double heat = 0.;
        int bestColumn = 0;
        int bestRow = 0;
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

    // Adds the heat of a footprint given in board coordinates (x, y, width,
    // height): every tile at distance d <= range from the footprint (0
    // inside it) gets (range - d) / range x heat x 0.5 and is marked set;
    // tiles without a cell in the map are skipped.
    void addHeat(const eHeat& heat, int x, int y, int width, int height);

    // The hottest cell of every 10 x 10 window of the rectangle (the last
    // windows of a row or column band may be smaller), among the cells
    // that are set and not outside; windows without such a cell add
    // nothing. Windows go column band by column band, then row band by row
    // band.
    std::vector<eHotSpot> hotSpots() const;

private:
    int mColumn = 0;
    int mRow = 0;
    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::vector<eCell>> mCells; // per column of the rectangle
};
