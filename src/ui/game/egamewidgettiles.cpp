// The tile pass: every layer of one tile in order (ground, markers, fish,
// fire, the characters of the tiles behind it in clipped strips, the
// building piece, missiles), the ground sprite with its tints and city
// border dots, and the build tool's route marks and counters.

#include <algorithm>
#include <cmath>
#include <string>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuilding.h"
#include "buildings/emonument.h"
#include "buildings/pyramids/epyramidelement.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "textures/ebuildingtextures.h"
#include "textures/eterraintextures.h"
#include "textures/etexture.h"
#include "textures/etiletexture.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"
#include "ui/game/eviewmode.h"

namespace {
bool tilePassFlatType(int t) { return isPassableBuildingType(static_cast<eBuildingType>(t)); }

bool tilePassFlatTile(const eTile* t) { return !t || tilePassFlatType(static_cast<int>(t->buildingType())); }

// Entry i of a collection modulo its size; null for an empty one.
const std::shared_ptr<eTexture>* tilePassFrame(const eTextureCollection& c, long long i) {
    // An empty collection must leave here, since the modulo below would divide by zero.
    if(c.empty()) return nullptr;
    const int n = c.size();
    // The second modulo brings a negative index into range: with n = 8, i = -1 gives -1, then 7,
    // then 7.
    return &c.getTexture(static_cast<int>(((i % n) + n) % n));
}

// A tile's current sprite: its animation's frame for the time, else its
// own texture; null for an empty animation.
std::shared_ptr<eTexture> tilePassSprite(const eTile& tile, int time) {
    if(const eTextureCollection* const anim = tile.animatedCollection()) {
        // One frame lasts 20 units of time, so time 45 shows frame 2.
        const auto* const f = tilePassFrame(*anim, time / 20);
        return f ? *f : nullptr;
    }
    return tile.texture();
}

// The tile's coordinates in the frame's view direction.
void tilePassViewCoordinates(const eTile& tile, const eTilePaintContext& ctx, int& vx, int& vy) {
    vx = tile.x();
    vy = tile.y();
    toViewCoordinates(vx, vy, ctx.rotation, ctx.width, ctx.height);
}

bool tilePassListHolds(const std::vector<eTile*>& list, const eTile* tile) {
    return std::find(list.begin(), list.end(), tile) != list.end();
}

// The appeal cell of a tile, or null when the map does not cover it.
const eHeatMap::eCell* tilePassAppealCell(const eGameBoard& board, const eTile& tile) {
    // The map is addressed by column and row, not by x and y, and the range test has to come
    // before the cell is read.
    const eHeatMap& map = board.heatMap();
    if(!map.contains(tile.column(), tile.row())) return nullptr;
    return &map.cell(tile.column(), tile.row());
}

// Holds the one tint a tile is drawn with. A call replaces the earlier colour instead of mixing
// with it, so in paintTerrain the order of the calls is the order of precedence and the last one
// wins.
struct eTilePassTint {
    bool set = false;
    int r = 255;
    int g = 255;
    int b = 255;
    void operator()(int rr, int gg, int bb) {
        set = true;
        r = rr;
        g = gg;
        b = bb;
    }
};
} // namespace

namespace {
// The tile's link at a corner of the view, numbered clockwise from the
// upper left (0 upper left, 1 upper right, 2 lower right, 3 lower left),
// under a rotation; a rotation outside 1-3 is the unturned view.
eTile* viewCornerLink(int rotation, const eTile* tile, int corner) {
    const int r = rotation >= 1 && rotation <= 3 ? rotation : 0;
    // Turning the view shifts the corners by one link per step; the 4 keeps the difference from
    // going negative. Rotation 1 and corner 0 give (0 - 1 + 4) % 4 = 3, the bottom left link.
    switch((corner - r + 4) % 4) {
    case 0: return tile->topLeft();
    case 1: return tile->topRight();
    case 2: return tile->bottomRight();
    default: return tile->bottomLeft();
    }
}
} // namespace

