#pragma once

namespace artgen {

// The four tile heights, in table order.
inline constexpr int kTileHeights[4] = {15, 30, 45, 60};
inline constexpr int kPageSide = 2048;
// Wider or higher than this, an image has a page of its own.
inline constexpr int kLargeSide = 400;

// One dimension at tile height h from its value at 30: half rounded up at
// 15, three halves rounded up at 45, twice at 60, unchanged otherwise.
constexpr int scaleDimension(int at30, int tileHeight) {
    switch(tileHeight) {
    case 15: return (at30 + 1) / 2;
    case 45: return (3 * at30 + 1) / 2;
    case 60: return 2 * at30;
    default: return at30;
    }
}

// Index 0 to 3 of a tile height; -1 for any other.
constexpr int heightIndex(int tileHeight) {
    for(int i = 0; i < 4; ++i) {
        if(kTileHeights[i] == tileHeight) return i;
    }
    return -1;
}

// Width at 30 of a box or tile art n tiles across.
constexpr int footWidth(int tiles) { return 60 * tiles - 2; }

} // namespace artgen
