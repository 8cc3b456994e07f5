#pragma once

#include <array>
#include <cstdint>

// The neighbour patterns of tile edges. A row names the eight neighbours
// in the screen order of a view rotation: n0 top-right, n1 right,
// n2 bottom-right, n3 bottom, n4 bottom-left, n5 left, n6 top-left, n7 top.
// Masks below hold bit k for neighbour nk.

// An edge pattern row: 's' the neighbour counts as the tile's own kind,
// 'o' as the other kind, '.' either. Every one of the 256 layouts falls
// under exactly one row; pattern -1 is the all-same row.
struct eEdgePatternRow {
    int pattern;
    char cells[9];
};
extern const std::array<eEdgePatternRow, 47> edgePatternRows;

// The edge pattern (0-45) of the neighbours set in otherMask, -1 when
// none is set.
int edgePatternOf(unsigned otherMask);

// A shore pattern row: 'w' water, 'b' beach, 'o' other terrain, 'x' water
// or beach, 'y' water or other, 'z' beach or other. The rows are disjoint.
struct eShorePatternRow {
    int pattern;
    char cells[9];
};
extern const std::array<eShorePatternRow, 24> shorePatternRows;

// The shore pattern (0-23) of a layout given as the neighbours that are
// water and those that are beach (the rest are other), or -1.
int shorePatternOf(unsigned waterMask, unsigned beachMask);

// Turns a mask by board direction (bit d for eOrientation d) into the
// view order of a rotation: view position k is direction (k + 6r) mod 8.
inline unsigned boardToViewMask(unsigned boardMask, int rotation) {
    const unsigned first = (0u - 2u * static_cast<unsigned>(rotation)) & 7u;
    return ((boardMask >> first) | (boardMask << (8u - first))) & 0xFFu;
}