eTile* upperLeftLink(int rotation, const eTile* tile) { return viewCornerLink(rotation, tile, 0); }

eTile* upperRightLink(int rotation, const eTile* tile) { return viewCornerLink(rotation, tile, 1); }

eTile* lowerLeftLink(int rotation, const eTile* tile) { return viewCornerLink(rotation, tile, 3); }

eTile* lowerRightLink(int rotation, const eTile* tile) { return viewCornerLink(rotation, tile, 2); }

// True when neither tile in front holds a standing building; a missing neighbour counts as flat.
// paintTile uses it to choose between drawing a tile's characters whole and drawing them in two
// clipped halves.
bool lowerNeighboursFlat(int rotation, const eTile* tile) {
    return tilePassFlatTile(lowerLeftLink(rotation, tile)) && tilePassFlatTile(lowerRightLink(rotation, tile));
}

// Tests for the last two lines of tiles at the bottom of the screen. The rotation decides which
// map edge that is: with height 100 the unturned view takes rows 98 and 99, rotation 2 takes rows
// 0 and 1.
bool nearLowerEdge(int rotation, const eTile* tile, int width, int height) {
    switch(rotation) {
    case 1: return tile->column() >= width - 2;
    case 2: return tile->row() <= 1;
    case 3: return tile->column() <= 1;
    default: return tile->row() >= height - 2;
    }
}

// An agora's vendors and spaces are buildings of their own, so they count as the edited building
// when their agora is the selected one.
bool eGameWidget::isEditedPatrolBuilding(const eBuilding* building) const {
    const ePatrolBuildingBase* const patrol = mSelectedObject.get();
    if(!patrol || !building) return false;
    if(building == patrol) return true;
    if(const auto* const vendor = dynamic_cast<const eVendor*>(building)) {
        return vendor->agora() == static_cast<const eBuilding*>(patrol);
    }
    if(const auto* const space = dynamic_cast<const eAgoraSpace*>(building)) {
        return space->agora() == static_cast<const eBuilding*>(patrol);
    }
    return false;
}

