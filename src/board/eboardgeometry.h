#pragma once

#include <functional>

#include <SDL_rect.h>

#include "board/ecityid.h"

class eGameBoard;
class eTile;
class eTileBase;

// Grid <-> board coordinates. Tiles are stored in columns and rows; the
// tile in column c, row r has x = c + (r + 1) / 2 and y = r / 2 - c, and
// conversely row = x + y, column = row / 2 - y. Divisions truncate toward
// zero.
void gridToBoard(int column, int row, int& x, int& y);
void boardToGrid(int x, int y, int& column, int& row);
// The columns and rows (x, y, w, h of the grid) that hold every tile of a
// rectangle of board coordinates, with a cell to spare on each side for
// the truncating divisions.
SDL_Rect gridRectOf(const SDL_Rect& boardRect);

// The tile lies inside the rectangle of board coordinates; false for none.
bool tileInRect(const eTileBase* tile, const SDL_Rect& rect);

// (x, y) lies within the rectangle. Summed in 64 bits: a rectangle from a
// saved game may reach the int range's end.
inline bool rectContains(const SDL_Rect& r, int x, int y) {
    return x >= r.x && x < static_cast<long long>(r.x) + r.w && y >= r.y &&
           y < static_cast<long long>(r.y) + r.h;
}

// The view cell (c, r) that shows the storage cell (column, row) when the
// view is turned by rotation 0-3 on a grid of w columns and h rows: the
// inverse of eGameBoard::tileAtView, so that the view cell holds the cell.
void cellToViewCell(int column, int row, int rotation, int w, int h, int& c, int& r);
// Board coordinates to the coordinates of the view turned by rotation 1-3
// (rotation 0 leaves them unchanged); w and h are the board's columns and
// rows.
void toViewCoordinates(int& x, int& y, int rotation, int w, int h);
// View coordinates back to board coordinates.
void fromViewCoordinates(int& x, int& y, int rotation, int w, int h);
// View tile coordinates (i, j) of the view turned by direction 1-3 to the
// board coordinates (x, y) of the tile shown there (fromViewCoordinates).
void viewToBoardTile(int i, int j, int& x, int& y, int direction, int w, int h);
// The tile lies in the rectangle of board coordinates; false for none.
bool tileInRect(const eTileBase* tile, const SDL_Rect& rect);
// A board rectangle (x, y, w, h) as seen in the rotated view.
SDL_Rect rotateRect(const SDL_Rect& rect, int rotation, int w, int h);

// Calls func(dx, dy) over the square ring of the radius (four passes: top
// row, bottom row, left column, right column, every step-th position);
// stops and returns true at the first call that returns true.
bool iterateSquareRing(int radius, const std::function<bool(int& dx, int& dy)>& func,
                       int step = 1);
// Calls func(dx, dy) over the perimeter of a circle of the radius.
void iterateCircle(int radius, const std::function<void(int& dx, int& dy)>& func);

// Searching outward from (x, y) within the start tile's city: the first
// tile whose road network has at least minNetwork tiles, else the first
// walkable tile seen, else null. Null when (x, y) names no tile.
eTile* findRoadTileNear(int x, int y, eGameBoard* board, int minNetwork);
// Whether any tile of the city is walkable (roads are): without one,
// findRoadTileNear with minNetwork 1 or more finds nothing for a start tile
// of that city. A flat pass over the tiles, far cheaper than the search's
// ring walk over the whole board.
bool cityHasWalkableTile(const eGameBoard* board, eCityId cityId);

// The four shoreline patterns shore buildings need around a tile.
bool isShoreSiteA(eTile* tile);
bool isShoreSiteB(eTile* tile);
bool isShoreSiteC(eTile* tile);
bool isShoreSiteD(eTile* tile);
