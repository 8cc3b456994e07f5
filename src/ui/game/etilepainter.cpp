#include "ui/game/etilepainter.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL_render.h>

#include "board/eboardgeometry.h"
#include "buildings/ebuilding.h"
#include "textures/ecolumntextures.h"
#include "textures/eterraintextures.h"
#include "textures/etexture.h"
#include "textures/etiletexture.h"
#include "ui/epainter.h"

namespace {
int tilePainterRound(double v) { return static_cast<int>(std::round(v)); }
} // namespace

eTilePainter::eTilePainter(ePainter& painter, int sizeIndex, int tileWidth, int tileHeight)
    : mPainter(&painter), mSizeIndex(sizeIndex), mTileWidth(tileWidth), mTileHeight(tileHeight) {
    // A frame queues at most a few hundred supply icons.
    mQueue.reserve(64);
    if(SDL_Renderer* const r = renderer()) {
        SDL_RenderGetViewport(r, &mView);
        mView.x = 0;
        mView.y = 0;
    }
}

eTilePainter::~eTilePainter() { applyClip(); }

void eTilePainter::applyClip() {
    if(!mClipPending) return;
    mClipPending = false;
    setRendererClip(&mPendingClip);
}

void eTilePainter::setRendererClip(const SDL_Rect* rect) {
    SDL_Renderer* const r = renderer();
    if(!r) return;
    SDL_RenderSetClipRect(r, rect);
    mClipCalls++;
    mRendererClip = rect ? eRendererClip::set : eRendererClip::cleared;
}

bool eTilePainter::reachesView(int x, int y, const eTexture& texture) const {
    // The size eTexture::render draws: a mirrored texture draws its
    // mirror's.
    const eTexture* const drawn = texture.flipTexture() ? texture.flipTexture().get() : &texture;
    const int w = drawn->width();
    const int h = drawn->height();
    return x < mView.x + mView.w && x + w > mView.x && y < mView.y + mView.h && y + h > mView.y;
}

SDL_Renderer* eTilePainter::renderer() const { return mPainter->renderer(); }

void eTilePainter::note(eTilePaintOp::eKind kind, double tx, double ty, int x, int y, int w, int h,
                        int flags, const eTexture* texture, SDL_Color colour) {
    if(!mLog) return;
    eTilePaintOp op;
    op.kind = kind;
    op.tx = tx;
    op.ty = ty;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    op.flags = flags;
    op.texture = texture;
    op.colour = colour;
    record(op);
}

void eTilePainter::pixelOf(double x, double y, const eTexture* texture, int& px, int& py) const {
    // The offsets times H are integers, divided by 30 in double precision.
    const int ox = texture ? texture->offsetX() * mTileHeight : 0;
    const int oy = texture ? texture->offsetY() * mTileHeight : 0;
    px = tilePainterRound((x - y) * 0.5 * mTileWidth - ox / 30.0);
    py = tilePainterRound((x + y) * 0.5 * mTileHeight - oy / 30.0);
}

void eTilePainter::drawAt(double x, double y, const std::shared_ptr<eTexture>& texture, int flags) {
    if(!texture) return;
    int px = 0;
    int py = 0;
    pixelOf(x, y, texture.get(), px, py);
    note(eTilePaintOp::eKind::draw, x, y, px, py, 0, 0, flags, texture.get());
    if(!renderer()) return;
    const SDL_Point at = mPainter->placed(px, py, *texture, static_cast<eAlignment>(flags));
    if(!reachesView(at.x, at.y, *texture)) return;
    applyClip();
    texture->render(renderer(), at.x, at.y, false);
}

void eTilePainter::drawAtCorner(double x, double y, const std::shared_ptr<eTexture>& texture) {
    if(!texture) return;
    int px = 0;
    int py = 0;
    pixelOf(x, y, texture.get(), px, py);
    note(eTilePaintOp::eKind::drawCorner, x, y, px, py, 0, 0, 0, texture.get());
    if(!renderer()) return;
    const int wx = mPainter->x() + px;
    const int wy = mPainter->y() + py;
    if(!reachesView(wx, wy, *texture)) return;
    applyClip();
    texture->render(renderer(), wx, wy, false);
}