// Draws one tile's layers from back to front, so the order of the calls decides what covers what.
// Position and level go into the shared paint context first, because the painters without a tile
// argument read them from there.
void eGameWidget::paintTile(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    eGameBoard* const board = mBoard.get();
    if(!ctx || !tile || !board) return;
    eTilePainter& tp = *ctx->tilePainter;
    const int r = ctx->rotation;

    int vx = 0;
    int vy = 0;
    tilePassViewCoordinates(*tile, *ctx, vx, vy);
    const int h = mShowElevation ? tileGroundLevel(tile) : 0;
    ctx->setTile(tile, vx, vy, h);
    // Copied because painters called further down may set the context to another tile.
    const double rx = ctx->rx;
    const double ry = ctx->ry;
    eBuilding* const b = tile->building().get();
    const int t = b ? static_cast<int>(b->type()) : -1;
    const int terrain = static_cast<int>(tile->terrain());

    // Ground: not under a standing building, except a sanctuary piece
    // (not of a pyramid) on which nothing is built yet.
    bool ground = true;
    if(b && !tilePassFlatType(t)) {
        const auto* const piece = dynamic_cast<const eSanctBuilding*>(b);
        // Types 127 to 190 are left out, so ground under them is not drawn here even when no stage
        // is done.
        ground = piece && !(t >= 127 && t <= 190) && piece->stagesDone() <= 0;
    }
    // In view mode 23 an empty tile with a valid appeal cell gets its marker in place of the
    // ground. These conditions must agree with those in paintAppealMarker, or a tile would show
    // both or neither.
    if(ground && mViewMode == 23 && !b && !appealKeepsTerrain(terrain) && !tile->elevationEdge()) {
        const eHeatMap::eCell* const cell = tilePassAppealCell(*board, *tile);
        if(cell && cell->set && !cell->outside) ground = false;
    }
    if(ground) paintTerrain(tile);

    paintPenMarker();

    // The footprints of the buildings while a patrol route is edited.
    if(mViewMode == 1 && mSelectedObject.get() && b && !tilePassFlatType(t)) {
        // The edited building gets a plain marker on its tiles, while other standing buildings get
        // the border piece that fits this tile's place in their footprint.
        if(isEditedPatrolBuilding(b)) {
            tp.drawAt(rx, ry, ctx->terrain->tileMarker2, 0x20);
        } else {
            tp.drawAt(rx, ry,
                      tileBorderPiece(vx, vy, *b, *ctx->terrain, r, ctx->width, ctx->height), 0x20);
        }
    }

    paintAppealMarker();

    if(tile->fish()) {
        if(const auto* const f = tilePassFrame(ctx->buildings->fish, mElapsedTime / 30)) {
            tp.drawAt(rx + 1, ry, *f, 0x22);
        }
    }
    if(tile->urchin()) {
        if(const auto* const f = tilePassFrame(ctx->buildings->urchin, mElapsedTime / 30)) {
            tp.drawAt(rx + 0.5, ry - 0.5, *f, 0x40);
        }
    }
    if(ctx->buildMode == eBuildingMode::bridge) paintBridgePreview(tile);
    if(mSelectedObject.get()) paintPatrolGuides();
    if(ctx->editMenuVisible) paintEditorMarkers();

    // The fire of a finished sanctuary's altar tile.
    if(const auto* const temple = t == 111 ? dynamic_cast<const eTempleTileBuilding*>(b) : nullptr) {
        const eMonument* const monument = temple->monument();
        if(temple->tileKind() >= 10 && monument && monument->progress() >= 100) {
            if(const auto* const f = tilePassFrame(ctx->buildings->sanctuaryFire, mFrameCount / 4)) {
                tp.drawAt(rx + 0.5, ry - 0.5, *f, 0x40);
            }
        }
    }

    // The characters of the tiles behind, drawn by this one so that
    // buildings in front of them cover them.
    const auto characters = [&](eTile* of, bool big) {
        tp.noteCharacterPass(of->x(), of->y(), big);
        paintCharacters(of, big, false);
    };
    eTile* const left = upperLeftLink(r, tile);
    eTile* const right = upperRightLink(r, tile);
    // Big characters are drawn by a tile three steps in front of theirs on both axes, so that the
    // tiles in between cannot paint over them. Without a left neighbour the same tile is reached
    // in two moves: (-2, -3) and then (-1, 0).
    eTile* const far = left ? eTile::tileRelRotated(left, -2, -3, r)
                            : eTile::tileRelRotated(eTile::tileRelRotated(tile, -2, -3, r), -1, 0, r);
    if(far) characters(far, true);
    const bool lowerEdge = nearLowerEdge(r, tile, ctx->width, ctx->height);
    // Near the bottom no tile lies three steps in front, so the big characters of this tile and of
    // the two straight behind it are drawn here; otherwise they would not appear.
    if(lowerEdge) {
        for(int d = 0; d <= 2; d++) {
            if(eTile* const n = eTile::tileRelRotated(tile, -d, -d, r)) characters(n, true);
        }
    }
    // With nothing standing on either lower neighbour of the tile straight behind, its characters
    // can be drawn whole, once, by this tile. The strips below handle the opposite case, so the
    // two do not overlap.
    if(eTile* const top = tile->topRotated(r); top && lowerNeighboursFlat(r, top)) {
        characters(top, false);
    }
    // The left edge of this tile on the screen, which is also the middle of the left neighbour.
    // With mTileW 60 and vx - vy = 4 it is 90, and the left neighbour spans 60 to 120.
    const int stripX = ((vx - vy - 1) * mTileW) / 2;
    if(left && !lowerNeighboursFlat(r, left)) {
        // Shows the left neighbour's characters from its middle rightwards. Its other lower
        // neighbour draws the rest, so each half is covered by the building in front of it.
        tp.clipStrip(stripX, 10000);
        characters(left, false);
        tp.clearClip();
    }
    if(right && !lowerNeighboursFlat(r, right)) {
        // The mirrored case: the strip ends at this tile's right edge, the middle of the right
        // neighbour. The 10000 leaves the other side open, since a character may reach beyond its
        // tile.
        tp.clipStrip(stripX - 10000, mTileW + 10000);
        characters(right, false);
        tp.clearClip();
    }

    paintSoldierBanner();
    // Comes after the characters of the tiles behind and before the missiles, so the building
    // hides the former and lies under the latter.
    paintBuilding(tile);
    if(static_cast<int>(ctx->buildMode) == 194) paintHippodromeCrossingPreview(tile);
    paintHippodromeCharacters();
    paintMissiles();

    // The large disaster effects are drawn late, two steps further on.
    if(!board->tidalWaves().empty() || !board->lavaFlows().empty() || !board->landslides().empty()) {
        // The two moves add up to two steps back on both axes. At the lower edge no later tile
        // would reach this tile or the one straight behind it, so both are added there.
        eTile* const back = eTile::tileRelRotated(eTile::tileRelRotated(tile, -1, 0, r), -1, -2, r);
        if(back) paintDisasterMissiles(back);
        if(lowerEdge) {
            paintDisasterMissiles(tile);
            if(eTile* const n = eTile::tileRelRotated(tile, -1, -1, r)) paintDisasterMissiles(n);
        }
    }
    // Later painters may have moved on to other tiles.
    ctx->setTile(tile, vx, vy, h);
}

