/*
 * Decides how wide a piece a board tile draws and which sprite goes with it. The size function
 * settles the span first, and the tile's seed then picks an entry from the collection of that
 * width. Each decision reads the draw spans of tiles higher on the screen, while the new span is
 * handed back through a reference. It must therefore be in the tile's drawMode before the tiles
 * below are decided.
 */
#include "textures/eterrainpieces.h"

#include "board/etile.h"
#include "textures/etexturecollection.h"

std::shared_ptr<eTexture> textureAt(const eTextureCollection& collection, int index) {
    if(index < 0 || index >= collection.size()) return nullptr;
    return collection.getTexture(index);
}

std::shared_ptr<eTexture> textureBySeed(const eTextureCollection& collection, int seed) {
    const int n = collection.size();
    if(n == 0) return nullptr;
    return collection.getTexture(seed % n);
}

eTile* findPieceAnchor(eTile* tile, int rotation, int& i, int& j) {
    for(int d = 0; d >= -2; d--) {
        for(int c = 0; c >= -2; c--) {
            if(d == 0 && c == 0) continue;
            eTile* const t = eTile::tileRelRotated(tile, d, c, rotation);
            if(!t) continue;
            const int span = t->drawMode();
            // A tile at (-1, -2) with span 3 covers this one (3 > 1 and 3 > 2), giving i = 1 and j
            // = 2, but span 2 fails on 2 > 2. Spans 0 and 1 never match, because (0, 0) is
            // skipped.
            if(span > -d && span > -c) {
                i = -d;
                j = -c;
                return t;
            }
        }
    }
    return nullptr;
}

namespace {
// Whether the tiles at view offsets (i, j) of the list may join a piece
// anchored at tile.
template <size_t N>
bool piecePasses(eTile* tile, const ePieceTilePredicate& predicate, int rotation, const int (&offsets)[N][2]) {
    for(const auto& o : offsets) {
        eTile* const t = eTile::tileRelRotated(tile, o[0], o[1], rotation);
        if(!t || t->elevationEdge() || !predicate(t)) return false;
        int i;
        int j;
        // Refuses tiles another piece already covers, so pieces cannot overlap. An old span of 2
        // or 3 left on the anchor itself would be found here too and block its own piece.
        if(findPieceAnchor(t, rotation, i, j)) return false;
    }
    return true;
}
}

void pieceSize(eTile* tile, const ePieceTilePredicate& predicate, int& span, int rotation) {
    int i = 0;
    int j = 0;
    if(eTile* const anchor = findPieceAnchor(tile, rotation, i, j)) {
        tile->setAnchor(anchor, i, j);
        span = 0;
        return;
    }
    static const int three[8][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    // The list leaves out (0, 0), so tile itself is never tested: the caller must pass one that
    // already fits the predicate.
    if(piecePasses(tile, predicate, rotation, three)) {
        span = 3;
        return;
    }
    static const int two[3][2] = {{0, 1}, {1, 0}, {1, 1}};
    span = piecePasses(tile, predicate, rotation, two) ? 2 : 1;
}

void parkPieceSize(eTile* tile, int& span, int rotation) {
    pieceSize(tile, [](eTile* t) { return t->buildingType() == eBuildingType::park; }, span, rotation);
}

void terrainPieceSize(eTile* tile, int& span, int rotation) {
    const eTerrain terrain = tile->terrain();
    pieceSize(tile, [terrain](eTile* t) { return t->terrain() == terrain; }, span, rotation);
}

std::shared_ptr<eTexture> pickPieceTexture(const ePieceSizeFunction& sizeFunction, eTile* tile,
                                           eTextureCollection& one, eTextureCollection& two,
                                           eTextureCollection& three, int& span, int rotation) {
    // Must run before the switch, which reads the span it writes.
    sizeFunction(tile, span, rotation);
    switch(span) {
    case 1: return textureBySeed(one, tile->seed());
    case 2: return textureBySeed(two, tile->seed());
    case 3: return textureBySeed(three, tile->seed());
    default: return nullptr;
    }
}

std::shared_ptr<eTexture> pickTerrainPieceTexture(eTile* tile, eTextureCollection& one,
                                                  eTextureCollection& two, eTextureCollection& three,
                                                  int& span, int rotation) {
    return pickPieceTexture(terrainPieceSize, tile, one, two, three, span, rotation);
}