void eTilePainter::renderRaw(const std::shared_ptr<eTexture>& texture, int x, int y, bool flip) {
    if(!texture) return;
    note(eTilePaintOp::eKind::raw, 0, 0, x, y, 0, 0, flip ? 1 : 0, texture.get());
    if(!renderer() || !reachesView(x, y, *texture)) return;
    applyClip();
    texture->render(renderer(), x, y, flip);
}

void eTilePainter::queue(double x, double y, const std::shared_ptr<eTexture>& texture) {
    mQueue.push_back({x, y, texture});
}

void eTilePainter::flushQueue() {
    for(const eQueuedTileDraw& d : mQueue) drawAtCorner(d.x, d.y, d.texture);
    mQueue.clear();
}

void eTilePainter::drawPolyline(const std::vector<SDL_Point>& points, const SDL_Color& colour) {
    mPolyline.clear();
    const int ox = mPainter->x();
    const int oy = mPainter->y();
    for(const SDL_Point& p : points) {
        mPolyline.push_back({tilePainterRound((p.x - p.y) * 0.5 * mTileWidth) + ox,
                             tilePainterRound((p.x + p.y) * 0.5 * mTileHeight) + oy});
    }
    if(mLog) {
        eTilePaintOp op;
        op.kind = eTilePaintOp::eKind::polyline;
        op.colour = colour;
        for(const SDL_Point& p : mPolyline) op.points.push_back({p.x - ox, p.y - oy});
        record(op);
    }
    SDL_Renderer* const r = renderer();
    if(!r) return;
    applyClip();
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderDrawLines(r, mPolyline.data(), static_cast<int>(mPolyline.size()));
}

int eTilePainter::fillRectAt(double x, double y, int width, int height, const SDL_Color& colour) {
    int px = 0;
    int py = 0;
    pixelOf(x, y, nullptr, px, py);
    const SDL_Rect rect{mPainter->x() + px - width / 2, mPainter->y() + py - height / 2, width, height};
    note(eTilePaintOp::eKind::fill, x, y, px, py, width, height, 0, nullptr, colour);
    SDL_Renderer* const r = renderer();
    if(!r) return 0;
    applyClip();
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
    return SDL_RenderFillRect(r, &rect);
}

void eTilePainter::drawColumn(int segments, double x, double y, const eColumnTextures& textures) {
    const int flags = 4 | 0x20;
    drawAt(x + 1, y, textures.base, flags);
    double c = 0.75;
    for(int i = 0; i < segments; i++) {
        drawAt(x + 1 - c, y - c, textures.segment, flags);
        c += 0.33;
    }
    drawAt(x + 1 - c, y - c, textures.top, flags);
}

void eTilePainter::drawFrame(const SDL_Rect& rect, const SDL_Color& colour, int t) {
    note(eTilePaintOp::eKind::frame, 0, 0, rect.x, rect.y, rect.w, rect.h, t, nullptr, colour);
    if(!renderer()) return;
    applyClip();
    mPainter->drawFrame(rect, colour, t);
}

void eTilePainter::drawText(int x, int y, const std::string& text, int flags) {
    if(mLog) {
        eTilePaintOp op;
        op.kind = eTilePaintOp::eKind::text;
        op.x = x;
        op.y = y;
        op.flags = flags;
        op.text = text;
        record(op);
    }
    if(!renderer()) return;
    applyClip();
    mPainter->drawText(x, y, text, static_cast<eAlignment>(flags));
}