void eGameWidget::paintPenMarker() {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !ctx->tile) return;
    const int mode = static_cast<int>(ctx->buildMode);
    if(mode != 1 && mode != 15 && mode != 17 && mode != 18) return;
    eBuilding* const b = ctx->tile->building().get();
    const int t = b ? static_cast<int>(b->type()) : -1;
    if(t < 18 || t > 20) return;
    const auto& marker = ctx->terrain->tileMarker;
    const bool erase = isBuildingInEraseArea(b);
    // The tint stays on the shared marker texture until it is cleared, so it has to be taken off
    // after drawing or later tiles would show it too.
    if(erase) ctx->tilePainter->tint(marker, 255, 175, 175);
    ctx->tilePainter->drawAt(ctx->rx, ctx->ry, marker, 0x20);
    if(erase) ctx->tilePainter->clearTint(marker);
}

// Picks a marker by the strength of the appeal on the context's tile. An empty tile needs a valid
// cell; a building that this view mode hides gets a marker even without one, with an appeal of 0.
void eGameWidget::paintAppealMarker() {
    eTilePaintContext* const ctx = mPaintContext;
    const eGameBoard* const board = mBoard.get();
    if(!ctx || !ctx->tile || !board || mViewMode != 23) return;
    eTile* const tile = ctx->tile;
    if(appealKeepsTerrain(static_cast<int>(tile->terrain())) || tile->elevationEdge()) return;
    eBuilding* const b = tile->building().get();
    if(b && buildingShownInViewMode(mViewMode, b)) return;
    const int t = b ? static_cast<int>(b->type()) : -1;
    const eHeatMap::eCell* const cell = tilePassAppealCell(*board, *tile);
    const bool cellInside = cell && cell->set && !cell->outside;
    if(!cellInside && !b) return;
    const double v = cell ? cell->heat : 0.0;
    // The power flattens high values, and the sign is put back afterwards because a negative base
    // with a fractional exponent gives no number. The 2 makes index 2 neutral: 0 gives 2, 5 gives
    // 5, -4 gives -1 and is clamped to 0, and 16 gives 10 and is clamped to 9.
    const double d = std::round(std::pow(std::abs(v), 0.75) * (v > 0 ? 1 : -1) + 2);
    const int index = std::clamp(static_cast<int>(d), 0, 9);
    const bool house = t == 2 || t == 3;
    const eTextureCollection& markers = house ? ctx->terrain->overlays2 : ctx->terrain->overlays1;
    if(index >= markers.size()) return;
    double s = 0;
    if(t >= 127 && t <= 190) {
        if(const auto* const element = dynamic_cast<const ePyramidElement*>(b)) {
            s = 2 * element->currentLevel();
        }
    }
    ctx->tilePainter->drawAt(ctx->rx + s, ctx->ry + s, markers.getTexture(index), 0x20);
}

