#include "textures/etiletexture.h"

#include <array>
#include <cstdint>

#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/equarrypits.h"
#include "textures/eterrainneighbours.h"
#include "textures/eterrainpieces.h"
#include "textures/eterraintextures.h"

namespace {
constexpr int8_t L = -1;
// Rows: the border bits of n0-n3; columns: those of n4-n7.
constexpr int8_t gWaterAnimations[16][16] = {
    {14, 4, 10, 4, 6, 5, 6, 5, 11, 5, 6, 5, 6, 5, 6, 5},
    {0, L, 7, L, 7, L, 7, L, 0, L, 7, L, 7, L, 7, L},
    {8, 3, 12, 3, 7, 7, 7, L, 0, 0, 7, 7, 7, 7, 7, L},
    {0, L, 7, L, 7, L, 7, L, 0, L, 7, L, 7, L, 7, L},
    {2, 3, 3, 3, L, L, L, L, 1, 3, 3, 3, L, L, L, L},
    {1, L, 7, L, L, L, L, L, 1, L, 7, L, L, L, L, L},
    {2, 3, 3, 3, L, L, L, L, 1, 0, L, L, L, L, L, L},
    {1, L, L, L, L, L, L, L, 1, L, L, L, L, L, L, L},
    {9, 4, 4, 4, 5, 5, 5, 5, 13, 5, 5, 5, 5, 5, 5, 5},
    {1, L, 7, L, 7, L, 7, L, 1, L, L, L, L, L, L, L},
    {2, 3, 3, 3, 7, 7, L, L, 1, 0, L, L, L, L, L, L},
    {1, L, L, L, 7, L, L, L, 1, L, L, L, L, L, L, L},
    {2, 3, 3, 3, L, L, L, L, 1, L, L, L, L, L, L, L},
    {1, L, 7, L, L, L, L, L, 1, L, L, L, L, L, L, L},
    {2, 3, 3, 3, L, L, L, L, 1, L, L, L, L, L, L, L},
    {1, L, L, L, L, L, L, L, 1, L, L, L, L, L, L, L},
};

// A fissure sprite by joined edges: the first index and what the seed adds
// (0 nothing, 1 its bit 0, 2 its remainder modulo 4).
struct eFissure {
    int8_t base;
    int8_t variant;
};
constexpr eFissure gFissures[16] = {
    {24, 0}, {16, 1}, {20, 1}, {8, 1}, {18, 1}, {0, 2}, {10, 1}, {25, 0},
    {22, 1}, {14, 1}, {4, 2},  {28, 0}, {12, 1}, {27, 0}, {26, 0}, {29, 0},
};

using eTexturePtr = std::shared_ptr<eTexture>;
using eViewNeighbours = std::array<eTile*, 8>;

const eTextureCollection* collectionAt(const std::vector<eTextureCollection>& list, int index) {
    if(index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index)];
}

eTexturePtr entryOf(const eTextureCollection* collection, int index) {
    return collection ? textureAt(*collection, index) : nullptr;
}

eTexturePtr seedEntryOf(const eTextureCollection* collection, int seed) {
    return collection ? textureBySeed(*collection, seed) : nullptr;
}

eTexturePtr buildingTexture(const eTile* tile, int sizeIndex) {
    const auto& b = tile->building();
    return b ? b->getTexture(sizeIndex) : nullptr;
}

// Sanctuary stairs: the seed's sprite turned with the view.
eTexturePtr stairsTexture(const eTile* tile, const eTerrainTextures& terrain, int rotation) {
    const int n = terrain.stairs.size();
    if(n == 0) return nullptr;
    int f = tile->seed() % n;
    if(f < 8) f = (f + 2 * rotation) % 8;
    else f = 8 + (f - 8 + rotation) % 4;
    return textureAt(terrain.stairs, f);
}

