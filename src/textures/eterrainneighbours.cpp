#include "textures/eterrainneighbours.h"

#include <array>
#include <cstdint>

#include "board/etile.h"

namespace {

// Neighbour classes: W beach or water, O any other of the low sixteen
// terrain bits, A any of them.
constexpr int32_t gWaterMask = 6;
constexpr int32_t gOtherMask = 0xFFF9;
constexpr int32_t gAnyMask = 0xFFFF;

// One edge pattern as three masks over the screen positions in view order
// (bit k: 0 top-right, 1 right, 2 bottom-right, 3 bottom, 4 bottom-left,
// 5 left, 6 top-left, 7 top): the positions that must be W, O and A.
struct ePattern {
    uint8_t water = 0;
    uint8_t other = 0;
    uint8_t any = 0;
};

// Builds a pattern from its eight classes written in the order top,
// top-right, right, bottom-right, bottom, bottom-left, left, top-left.
constexpr ePattern pattern(const char (&classes)[9]) {
    // Screen position k of each written column.
    constexpr int positions[8] = {7, 0, 1, 2, 3, 4, 5, 6};
    ePattern p;
    for(int i = 0; i < 8; i++) {
        const auto bit = static_cast<uint8_t>(1u << positions[i]);
        switch(classes[i]) {
        case 'W': p.water |= bit; break;
        case 'O': p.other |= bit; break;
        default: p.any |= bit; break;
        }
    }
    return p;
}

constexpr std::array<ePattern, 12> gPatterns = {
    pattern("WWWWAOAW"), // O along the bottom-left edge
    pattern("WWWWWWOW"), // the left corner only
    pattern("AWWWWWAO"), // along the top-left edge
    pattern("OWWWWWWW"), // the top corner only
    pattern("AOAWWWWW"), // along the top-right edge
    pattern("WWOWWWWW"), // the right corner only
    pattern("WWAOAWWW"), // along the bottom-right edge
    pattern("WWWWOWWW"), // the bottom corner only
    pattern("AWWWAOAO"), // bottom-left and top-left edges
    pattern("AOAWWWAO"), // top-right and top-left edges
    pattern("AOAOAWWW"), // top-right and bottom-right edges
    pattern("WWAOAOAW"), // bottom-right and bottom-left edges
};

} // namespace

int eTile::beachEdgePattern(int viewRotation) const {
    const int32_t own = static_cast<int32_t>(terrain());
    if(own != static_cast<int32_t>(eTerrain::beach)) return -1;
    // The classes by board direction d (bit d), then turned to screen
    // positions: position k views direction (k + first) mod 8, as in
    // neighboursInView, so the view masks are the board masks rotated
    // right by first bits.
    unsigned boardWater = 0;
    unsigned boardOther = 0;
    unsigned boardAny = 0;
    for(unsigned d = 0; d < 8; d++) {
        const eTile* const n = neighbour(static_cast<eOrientation>(d));
        const int32_t t = n ? static_cast<int32_t>(n->terrain()) : own;
        const unsigned bit = 1u << d;
        if(t & gWaterMask) boardWater |= bit;
        if(t & gOtherMask) boardOther |= bit;
        if(t & gAnyMask) boardAny |= bit;
    }
    const unsigned first = (0u - 2u * static_cast<unsigned>(viewRotation)) & 7u;
    const auto toView = [first](unsigned m) {
        return static_cast<uint8_t>(((m >> first) | (m << (8u - first))) & 0xFFu);
    };
    const uint8_t water = toView(boardWater);
    const uint8_t other = toView(boardOther);
    const uint8_t any = toView(boardAny);
    for(int i = 0; i < static_cast<int>(gPatterns.size()); i++) {
        const ePattern& p = gPatterns[static_cast<size_t>(i)];
        if((p.water & ~water) == 0 && (p.other & ~other) == 0 && (p.any & ~any) == 0) {
            return i;
        }
    }
    return -1;
}

bool isSurroundedBySameTerrain(const eTile* tile, int viewRotation) {
    (void)viewRotation;
    if(!tile) return true;
    const eTerrain own = tile->terrain();
    // Every rotation views the same eight neighbours: test them in board
    // order and stop at the first that differs.
    for(int d = 0; d < 8; d++) {
        const eTile* const n = tile->neighbour(static_cast<eOrientation>(d));
        if(n && n->terrain() != own) return false;
    }
    return true;
}

bool isInsideTerrain(const eTile* tile, int viewRotation) {
    return isSurroundedBySameTerrain(tile, viewRotation);
}