// Chooses the sprite, settles a single tint, and draws cliff faces, sprite and crests in that
// order, with the border dots last. Clip and tint are set on the shared painter, so both must be
// released before the dots.
void eGameWidget::paintTerrain(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    eGameBoard* const board = mBoard.get();
    if(!ctx || !tile || !board) return;
    eTilePainter& tp = *ctx->tilePainter;
    const int r = ctx->rotation;
    int vx = 0;
    int vy = 0;
    tilePassViewCoordinates(*tile, *ctx, vx, vy);
    // The dots follow the ground's level whether or not it is shown.
    const int a = tileGroundLevel(tile);
    const int h = mShowElevation ? a : 0;
    // Each rotation step moves the flags back by two of the eight directions. Unturned they are 7,
    // 0 and 6; at rotation 3 they are 1, 2 and 0. The modulo wraps the right and left flags, while
    // the top one stays between 1 and 7.
    const eOrientation topFlag = static_cast<eOrientation>(7 - 2 * r);
    const eOrientation rightFlag = static_cast<eOrientation>((8 - 2 * r) % 8);
    const eOrientation leftFlag = static_cast<eOrientation>((6 - 2 * r + 8) % 8);
    const bool fog = ctx->fogActive && tile->cityId() == -1;
    eBuilding* const b = tile->building().get();
    const int t = b ? static_cast<int>(b->type()) : -1;
    const int terrain = static_cast<int>(tile->terrain());

    // Dirty tiles, and roads always, take their sprite anew.
    if(tile->dirty() || t == 1) {
        if(!ctx->terrainChanged) updateTileTexture(*tile, *ctx->terrain, *ctx->buildings);
        tile->setDirty(false);
    }

    const int state = tile->drawMode();
    double px = 0;
    double py = 0;
    tileDrawPoint(tile->x(), tile->y(), px, py, state, state, h);
    std::shared_ptr<eTexture> texture;
    bool clipped = false;
    // A piece's anchor and its size, when this tile draws a part of it.
    eTile* piece = nullptr;
    int pieceSize = 0;
    const double tileX = px;
    const double tileY = py;
    // Draw mode 1 is a tile with a sprite of its own and 0 a tile inside a larger piece, whose
    // anchor holds the piece's size as its mode. Any other mode leaves the texture null, and then
    // just the border dots are drawn.
    if(state == 1) {
        texture = tilePassSprite(*tile, mFrameCount);
    } else if(state == 0) {
        if(eTile* const m = tile->anchorTile()) {
            const int n = m->drawMode();
            const int o = tile->anchorDX();
            const int v = tile->anchorDY();
            const bool park = m->buildingType() == eBuildingType::park;
            // A park piece is drawn once, whole, by one tile; its other
            // tiles draw nothing at all.
            if(park && !(v == n - 1 && o == 0)) return;
            // Only the tiles on the piece's two lower edges draw it. In a 2 x 2 piece these are
            // (1, 0), (0, 1) and (1, 1); the tile at (0, 0) draws nothing.
            if(park || o == n - 1 || v == n - 1) {
                // Subtracting the tile's own offset brings all parts to one common point, so the
                // clipped strips join into one picture. For size 3, the tile at (2, 2) shifts by
                // (-1, 1) and the tile at (2, 0) by (-1, 3).
                px += (n - 1) * 0.5 - o;
                py += (n - 1) * 1.5 - v;
                texture = tilePassSprite(*m, mFrameCount);
                piece = m;
                pieceSize = n;
                if(!park && texture) {
                    // A tile on the lower left edge shows its left half, one on the lower right
                    // edge its right half, and the corner its full width. For size 3 that is one
                    // full width and four halves, exactly three tile widths.
                    const int k = v == n - 1 ? 1 : 0;
                    const int w = o == n - 1 && v == n - 1 ? mTileW : mTileW / 2;
                    tp.clipStrip(((vx - vy - k) * mTileW) / 2, w);
                    clipped = true;
                }
            }
        }
    }

    if(texture) {
        eTilePassTint tint;
        if(ctx->editMenuVisible && (tilePassListHolds(mBrushTiles, tile) ||
                                    (hoverShown() && tilePassListHolds(mBrushHoverTiles, tile)))) {
            tint(255, 175, 175);
        }
        bool patrolTinted = false;
        bool eraseTinted = false;
        if(!board->lavaFlows().empty() && terrain == 0x8000) {
            tint(255, 0, 0);
        } else {
            if(mSelectedObject.get() && (!mGuidePathForward.empty() || !mGuidePathBack.empty())) {
                // Set for the whole map while a guide path is shown, even for tiles on none of the
                // paths, so that neither erase marks nor the editor's owner colours mix with the
                // route.
                patrolTinted = true;
                if(tilePassListHolds(mGuidePathForward, tile) || tilePassListHolds(mGuidePathBack, tile)) {
                    tint(175, 255, 175);
                } else if(tilePassListHolds(mGuidePathThrough, tile) || tilePassListHolds(mGuidePathReverse, tile)) {
                    tint(255, 175, 175);
                }
            } else {
                const bool rectBrush = ctx->editMenuVisible && mTerrainEditMenu &&
                                       mTerrainEditMenu->brushKind() == 0;
                if(rectBrush || (!ctx->editMenuVisible && (terrain & 0x3fc0) == 0)) {
                    bool marked = false;
                    // A building is marked as a whole when the erase area touches it, rather than
                    // tile by tile. Type 71 is marked only where the tile draws a sprite of its
                    // own.
                    if(b) marked = isBuildingInEraseArea(b) && (t != 71 || state == 1);
                    else marked = isInEraseArea(tile->x(), tile->y());
                    if(marked) {
                        tint(255, 175, 175);
                        eraseTinted = true;
                    }
                }
            }
        }
        // Replaces the brush colour set above wherever a building or a disaster zone applies. A
        // tile in several zones shows the first one in this order.
        if(mEditorMode && !patrolTinted && !eraseTinted) {
            if(b) {
                if(b->playerId() == board->editorPlayer()) tint(200, 255, 200);
                else tint(255, 200, 200);
            } else if(tile->tidalWaveZone()) {
                tint(0, 0, 255);
            } else if(tile->lavaZone()) {
                tint(255, 0, 0);
            } else if(tile->landSlideZone()) {
                tint(255, 0, 255);
            }
        }
        if(fog) {
            // Fog darkens in eighths with the distance to the territory: 0 gives 255, 2 gives 191,
            // 4 gives 128 and 8 gives black. Coming last, it overrides the other tints.
            const int c = static_cast<int>(std::round((8 - tile->territoryDistance()) * 255 * 0.125));
            tint(c, c, c);
        }

        // Faces of the higher ground behind rising above what the sprite
        // shows, under it.
        if(state == 1 && mShowElevation && tile->elevationEdge()) {
            // Drawn before the sprite, which then covers their lower part. The colours are passed
            // along because the tile's own tint is not active yet.
            paintCliffFaces(tp, *ctx->terrain, *tile, r, px, py, ((vx - vy - 1) * mTileW) / 2, tint.set, tint.r,
                            tint.g, tint.b);
        }
        // The tint acts on the texture's page from here on; lava stands on
        // plain land.
        if(tint.set) tp.tint(texture, tint.r, tint.g, tint.b);
        if(terrain == 0x8000) {
            const eTextureCollection& land = ctx->terrain->plainLand;
            // The seed belongs to the tile, so it picks the same piece of land in each frame.
            if(const auto* const base = tilePassFrame(land, tile->seed())) tp.drawAt(px, py, *base, 0x20);
        }
        tp.drawAt(px, py, texture, 0x20);
        // The crests of raised ground over it: a piece's part carries those
        // of every tile of the piece, cut as the piece is.
        if(mShowElevation && state == 1) {
            paintCrests(tp, *ctx->terrain, *tile, r, px, py, tint.set, tint.r, tint.g, tint.b);
        } else if(mShowElevation && piece) {
            const int o = tile->anchorDX();
            const int v = tile->anchorDY();
            for(int i = 0; i < pieceSize; i++) {
                for(int j = 0; j < pieceSize; j++) {
                    const eTile* const part = eTile::tileRelRotated(piece, i, j, r);
                    if(!part) continue;
                    // Starts from the tile's unshifted point: the part at (0, 0), seen from the
                    // tile at (2, 0), lies at tileX - 2.
                    paintCrests(tp, *ctx->terrain, *part, r, tileX + i - o, tileY + j - v, tint.set, tint.r, tint.g,
                                tint.b);
                }
            }
        }
        // Released only now because the crests are cut by the same clip as the piece.
        if(clipped) tp.clearClip();
        if(tint.set) tp.clearTint(texture);
    }

    // The city border dots on the tile's two upper edges and top corner.
    const int s = mTileW / 10;
    const SDL_Color white{255, 255, 255, 255};
    // Taking the level off both axes moves a dot straight up the screen. The half steps put the
    // other two dots midway along the upper edges.
    if(tile->cityBorder(topFlag)) tp.fillRectAt(vx - a, vy - a, s, s, white);
    if(tile->cityBorder(rightFlag)) tp.fillRectAt(vx + 0.5 - a, vy - a, s, s, white);
    if(tile->cityBorder(leftFlag)) tp.fillRectAt(vx - a, vy + 0.5 - a, s, s, white);
}