// The half-level slope rules of a tile with the slope flag.
eTexturePtr slopeTexture(eTile* tile, const eTerrainTextures& terrain, const eViewNeighbours& ns,
                         int& drawSpan, int rotation) {
    int i = 0;
    int j = 0;
    if(eTile* const anchor = findPieceAnchor(tile, rotation, i, j)) {
        tile->setAnchor(anchor, i, j);
        drawSpan = 0;
        return nullptr;
    }
    const int A = tile->altitude();
    int a[8];
    for(int k = 0; k < 8; k++) a[k] = ns[static_cast<size_t>(k)] ? ns[static_cast<size_t>(k)]->altitude() : A;
    const auto ramp = [&](int k) {
        const eTile* const n = ns[static_cast<size_t>(k)];
        return n && n->walkableSlope();
    };
    // The remainder keeps A's sign: a negative odd altitude is neither.
    const bool oddLevel = A % 2 == 1;
    const bool evenLevel = A % 2 == 0;
    const int x = tile->x();
    const int y = tile->y();
    if((x + y) % 2 != 0 && !ramp(2) && !ramp(3) && !ramp(4)) {
        int e = -1;
        if(evenLevel && a[2] == A && a[4] == A + 1 && a[3] == A + 1) e = 0;
        else if(oddLevel && a[2] == A - 1 && a[4] == A && a[3] == A - 1) e = 1;
        else if(oddLevel && a[2] == A && a[4] == A - 1 && a[3] == A - 1) e = 2;
        else if(evenLevel && a[2] == A + 1 && a[4] == A && a[3] == A + 1) e = 3;
        if(e >= 0) {
            drawSpan = 2;
            const int v = ((y / 2 + x / 2) % 3 + 3) % 3;
            return textureAt(terrain.wideSlopes, v * 4 + e);
        }
    }
    if(a[7] == A + 1 && a[5] == A + 2) return textureAt(terrain.cliffs, 2);
    if(a[1] == A + 2) return textureAt(terrain.cliffs, 6);
    int index = 0;
    if(a[4] > A) index = 0;
    else if(a[6] > A) index = 2;
    else if(a[0] > A) index = 4;
    else if(a[2] > A) index = 6;
    if(evenLevel) index += 1;
    if(tile->walkableSlope()) {
        if(tile->buildingType() != eBuildingType::road) {
            index += 8;
        } else {
            double appeal = 0.;
            if(const eGameBoard* const board = tile->board()) {
                const eHeatMap& map = board->heatMap();
                if(map.contains(tile->column(), tile->row())) appeal = map.heatAt(tile->column(), tile->row());
            }
            index += appeal > 3. ? 24 : 16;
        }
    }
    return textureAt(terrain.slopes, index);
}

// The cliff rules of a tile without the slope flag; false when no cliff
// applies.
bool cliffTexture(const eTile* tile, const eTerrainTextures& terrain, const eViewNeighbours& ns,
                  eTexturePtr& result) {
    const int level = tile->halfAltitude();
    int h[8];
    for(int k = 0; k < 8; k++) h[k] = ns[static_cast<size_t>(k)] ? ns[static_cast<size_t>(k)]->halfAltitude() : level;
    int rise[8];
    for(int k = 0; k < 8; k++) rise[k] = h[k] - level;
    const eTextureCollection& H = terrain.highCliffs;
    const eTextureCollection& C = terrain.cliffs;
    const eTextureCollection& V = terrain.highCliffVariants;
    const bool odd = (tile->x() + tile->y()) % 2 != 0;
    const bool ramp = tile->walkableSlope();
    const bool road = tile->buildingType() == eBuildingType::road;
    // The cliff with a ramp: road on ramp, ramp, else plain.
    const auto withRamp = [&](int roadRamp, int plainRamp, int plain) {
        return textureAt(C, ramp ? (road ? roadRamp : plainRamp) : plain);
    };
    const auto found = [&](eTexturePtr t) {
        result = std::move(t);
        return true;
    };
    if(rise[7] == 2) {
        if(h[2] == level && h[7] - h[0] == 1) return found(textureAt(H, 16));
        if(h[4] == level && h[7] - h[6] == 1) return found(textureAt(H, 15));
    }
    if(rise[0] > 0) {
        if(rise[6] > 0) return found(rise[0] == 2 || rise[6] == 2 ? textureAt(H, 8) : textureAt(C, 8));
        if(rise[2] > 0) return found(rise[0] == 2 && rise[2] == 2 ? textureAt(H, 9) : textureAt(C, 9));
    }
    if(rise[4] > 0) {
        if(rise[2] > 0) return found(rise[4] == 2 && rise[2] == 2 ? textureAt(H, 10) : textureAt(C, 10));
        if(rise[6] > 0) return found(rise[4] == 2 && rise[6] == 2 ? textureAt(H, 11) : textureAt(C, 11));
        if(rise[4] == 2) return found(textureAt(H, 1));
        return found(withRamp(16, 12, 1));
    }
    if(rise[6] > 0) {
        if(rise[6] == 2) {
            const int absY = tile->y() < 0 ? -tile->y() : tile->y();
            return found(odd ? textureAt(V, absY % 3) : textureAt(H, 3));
        }
        return found(withRamp(17, 13, 3));
    }
    if(rise[0] > 0) {
        if(rise[0] == 2) {
            const int absX = tile->x() < 0 ? -tile->x() : tile->x();
            return found(odd ? textureAt(V, absX % 3 + 3) : textureAt(H, 5));
        }
        return found(withRamp(18, 14, 5));
    }
    if(rise[2] > 0) return found(rise[2] == 2 ? textureAt(H, 7) : withRamp(19, 15, 7));
    if(rise[5] > 0) return found(textureAt(rise[5] == 2 ? H : C, 2));
    if(rise[7] > 0) {
        if(rise[7] == 2) return found(odd ? textureAt(V, 12) : textureAt(H, 4));
        return found(textureAt(C, 4));
    }
    if(rise[1] > 0) return found(textureAt(rise[1] == 2 ? H : C, 6));
    if(rise[3] > 0) return found(textureAt(rise[3] == 2 ? H : C, 0));
    return false;
}

