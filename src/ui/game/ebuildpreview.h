#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "buildings/ebuildingmode.h"

class eBuilding;
class eBuildingRenderer;
class eGameWidget;
class eTexture;

// One piece of the build tool's preview: the board tile it stands on, the
// temporary building and the renderer that draws it (null until the
// verdict gives the plain renderer of the building).
struct ePreviewItem {
    int x = 0;
    int y = 0;
    std::shared_ptr<eBuilding> building;
    std::shared_ptr<eBuildingRenderer> renderer;
};

// Exchanges the two items' tiles, buildings and renderers.
void swap(ePreviewItem& a, ePreviewItem& b);

// Whether one piece may stand at (x, y) with its renderer's width and
// height in tiles.
using ePlacementTest = std::function<bool(int x, int y, int width, int height)>;
// A test that refuses every site.
ePlacementTest failingPlacementTest();
// The roadblock test: the tile holds a road that is no bridge and has no
// roadblock yet.
ePlacementTest roadblockPlacementTest(eGameWidget& view);

// The preview of the hovered tile for the mode: the pieces in drawing
// order and the placement test of each. Modes 0, 1, 15, 17, 18, 56, 57,
// 71, 194 and the sanctuaries and pyramids (117-192 less 131-138) give no
// piece. The buildings are made for the view's viewed city: the caller
// keeps the board's building registration off while they live, and drops
// them with dropPreview.
void buildPreview(eGameWidget& view, eBuildingMode mode, int hx, int hy,
                  std::vector<ePreviewItem>& items, ePlacementTest& test);
// Gives each item without a renderer the plain one and tests every piece:
// one piece that fails turns the whole preview red (false).
bool previewVerdict(std::vector<ePreviewItem>& items, const ePlacementTest& test);
// Releases the pieces; a palace's or a monument's tiles are unlinked from
// it first, so that dropping it touches none of them.
void dropPreview(std::vector<ePreviewItem>& items);

// One sprite of the preview: the drawing point, the texture, bottom
// alignment (else drawn by its top-left corner) and the tint.
struct ePreviewDraw {
    double x = 0;
    double y = 0;
    std::shared_ptr<eTexture> texture;
    bool alignBottom = true;
    bool valid = true;
    // Drawn without a tint (the valid monument site's marks).
    bool plain = false;
};
// The drawing point of a width x height piece standing on board tile
// (x, y) at half altitude a.
using eDrawPointFunction = std::function<void(int x, int y, int width, int height, int a,
                                              double& px, double& py)>;
// The correction of a square piece's drawing point by view rotation:
// sizes 2 and 4 move by (0, 1), (-1, 1) and (-1, 0) at rotations 1 to 3,
// size 6 by (-1, 0), (-1, -1) and (0, -1).
void anchorCorrection(int w, int h, int rotation, double& px, double& py);
// The sprites of the items for the size index, in order: each piece's
// texture then its overlays, all tinted by the verdict. Each building gets
// the hovered tile as its only tile and centre tile; square pieces get the
// anchor correction of the view rotation.
std::vector<ePreviewDraw> previewDraws(eGameWidget& view, std::vector<ePreviewItem>& items,
                                       bool valid, int sizeIndex, int rotation, int a,
                                       const eDrawPointFunction& drawPoint);

// The hover preview of the frame: the pieces of the hovered tile (when the
// game menu is visible) or the tile marks of a sanctuary or pyramid site,
// each sprite handed to draw. The frame calls it while the board's
// building registration is off, so that the temporary buildings register
// nowhere. a is the hovered tile's half
// altitude; tileMark the terrain's tile mark sprite.
void paintHoverPreview(eGameWidget& view, int sizeIndex, int a,
                       const std::shared_ptr<eTexture>& tileMark,
                       const eDrawPointFunction& drawPoint,
                       const std::function<void(const ePreviewDraw&)>& draw);

// A sanctuary or pyramid site (modes 117-192 less 131-138): its first
// corner and size around the hovered tile; false for other modes.
bool monumentSite(eBuildingMode mode, bool rotated, int hx, int hy, int& x0, int& y0, int& w,
                  int& h);

// The hippodrome crossing's pieces across a straight piece of kind 0
// (along y, d = 4) or 6 (along x, d = 2), 2 and 4 standing for
// themselves: for each crossing tile in drawing order, its coordinate
// along the crossing and the sprite entry (8-13) of the view rotation.
// Empty for a curve.
struct eCrossingPiece {
    int coordinate;
    int entry;
};
std::vector<eCrossingPiece> crossingPieces(int pieceKind, int rotation, int first, int length);

class eGameBoard;
class eHippodromePiece;
// The hippodrome crossing hovered at (hx, hy): the straight piece there,
// whether a crossing of it already lies next to the hovered tile (all red
// then), and the board tiles the crossing tool would lay, in drawing order
// with their sprite entries. No piece for a missing tile, another building
// or a curve.
struct eCrossingPreview {
    eHippodromePiece* piece = nullptr;
    bool found = false;
    struct eTileEntry {
        int x;
        int y;
        int entry;
    };
    std::vector<eTileEntry> tiles;
};
eCrossingPreview crossingPreview(eGameBoard& board, int hx, int hy, int rotation);

class eTextureCollection;
// An entry of a collection, or null when the collection is too short.
std::shared_ptr<eTexture> previewEntry(const eTextureCollection& collection, int index);
// The bridge tool's sprite on one of its route tiles: entry 11 of the
// bridge collection along y, entry 10 along x.
inline int bridgePreviewEntry(bool alongY) { return alongY ? 11 : 10; }

// The marks a drag (or, for the animals, a hover) of the build tool shows
// on the board and the counter beside the cursor: one number (b below 0)
// or two. shown is false for the modes without such marks.
struct eDragMarks {
    bool shown = false;
    std::vector<ePreviewDraw> draws;
    // The counter: shown while dragging; b below 0 for one number.
    bool counted = false;
    int a = 0;
    int b = -1;
};
// Modes 9-11 (a green tree on each free fertile tile), 15, 17 and 18 (two
// marks per animal, red past the city's room for them), 37, 72 and 76
// (marks on the free buildable tiles, the counter the farthest extent from
// the hovered tile) and 4 (the houses the drag would fit): while dragging;
// the animals also while hovering (one animal, valid with room and a
// fertile 1 x 2 site).
eDragMarks dragMarks(eGameWidget& view, eBuildingMode mode, bool dragging, int sizeIndex,
                     const std::shared_ptr<eTexture>& tileMark, const eDrawPointFunction& drawPoint);

// Modes 56 (common agora) and 57 (grand agora): along the road at the
// hovered tile, the site's stalls in green by the table of the agora and
// its direction (one-tile stalls from oneTile, two-by-two stalls from
// twoByTwo, each by its tile's seed); without a site, red marks over the
// agora's block (3 x 6 or 5 x 6) and a red column of strip sprites through
// it. shown is false for other modes.
eDragMarks agoraMarks(eGameWidget& view, eBuildingMode mode, int rotation,
                      const std::shared_ptr<eTexture>& tileMark,
                      const std::shared_ptr<eTexture>& strip, const eTextureCollection* oneTile,
                      const eTextureCollection* twoByTwo, const eDrawPointFunction& drawPoint);
