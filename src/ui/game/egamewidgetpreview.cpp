// The build tool on the board: the bridge and hippodrome crossing previews
// that the tile pass draws between the board's own sprites, and the last
// stage of the frame, which draws the tool's route, drag and hover marks,
// counters and the preview of the building over everything else.

#include <algorithm>
#include <vector>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/culture/ehippodromepiece.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/eterraintextures.h"
#include "ui/game/ebuildpaths.h"
#include "ui/game/ebuildpreview.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"

namespace {

// Draws the texture tinted green or red (untinted when plain), the tint
// cleared after the draw: a tint acts on the sprite's whole page.
void drawTinted(eTilePainter& tp, const ePreviewDraw& d, int flags) {
    if(!d.texture) return;
    if(!d.plain) {
        if(d.valid) tp.tint(d.texture, 0, 255, 0);
        else tp.tint(d.texture, 255, 0, 0);
    }
    if(d.alignBottom) tp.drawAt(d.x, d.y, d.texture, flags);
    else tp.drawAtCorner(d.x, d.y, d.texture);
    if(!d.plain) tp.clearTint(d.texture);
}

} // namespace

void eGameWidget::paintBridgePreview(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !tile || !ctx->buildings) return;
    eGameTextures::loadBridge();
    const auto& route = ctx->bridgeTiles;
    if(std::find(route.begin(), route.end(), tile) == route.end()) return;
    ePreviewDraw d;
    d.texture = previewEntry(ctx->buildings->bridge, bridgePreviewEntry(ctx->bridgeAlongY));
    d.valid = ctx->bridgeValid;
    // The tile's bottom corner, the sprite's bottom edge on it, centred.
    d.x = ctx->rx + 0.5;
    d.y = ctx->ry - 0.5;
    drawTinted(*ctx->tilePainter, d, 0x24);
}

void eGameWidget::paintHippodromeCrossingPreview(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    eGameBoard* const board = mBoard.get();
    if(!ctx || !tile || !board || !ctx->buildings || !hoverShown()) return;
    const eTile* const hover = tileAtXY(board, mHoverX, mHoverY);
    const eBuilding* const piece = hover ? hover->building().get() : nullptr;
    if(!piece || piece->type() != eBuildingType::hippodromePiece) return;
    // Only the piece's front corner tile draws the crossing, once a frame.
    int vx = tile->x();
    int vy = tile->y();
    toViewCoordinates(vx, vy, ctx->rotation, ctx->width, ctx->height);
    const SDL_Rect v = rotateRect(piece->tileRect(), ctx->rotation, ctx->width, ctx->height);
    if(vx != v.x + v.w - 1 || vy != v.y + v.h - 1) return;
    const eCrossingPreview preview = crossingPreview(*board, mHoverX, mHoverY, ctx->rotation);
    if(!preview.piece) return;
    // The pieces stand at this tile's half altitude.
    const int h = mShowElevation ? tile->altitude() / 2 : 0;
    ctx->setTile(tile, vx, vy, h);
    for(const auto& t : preview.tiles) {
        paintCrossingPiece(t.x, t.y, previewEntry(ctx->buildings->hippodrome, t.entry), preview.found);
    }
}

void eGameWidget::paintCrossingPiece(int x, int y, const std::shared_ptr<eTexture>& texture,
                                     bool red) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !texture) return;
    toViewCoordinates(x, y, ctx->rotation, ctx->width, ctx->height);
    ePreviewDraw d;
    d.texture = texture;
    d.valid = !red;
    d.x = x + 1 - ctx->h;
    d.y = y + 1 - ctx->h;
    drawTinted(*ctx->tilePainter, d, 0x24);
}

void eGameWidget::paintBuildTool(eTilePaintContext& context) {
    eGameBoard* const board = mBoard.get();
    const eBuildingMode buildMode = context.buildMode;
    if(!board || !context.terrain || !context.buildings || buildMode == eBuildingMode::none) return;
    if(!hoverShown()) return;
    eTilePainter& tp = *context.tilePainter;
    mPaintContext = &context;
    const int mode = static_cast<int>(buildMode);
    const bool dragging = mLeftPressed;
    eTile* const hover = tileAtXY(board, mHoverX, mHoverY);
    const int a = hover ? hover->halfAltitude() : 0;
    const eDrawPointFunction drawPoint = [this](int x, int y, int w, int h, int alt, double& px,
                                                double& py) { tileDrawPoint(x, y, px, py, w, h, alt); };
    const auto draw = [&tp](const ePreviewDraw& d) { drawTinted(tp, d, 0x20); };
    const auto& mark = context.terrain->tileMarker;

    const auto stage = [&]() {
        // The route of a road or column drag, its extent beside the cursor.
        if(dragging && hover && (mode == 2 || (mode >= 73 && mode <= 75))) {
            std::vector<eOrientation> path;
            const bool found = mode == 2 ? findRoadPath(path) : findColumnPath(*this, path);
            if(found) {
                walkBuildPath(hover, path, [this](eTile* t) { paintRouteTile(t); });
                paintPairCounter(context.routeCounterA, context.routeCounterB);
                return;
            }
        }
        // A bridge that cannot be built from here: its sprite in red.
        if(mode == 71 && context.bridgeTiles.empty() && hover) {
            eGameTextures::loadBridge();
            ePreviewDraw d;
            d.texture = previewEntry(context.buildings->bridge, 10);
            d.valid = false;
            drawPoint(mHoverX, mHoverY, 1, 1, a, d.x, d.y);
            draw(d);
        }
        const eDragMarks marks = dragMarks(*this, buildMode, dragging, mZoom, mark, drawPoint);
        for(const ePreviewDraw& d : marks.draws) draw(d);
        if(marks.counted) {
            if(marks.b < 0) paintCounter(marks.a);
            else paintPairCounter(marks.a, marks.b);
        }
        if(marks.shown) return;
        if(mode == 56 || mode == 57) {
            eGameTextures::loadAgora();
            const eTextureCollection& strips = context.terrain->extraLand1;
            const auto strip = previewEntry(strips, context.rotation % 2 == 0 ? 0 : 1);
            const eDragMarks agora = agoraMarks(*this, buildMode, context.rotation, mark, strip,
                                                &context.buildings->agoraRoad,
                                                &context.buildings->agoraSpace, drawPoint);
            for(const ePreviewDraw& d : agora.draws) draw(d);
            return;
        }
        paintHoverPreview(*this, mZoom, a, mark, drawPoint, draw);
    };
    stage();
    mPaintContext = nullptr;
}