void eTilePainter::clipStrip(int x, int width) {
    const SDL_Rect rect{mPainter->x() + x, -10000, width, 20000};
    note(eTilePaintOp::eKind::clip, 0, 0, rect.x, rect.y, rect.w, rect.h, 0, nullptr);
    mPendingClip = rect;
    mClipPending = true;
}

void eTilePainter::clearClip() {
    note(eTilePaintOp::eKind::clearClip, 0, 0, 0, 0, 0, 0, 0, nullptr);
    mClipPending = false;
    if(mRendererClip != eRendererClip::cleared) setRendererClip(nullptr);
}

void eTilePainter::tint(const std::shared_ptr<eTexture>& texture, int r, int g, int b) {
    if(!texture) return;
    note(eTilePaintOp::eKind::tint, 0, 0, 0, 0, 0, 0, 0, texture.get(),
         {static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), 255});
    texture->setColorMod(r, g, b);
}

void eTilePainter::clearTint(const std::shared_ptr<eTexture>& texture) {
    if(!texture) return;
    note(eTilePaintOp::eKind::clearTint, 0, 0, 0, 0, 0, 0, 0, texture.get());
    texture->clearColorMod();
}

int tileBorderPieceIndex(int tx, int ty, const SDL_Rect& r) {
    if(r.w <= 1 && r.h <= 1) return 0;
    const int c0 = r.x;
    const int c1 = r.x + r.w - 1;
    const int r0 = r.y;
    const int r1 = r.y + r.h - 1;
    if(tx == c0) return ty == r0 ? 2 : ty == r1 ? 8 : 9;
    if(tx == c1) return ty == r0 ? 4 : ty == r1 ? 6 : 5;
    return ty == r0 ? 3 : ty == r1 ? 7 : 1;
}

std::shared_ptr<eTexture> tileBorderPiece(int tx, int ty, const eBuilding& building,
                                          const eTerrainTextures& textures, int rotation,
                                          int boardWidth, int boardHeight) {
    const SDL_Rect view = rotateRect(building.tileRect(), rotation, boardWidth, boardHeight);
    const int index = tileBorderPieceIndex(tx, ty, view);
    const eBuildingType type = building.type();
    const bool house = type == eBuildingType::commonHouse || type == eBuildingType::eliteHousing;
    const eTextureCollection& pieces = house ? textures.overlays4 : textures.overlays5;
    if(index >= pieces.size()) return nullptr;
    return pieces.getTexture(index);
}

void paintCliffFaces(eTilePainter& painter, const eTerrainTextures& textures, const eTile& tile, int rotation,
                     double x, double y, int left, bool tinted, int r, int g, int b) {
    eCliffFaces faces;
    if(!cliffFaces(&tile, rotation, faces)) return;
    const int half = painter.tileWidth() / 2;
    // A picture is a few pixels narrower than the tile: the columns it
    // leaves at its right corner, above this tile's top corner, are drawn
    // by the face over this tile's top-right edge, which reaches past its
    // end as the pictures' own faces do, and by the ridge.
    const std::shared_ptr<eTexture> face = cliffFacePicture(textures, 1, 1);
    const int gap = face ? std::max(0, painter.tileWidth() - face->width()) : 0;
    // The ridge first: the faces lie over its strip.
    for(const int side : {2, 0, 1}) {
        int top = faces.rise[side];
        const int shown = faces.shown[side];
        if(top <= shown) continue;
        if(side == 0) painter.clipStrip(left, half);
        else if(side == 1) painter.clipStrip(left + half - gap, half + gap);
        else if(gap > 0) painter.clipStrip(left + half - gap, gap);
        else continue;
        while(top > shown) {
            const int levels = top - shown >= 2 ? 2 : 1;
            top -= levels;
            const std::shared_ptr<eTexture> picture = cliffFacePicture(textures, side, levels);
            if(tinted) painter.tint(picture, r, g, b);
            painter.drawAt(x - top, y - top, picture, 0x20);
            if(tinted) painter.clearTint(picture);
        }
        painter.clearClip();
    }
}
