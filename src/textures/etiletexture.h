#pragma once

#include <memory>

class eBuildingTextures;
class eGameBoard;
class eTerrainTextures;
class eTexture;
class eTextureCollection;
class eTile;

// The ground sprite of one tile for one texture size and view rotation:
// a terrain sprite chosen from the tile's terrain, its neighbours in the
// view, its altitude, scrub and seed; the own tile sprite of a few
// building types; a part of a piece anchored at another tile (drawSpan 0);
// or an animation (an empty sprite with animation set). drawSpan and
// animation are the tile's own fields: the caller clears the animation and
// the piece anchor and position first. With elevation off altitudes are
// ignored (no cliffs, no slopes). A collection too short for the entry a
// rule names gives an empty sprite.
std::shared_ptr<eTexture> getTileTexture(eTile* tile, eTerrainTextures& terrain, eBuildingTextures& buildings,
                                         int sizeIndex, bool elevation, int& drawSpan,
                                         eTextureCollection*& animation, int rotation);

// The level the view draws a tile's ground at: its altitude / 2 rounded
// down, so that a half step lies between the levels of its two neighbours
// below the ground as it does above it.
int tileGroundLevel(const eTile* tile);

// The faces of a cliff or slope tile's higher neighbours behind it: across
// its top-left (side 0) and top-right (side 1) edge, and the ridge of the
// one at its top corner (side 2) where that rises above the top-left one:
// the levels they rise above the tile's ground and the levels of them its
// own sprite shows (at most two). False unless some face rises higher than
// the sprite shows; the view then stacks face pictures (cliffFacePicture)
// of one or two levels under the sprite, each clipped to its side's part
// of the tile's column.
struct eCliffFaces {
    int rise[3] = {0, 0, 0};
    int shown[3] = {0, 0, 0};
};
bool cliffFaces(const eTile* tile, int rotation, eCliffFaces& faces);
// The picture of a face alone over one side's edge, one level or two high
// (its ground lies where the face below it is drawn).
std::shared_ptr<eTexture> cliffFacePicture(const eTerrainTextures& terrain, int side, int levels);

// The edges of a tile's top that the view draws with a crest, so that
// raised ground reads as raised: bit e for edge e in view (0 top-left, 1
// top-right, 2 bottom-right, 3 bottom-left) where the neighbour across it
// is drawn at a lower level, except a half step below that rises to the
// tile's level (a slope one altitude lower). None for a tile drawn
// tilted (a slope of odd altitude), whose ramp has its own outline.
unsigned crestEdges(const eTile* tile, int rotation);
// The crest along one edge (0-3 as above): a picture two tiles wide whose
// middle holds the tile's place, drawn half a tile left of the tile's own.
std::shared_ptr<eTexture> crestPicture(const eTerrainTextures& terrain, int edge);

// The animation of an inland water tile: bit k of borders is set when
// view neighbour nk is water at the water's border. The collection of
// waterEdgeAnimations to run, or -1 for waterAnimation.
int waterAnimationIndex(unsigned borders);
// The fissure sprite: joined holds bit 0 for n0 (top-right), 1 for n2
// (bottom-right), 2 for n4 (bottom-left), 3 for n6 (top-left).
int fissureIndex(unsigned joined, int seed);

// Chooses one tile's sprite in place: clears its animation, piece anchor
// and position, then stores what getTileTexture gives and marks the
// sprite current.
void updateTileTexture(eTile* tile, eTerrainTextures& terrain, eBuildingTextures& buildings, int sizeIndex,
                       bool elevation, int rotation);
// The view's full recompute: every tile's span reset to 1 and its piece
// anchor, position and animation cleared, then every sprite chosen in the
// view order of the board's rotation, top of the screen first (a tile's
// piece depends on the tiles above it).
void updateTileTextures(eGameBoard& board, eTerrainTextures& terrain, eBuildingTextures& buildings,
                        int sizeIndex, bool elevation);