eTexturePtr waterTexture(const eTile* tile, eTerrainTextures& terrain, const eViewNeighbours& ns,
                         eTextureCollection*& animation, int rotation) {
    const int seed = tile->seed();
    int p = tile->shoreEdgePattern(rotation);
    if(p >= 0) return textureAt(terrain.shoreEdges, p);
    p = tile->waterEdgePattern(static_cast<int>(eTerrain::beach), rotation);
    if(p >= 0) return seedEntryOf(collectionAt(terrain.waterBeachEdges, p), seed);
    p = tile->waterEdgePattern(0xFFFF & ~static_cast<int>(eTerrain::water), rotation);
    if(p >= 0) return seedEntryOf(collectionAt(terrain.waterEdges, p), seed);
    unsigned borders = 0;
    for(unsigned k = 0; k < 8; k++) {
        const eTile* const n = ns[k];
        if(n && n->isTerrainBorder(eTerrain::water)) borders |= 1u << k;
    }
    const int i = waterAnimationIndex(borders);
    eTextureCollection* const c =
        i < 0 ? &terrain.waterAnimation
              : (i < static_cast<int>(terrain.waterEdgeAnimations.size()) ? &terrain.waterEdgeAnimations[static_cast<size_t>(i)]
                                                                          : nullptr);
    // An animation without frames would be drawn by a division by zero.
    animation = c && c->size() > 0 ? c : nullptr;
    return nullptr;
}

eTexturePtr plainLandTexture(const eTile* tile, const eTerrainTextures& terrain) {
    // Twelve: the scrub levels of a scrub set; also the picks' divisor.
    const int n = terrain.plainLandScrub.empty() ? 0 : terrain.plainLandScrub.front().size();
    if(n == 0) return nullptr;
    const int seed = tile->seed();
    const int k = tile->scrubLevel(n);
    if(k == 0) return textureAt(terrain.plainLand, seed % n);
    if(k == n) return textureAt(terrain.plainLandFullScrub, seed % n);
    const int sets = static_cast<int>(terrain.plainLandScrub.size());
    return entryOf(collectionAt(terrain.plainLandScrub, seed % sets), k - 1);
}

eTexturePtr meadowTexture(const eTile* tile, const eTerrainTextures& terrain, int rotation) {
    const int seed = tile->seed();
    const int k = tile->scrubLevel(12);
    if(isInsideTerrain(tile, rotation)) {
        if(k == 0) return textureBySeed(terrain.meadowInner, seed);
        return entryOf(collectionAt(terrain.meadowScrub, 2), k - 1);
    }
    if(k == 0) return textureBySeed(terrain.meadowBorder, seed);
    return entryOf(collectionAt(terrain.meadowScrub, seed & 1), k - 1);
}

