#pragma once

#include <functional>
#include <memory>

class eTexture;
class eTextureCollection;
class eTile;

// Pieces of one tile, two by two or three by three tiles: parks and the
// rock and ore terrains, so that large areas do not repeat one small
// sprite. A piece of width n is anchored at its top tile on screen (draw
// span n) and covers the tiles at view offsets (i, j), 0 <= i, j < n, each
// of which stores the anchor, its position (i, j) and draw span 0. Tiles
// must be decided top of the screen first, after every span was reset to 1.

using ePieceTilePredicate = std::function<bool(eTile*)>;
// Sets span (and, for a covered tile, its anchor and position).
using ePieceSizeFunction = std::function<void(eTile* tile, int& span, int rotation)>;

// The anchor of a piece that covers tile, trying view offsets (d, c) for
// d = 0, -1, -2 and, inside, c = 0, -1, -2 (not (0, 0)): the first tile
// whose span exceeds both -d and -c; i and j receive -d and -c. Null when
// none does.
eTile* findPieceAnchor(eTile* tile, int rotation, int& i, int& j);
// Covered: span 0. Otherwise 3 when the eight other tiles of the three by
// three below it exist, are not below a higher neighbour, satisfy the
// predicate and are not covered already; else 2 for the two by two; else 1.
void pieceSize(eTile* tile, const ePieceTilePredicate& predicate, int& span, int rotation);
// pieceSize over tiles that hold a park.
void parkPieceSize(eTile* tile, int& span, int rotation);
// pieceSize over tiles of the tile's own terrain.
void terrainPieceSize(eTile* tile, int& span, int rotation);
// Decides span with sizeFunction, then the piece of that width: entry
// seed % size of one, two or three; empty for span 0 or an empty
// collection.
std::shared_ptr<eTexture> pickPieceTexture(const ePieceSizeFunction& sizeFunction, eTile* tile,
                                           eTextureCollection& one, eTextureCollection& two,
                                           eTextureCollection& three, int& span, int rotation);
std::shared_ptr<eTexture> pickTerrainPieceTexture(eTile* tile, eTextureCollection& one,
                                                  eTextureCollection& two, eTextureCollection& three,
                                                  int& span, int rotation);

// Entry index of the collection, or an empty sprite when index lies
// outside it; entry seed % size, or empty for an empty collection.
std::shared_ptr<eTexture> textureAt(const eTextureCollection& collection, int index);
std::shared_ptr<eTexture> textureBySeed(const eTextureCollection& collection, int seed);