// Marks one tile of the route and widens the counters to take it in. They only grow here, so they
// must be reset before a new route is drawn. With the pointer at (10, 10), a tile at (7, 10)
// raises A to at least 4 and B to at least 1.
void eGameWidget::paintRouteTile(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !tile) return;
    int vx = 0;
    int vy = 0;
    tilePassViewCoordinates(*tile, *ctx, vx, vy);
    // Integer division, so an altitude of 3 lifts the marker by 1.
    const int a = tile->altitude() / 2;
    ctx->tilePainter->drawAt(vx + 0.5 - a, vy + 1.5 - a, ctx->terrain->tileMarker, 0x20);
    ctx->routeCounterA = std::max(ctx->routeCounterA, std::abs(mHoverX - tile->x()) + 1);
    ctx->routeCounterB = std::max(ctx->routeCounterB, std::abs(mHoverY - tile->y()) + 1);
}

void eGameWidget::paintPairCounter(int a, int b) {
    paintCounterText(std::to_string(a) + " x " + std::to_string(b));
}

void eGameWidget::paintCounter(int n) { paintCounterText(std::to_string(n)); }

void eGameWidget::paintCounterText(const std::string& text) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx) return;
    const int p = padding();
    // The text follows the pointer, not a tile, and the padding keeps it off the cursor's tip.
    ctx->tilePainter->drawText(mMouseX - mDx + p, mMouseY - mDy + p, text, 0x42);
}