eTexturePtr forestTexture(const eTile* tile, const eTerrainTextures& terrain, int rotation) {
    const bool rainforest = tile->rainforest();
    if(rainforest) eGameTextures::loadKoralithTrees();
    const auto& borders = rainforest ? terrain.koralithForestBorder : terrain.forestBorder;
    const auto& borderScrub = rainforest ? terrain.koralithForestBorderScrub : terrain.forestBorderScrub;
    const auto& inner = rainforest ? terrain.koralithForest : terrain.forest;
    const int seed = tile->seed();
    if(isInsideTerrain(tile, rotation)) return textureBySeed(inner, seed);
    const int k = tile->scrubLevel(borderScrub.size());
    if(k == 0) {
        if(borders.empty()) return nullptr;
        return textureBySeed(borders[static_cast<size_t>(seed) % borders.size()], seed);
    }
    return textureAt(borderScrub, k - 1);
}

eTexturePtr fissureTexture(const eTile* tile, const eTerrainTextures& terrain, const eViewNeighbours& ns) {
    unsigned joined = 0;
    for(unsigned e = 0; e < 4; e++) {
        const eTile* const n = ns[2 * e];
        // A missing neighbour counts as the tile's own terrain.
        if(!n || n->terrain() == eTerrain::quake) joined |= 1u << e;
    }
    return textureAt(terrain.fissures, fissureIndex(joined, tile->seed()));
}

eTexturePtr edgeListTexture(const std::vector<eTextureCollection>& edges, int pattern, int seed) {
    return seedEntryOf(collectionAt(edges, pattern), seed);
}
}

int waterAnimationIndex(unsigned borders) {
    return gWaterAnimations[borders & 0xFu][(borders >> 4) & 0xFu];
}

int fissureIndex(unsigned joined, int seed) {
    const eFissure f = gFissures[joined & 0xFu];
    if(f.variant == 1) return f.base + (seed & 1);
    if(f.variant == 2) return f.base + seed % 4;
    return f.base;
}

