/*
 * Picks the edge and shore patterns of terrain tiles from their eight neighbours, and tells which
 * sides of a quarry tile are open. The pattern methods of eTile gather the neighbours' terrains by
 * board direction into bit masks, turn the masks into the view order of the rotation, and match
 * them against the row tables. Edge rows are expanded at start-up into a lookup by mask; shore
 * rows become three masks each and are searched in turn. A result of -1 means that no pattern
 * applies.
 */
#include "board/etilepatterns.h"

#include "board/etile.h"

// Each string is read from n0 to n7. Pattern 0, "sss.o.ss", needs n4 to be other and leaves n3 and
// n5 open, so it takes the masks 0x10, 0x18, 0x30 and 0x38.
const std::array<eEdgePatternRow, 47> edgePatternRows = {{
    {-1, "ssssssss"}, {0, "sss.o.ss"},  {1, "sssss.o."},  {2, "o.sssss."},  {3, "s.o.ssss"},
    {4, "sss.o.o."},  {5, "o.sss.o."},  {6, "o.o.sss."},  {7, "s.o.o.ss"},  {8, "o.s.o.s."},
    {9, "s.o.s.o."},  {10, "s.o.o.o."}, {11, "o.s.o.o."}, {12, "o.o.s.o."}, {13, "o.o.o.s."},
    {14, "sosssoss"}, {15, "sssossso"}, {16, "sssssoss"}, {17, "ssssssso"}, {18, "sossssss"},
    {19, "sssossss"}, {20, "sssssoso"}, {21, "sossssso"}, {22, "sosossss"}, {23, "sssososs"},
    {24, "sosssoso"}, {25, "sosossso"}, {26, "sosososs"}, {27, "sssososo"}, {28, "sosososo"},
    {29, "sss.o.so"}, {30, "sos.o.ss"}, {31, "sos.o.so"}, {32, "sosss.o."}, {33, "sssos.o."},
    {34, "sosos.o."}, {35, "o.sosss."}, {36, "o.sssos."}, {37, "o.sosos."}, {38, "s.o.soss"},
    {39, "s.o.ssso"}, {40, "s.o.soso"}, {41, "sos.o.o."}, {42, "o.sos.o."}, {43, "o.o.sos."},
    {44, "s.o.o.so"}, {45, "o.o.o.o."},
}};

// Each row has at least one cell that refuses water, so a tile with water all around matches none
// and gets -1.
const std::array<eShorePatternRow, 24> shorePatternRows = {{
    {0, "wwwxboww"},  {1, "wwwobbww"},  {2, "wwwbbooo"},  {3, "wooobbww"},  {4, "wxbxboww"},
    {5, "wwwobxbx"},  {6, "wwwwwxbo"},  {7, "wwwwwobx"},  {8, "oowwwxbo"},  {9, "wwwooobx"},
    {10, "wwwxbxbo"}, {11, "bxwwwobx"}, {12, "bowwwwwx"}, {13, "bxwwwwwo"}, {14, "booywwwx"},
    {15, "bxwwwyoz"}, {16, "bowwwxbx"}, {17, "bxbxwwwo"}, {18, "wxbowwww"}, {19, "wobxwwww"},
    {20, "wxboooww"}, {21, "oobxwwwo"}, {22, "bxbowwwx"}, {23, "wooxbxww"},
}};

namespace {
// Every other-mask to its edge pattern. A layout that no row took stays
// -1 (the rows take every one).
std::array<int8_t, 256> buildEdgeLookup() {
    std::array<int8_t, 256> lookup;
    lookup.fill(-1);
    for(unsigned mask = 0; mask < 256; mask++) {
        for(const eEdgePatternRow& row : edgePatternRows) {
            bool fits = true;
            for(unsigned k = 0; k < 8 && fits; k++) {
                const char c = row.cells[k];
                if(c == '.') continue;
                // The cell fits when "wants other" agrees with "bit k is set"; the loop stops at
                // the first cell that does not.
                fits = (c == 'o') == (((mask >> k) & 1u) != 0);
            }
            if(fits) {
                lookup[mask] = static_cast<int8_t>(row.pattern);
                break;
            }
        }
    }
    return lookup;
}

// Filled during static initialisation, so static initialisers in other files must not rely on
// edgePatternOf().
const std::array<int8_t, 256> gEdgeLookup = buildEdgeLookup();

// Per shore row, the neighbours that accept water, beach and other.
struct eShoreMasks {
    uint8_t water = 0;
    uint8_t beach = 0;
    uint8_t other = 0;
};

// A neighbour class gets bit k in each mask whose terrain cell k accepts, so the letters for two
// terrains set two masks. Row 0, "wwwxboww", becomes water 0xCF, beach 0x18 and other 0x20.
std::array<eShoreMasks, 24> buildShoreMasks() {
    std::array<eShoreMasks, 24> masks{};
    for(size_t i = 0; i < shorePatternRows.size(); i++) {
        eShoreMasks& m = masks[i];
        for(unsigned k = 0; k < 8; k++) {
            const auto bit = static_cast<uint8_t>(1u << k);
            switch(shorePatternRows[i].cells[k]) {
            case 'w': m.water |= bit; break;
            case 'b': m.beach |= bit; break;
            case 'o': m.other |= bit; break;
            case 'x': m.water |= bit; m.beach |= bit; break;
            case 'y': m.water |= bit; m.other |= bit; break;
            case 'z': m.beach |= bit; m.other |= bit; break;
            default: break;
            }
        }
    }
    return masks;
}

const std::array<eShoreMasks, 24> gShoreMasks = buildShoreMasks();

// Terrain values are used as bits below: neighbours are tested with &, while the tile itself must
// equal the kind exactly.
constexpr unsigned gLava = static_cast<unsigned>(eTerrain::lava);
constexpr unsigned gMarsh = static_cast<unsigned>(eTerrain::marsh);
constexpr unsigned gWater = static_cast<unsigned>(eTerrain::water);
constexpr unsigned gBeach = static_cast<unsigned>(eTerrain::beach);

// The terrains of the eight neighbours by board direction; a missing one
// has the tile's own.
std::array<unsigned, 8> boardTerrains(const eTile& tile) {
    const auto own = static_cast<unsigned>(tile.terrain());
    std::array<unsigned, 8> terrains;
    for(int d = 0; d < 8; d++) {
        const eTile* const n = tile.neighbour(static_cast<eOrientation>(d));
        // Counting a missing neighbour as the tile's own terrain keeps the rim of the board from
        // producing an edge.
        terrains[static_cast<size_t>(d)] = n ? static_cast<unsigned>(n->terrain()) : own;
    }
    return terrains;
}

// The edge pattern of a tile of exactly terrain kind against neighbours
// without the kind's bit.
int kindEdgePattern(const eTile& tile, unsigned kind, int rotation) {
    if(static_cast<unsigned>(tile.terrain()) != kind) return -1;
    const auto terrains = boardTerrains(tile);
    unsigned other = 0;
    for(unsigned d = 0; d < 8; d++) {
        if(!(terrains[d] & kind)) other |= 1u << d;
    }
    // The rows are in view order, so the mask must be turned first. If only direction 6 differs,
    // the mask is 0x40: rotation 0 keeps it and gives pattern 1, rotation 1 turns it into 0x01 and
    // gives pattern 2.
    return edgePatternOf(boardToViewMask(other, rotation));
}
}

