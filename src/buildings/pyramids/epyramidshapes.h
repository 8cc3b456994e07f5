#pragma once

#include <functional>
#include <vector>

#include "buildings/ebuildingtype.h"

// A square ring of wall blocks at one level, from corner (x0, y0) to
// (x1, y1) relative to the pyramid's corner. The shapes of the edge walls
// run in walking order; the top and bottom edges take topBottom, the right
// and left edges rightLeft.
struct ePyramidRing {
    int level = 0;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    std::vector<int> topBottom;
    std::vector<int> rightLeft;
};

enum class ePyramidPiece { top, tile, statue, monument, altar, temple, observatory, museum };

// Any other element: its kind, level and tile (the main tile of a large
// one); value is a tile's variant or a statue's or monument's orientation,
// god a statue's or monument's god (-1 for the family's god).
struct ePyramidPieceAt {
    ePyramidPiece kind = ePyramidPiece::top;
    int level = 0;
    int x = 0;
    int y = 0;
    int value = 0;
    int god = -1;
};

struct ePyramidShape {
    std::vector<ePyramidRing> rings;
    std::vector<ePyramidPieceAt> elements;
};

// The layout of a pyramid type 127-180; empty for any other type.
const ePyramidShape& pyramidShape(eBuildingType type);

// Walks a ring's walls: the corner (x0, y0) with direction 7, the top edge
// (direction 0), the corner (x1, y0) with 1, the right edge (2), the corner
// (x1, y1) with 3, the bottom edge backwards (4), the corner (x0, y1) with
// 5 and the left edge backwards (6). Corners have shape 0.
void forEachRingWall(const ePyramidRing& ring,
                     const std::function<void(int x, int y, int direction, int shape)>& f);