std::shared_ptr<eTexture> getTileTexture(eTile* tile, eTerrainTextures& terrain, eBuildingTextures& buildings,
                                         int sizeIndex, bool elevation, int& drawSpan,
                                         eTextureCollection*& animation, int rotation) {
    drawSpan = 1;
    const int seed = tile->seed();
    const eBuildingType type = tile->buildingType();
    const int typeValue = static_cast<int>(type);
    switch(type) {
    case eBuildingType::park:
        return pickPieceTexture(parkPieceSize, tile, buildings.park1, buildings.park2, buildings.park3, drawSpan,
                                rotation);
    case eBuildingType::templeTile: {
        const auto* const part = dynamic_cast<const eTempleTileBuilding*>(tile->building().get());
        if(part && part->finished()) return part->tileTexture(sizeIndex);
        return textureBySeed(buildings.sanctuaryUnfinishedTiles, seed);
    }
    case eBuildingType::temple:
    case eBuildingType::templeStatue:
    case eBuildingType::templeMonument:
    case eBuildingType::templeAltar:
        return textureBySeed(buildings.sanctuaryUnfinishedTiles, seed);
    case eBuildingType::oliveTree:
    case eBuildingType::vine:
    case eBuildingType::orangeTree:
    case eBuildingType::palaceTile:
    case eBuildingType::godMonumentTile:
        return buildingTexture(tile, sizeIndex);
    case eBuildingType::ruins:
        // Without a sprite of its own (the packs hold no ruins art) a ruin
        // shows the ground it stands on, not a hole in the board.
        if(eTexturePtr ruin = buildingTexture(tile, sizeIndex)) return ruin;
        break;
    default:
        if(typeValue >= static_cast<int>(eBuildingType::sanctuaryAphrodite) &&
           typeValue <= static_cast<int>(eBuildingType::sanctuaryTesk)) {
            return stairsTexture(tile, terrain, rotation);
        }
        break;
    }

    const eViewNeighbours ns = tile->neighboursInView(rotation);
    if(elevation) {
        if(tile->gentleSlope()) return slopeTexture(tile, terrain, ns, drawSpan, rotation);
        eTexturePtr cliff;
        if(cliffTexture(tile, terrain, ns, cliff)) return cliff;
    }
    if(type == eBuildingType::road || type == eBuildingType::avenue) return buildingTexture(tile, sizeIndex);

    switch(tile->terrain()) {
    case eTerrain::dry: return plainLandTexture(tile, terrain);
    case eTerrain::beach: {
        const int p = tile->beachEdgePattern(rotation);
        if(p >= 0) return textureAt(terrain.beachEdges, p);
        return textureBySeed(terrain.beach, seed);
    }
    case eTerrain::water: return waterTexture(tile, terrain, ns, animation, rotation);
    case eTerrain::fertile: return meadowTexture(tile, terrain, rotation);
    case eTerrain::forest: return forestTexture(tile, terrain, rotation);
    case eTerrain::choppedForest: {
        const int k = tile->scrubLevel(terrain.choppedForestScrub.size());
        if(k == 0) return textureBySeed(terrain.choppedForest, seed);
        return textureAt(terrain.choppedForestScrub, k - 1);
    }
    case eTerrain::flatStones:
        return pickTerrainPieceTexture(tile, terrain.flatRockPieces1, terrain.flatRockPieces2,
                                       terrain.flatRockPieces3, drawSpan, rotation);
    case eTerrain::copper:
        return pickTerrainPieceTexture(tile, terrain.copperOrePieces1, terrain.copperOrePieces2,
                                       terrain.copperOrePieces3, drawSpan, rotation);
    case eTerrain::silver:
        return pickTerrainPieceTexture(tile, terrain.silverOrePieces1, terrain.silverOrePieces2,
                                       terrain.silverOrePieces3, drawSpan, rotation);
    case eTerrain::tallStones:
        return pickTerrainPieceTexture(tile, terrain.tallRockPieces1, terrain.tallRockPieces2,
                                       terrain.tallRockPieces3, drawSpan, rotation);
    case eTerrain::orichalc:
        eGameTextures::loadOrichalcTerrain();
        return pickTerrainPieceTexture(tile, terrain.orichalcPieces1, terrain.orichalcPieces2,
                                       terrain.orichalcPieces3, drawSpan, rotation);
    case eTerrain::marble: return quarryTexture(tile, terrain, rotation, false);
    case eTerrain::blackMarble:
        eGameTextures::loadBlackMarbleTerrain();
        return quarryTexture(tile, terrain, rotation, true);
    case eTerrain::quake: return fissureTexture(tile, terrain, ns);
    case eTerrain::marsh: {
        const int p = tile->marshEdgePattern(rotation);
        if(p >= 0) return edgeListTexture(terrain.marshEdges, p, seed);
        if(tile->isTerrainBorder(eTerrain::marsh)) return textureBySeed(terrain.marshBorder, seed);
        return textureBySeed(terrain.marsh, seed);
    }
    case eTerrain::lava: {
        const int p = tile->lavaEdgePattern(rotation);
        if(p >= 0) return edgeListTexture(terrain.lavaEdges, p, seed);
        return textureBySeed(terrain.lava, seed);
    }
    default: return terrain.fallbackTile;
    }
}

void updateTileTexture(eTile* tile, eTerrainTextures& terrain, eBuildingTextures& buildings, int sizeIndex,
                       bool elevation, int rotation) {
    tile->setAnimatedCollection(nullptr);
    tile->setAnchor(nullptr, 0, 0);
    tile->setTexture(getTileTexture(tile, terrain, buildings, sizeIndex, elevation, tile->drawModeField(),
                                    tile->animatedCollectionField(), rotation));
    tile->setDirty(false);
}

void updateTileTextures(eGameBoard& board, eTerrainTextures& terrain, eBuildingTextures& buildings, int sizeIndex,
                        bool elevation) {
    const int rotation = board.rotation();
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            eTile* const t = board.tileAtCell(c, r);
            t->setDrawMode(1);
            t->setAnchor(nullptr, 0, 0);
            t->setAnimatedCollection(nullptr);
        }
    }
    board.forEachTileInView([&](eTile* t) { updateTileTexture(t, terrain, buildings, sizeIndex, elevation, rotation); });
}