int edgePatternOf(unsigned otherMask) {
    // Dropping the higher bits keeps the index inside the 256 entries.
    return gEdgeLookup[otherMask & 0xFFu];
}

int shorePatternOf(unsigned waterMask, unsigned beachMask) {
    const unsigned water = waterMask & 0xFFu;
    // A neighbour set in both masks counts as water, so each one falls into exactly one of the
    // three classes.
    const unsigned beach = beachMask & 0xFFu & ~water;
    const unsigned other = ~(water | beach) & 0xFFu;
    for(size_t i = 0; i < gShoreMasks.size(); i++) {
        const eShoreMasks& m = gShoreMasks[i];
        // A row fits when no neighbour lies outside what its cell accepts. Water 0xC7, beach 0x18
        // and other 0x20 leave nothing over against row 0, so the result is pattern 0.
        if((water & ~m.water) == 0 && (beach & ~m.beach) == 0 && (other & ~m.other) == 0) {
            return shorePatternRows[i].pattern;
        }
    }
    return -1;
}

int eTile::lavaEdgePattern(int rotation) const {
    return kindEdgePattern(*this, gLava, rotation);
}

int eTile::marshEdgePattern(int rotation) const {
    return kindEdgePattern(*this, gMarsh, rotation);
}

// Besides the early exits, -1 also comes back when all eight neighbours are water, because the
// mask of others is then 0.
int eTile::waterEdgePattern(int mask, int rotation) const {
    if(static_cast<unsigned>(terrain()) != gWater) return -1;
    const auto terrains = boardTerrains(*this);
    unsigned other = 0;
    for(unsigned d = 0; d < 8; d++) {
        const unsigned t = terrains[d];
        if(t & gWater) continue;
        // Neither water nor a terrain of the mask: no pattern.
        if(!(t & static_cast<unsigned>(mask))) return -1;
        other |= 1u << d;
    }
    return edgePatternOf(boardToViewMask(other, rotation));
}

int eTile::shoreEdgePattern(int rotation) const {
    if(static_cast<unsigned>(terrain()) != gWater) return -1;
    const auto terrains = boardTerrains(*this);
    unsigned water = 0;
    unsigned beach = 0;
    for(unsigned d = 0; d < 8; d++) {
        // Water is tested before beach. A neighbour with neither bit enters no mask, and
        // shorePatternOf() then takes it as other terrain.
        if(terrains[d] & gWater) water |= 1u << d;
        else if(terrains[d] & gBeach) beach |= 1u << d;
    }
    return shorePatternOf(boardToViewMask(water, rotation), boardToViewMask(beach, rotation));
}

// Sets all eight flags on each call, also when the result is false. Corners come from the even
// view positions and straight sides from the odd ones.
bool eTile::quarryOpenSides(bool& tl, bool& tr, bool& br, bool& bl, bool& t, bool& r, bool& b, bool& l,
                            int rotation) const {
    const auto ns = neighboursInView(rotation);
    const auto open = [this](const eTile* n) {
        // Only a lower neighbour opens a side: a tile at level 2 is open towards one at level 1,
        // but the one at level 1 is closed towards it.
        return !n || n->terrain() != terrain() || n->minedLevel() < minedLevel();
    };
    tl = open(ns[6]);
    tr = open(ns[0]);
    br = open(ns[2]);
    bl = open(ns[4]);
    t = open(ns[7]);
    r = open(ns[1]);
    b = open(ns[3]);
    l = open(ns[5]);
    return tl || tr || br || bl || t || r || b || l;
}
