/*
 * Turns tile positions into pixels and sends the board's pictures to the SDL renderer. Sprites
 * meet in copy, which cuts them to the current strip and either sends them or gathers them with
 * the colour state their page has at that moment. The gathered ones leave through flushCopies,
 * which reorders them to change page less often but keeps the order of copies that overlap. Fills,
 * lines, frames and text flush first, so they land on top of earlier sprites and under the right
 * renderer clip. The drawing methods note their operation before they test for a renderer, so a
 * log fills without one too. The free functions at the end choose border pieces and paint cliff
 * faces and crests through the same painter.
 */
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
// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
int tilePainterRound(double v) { return static_cast<int>(std::round(v)); }
} // namespace

// Called once by the constructor, to take the stash's lists, and once by the destructor, to hand
// them back. A second painter alive on the same thread finds the empty lists the first one left
// there; it works the same and only has to allocate.
void eTilePainter::swapStash() {
    // Only the room goes over: every list is refilled before it is read
    // (the lists of lists are cleared where used).
    thread_local eFlushLists stash;
    // Emptied before the swap, so the stash holds no copies and the next painter starts with none
    // gathered. The other lists may go over with old values.
    mFlush.copies.clear();
    std::swap(mFlush, stash);
}

eTilePainter::eTilePainter(ePainter& painter, int sizeIndex, int tileWidth, int tileHeight)
    : mPainter(&painter), mSizeIndex(sizeIndex), mTileWidth(tileWidth), mTileHeight(tileHeight) {
    swapStash();
    // A frame queues at most a few hundred supply icons.
    mQueue.reserve(64);
    // Without a renderer mView stays empty; the drawing methods return before they would test
    // against it.
    if(SDL_Renderer* const r = renderer()) {
        SDL_RenderGetViewport(r, &mView);
        // SDL draws relative to the viewport's corner, so only its size counts here: a viewport of
        // 800 x 600 at (100, 50) becomes (0, 0, 800, 600).
        mView.x = 0;
        mView.y = 0;
    }
}

eTilePainter::~eTilePainter() {
    // The order matters: the gathered copies were cut when they were gathered and must go before a
    // strip is put on the renderer, and swapStash would drop any that had not been sent.
    flushCopies();
    syncRendererClip();
    swapStash();
}

// Flushing first keeps the paint order: copies gathered so far would otherwise come after those
// that are sent at once from here on.
void eTilePainter::setGrouping(bool on) {
    flushCopies();
    mGrouping = on;
}

void eTilePainter::sendCopy(const eTextureCopy& c) {
    // The first page sent is not counted as a switch: pages A, A, B, A count two.
    if(c.page != mLastPage) {
        if(mLastPage) mPageSwitches++;
        mLastPage = c.page;
    }
    renderTextureCopy(renderer(), c);
}

// The one way of a sprite to the renderer; x and y are the window pixel of its top-left corner. A
// copy that lies wholly outside the strip is dropped here.
void eTilePainter::copy(const eTexture& texture, int x, int y, bool flip) {
    eTextureCopy c;
    if(!textureCopyAt(texture, x, y, flip, c)) return;
    if(mStrip && !cutCopy(c, mStripRect)) return;
    // Copies are cut here, the renderer's own clip stays off for them.
    if(mRendererClip == eRendererClip::set) {
        // A fill or text may have put a strip on the renderer that has since been changed or
        // cleared; left on, it would cut this sprite to the wrong columns. A clip still unknown is
        // not touched, so sprites before the first clip change are drawn under the clip the
        // painter found.
        flushCopies();
        setRendererClip(nullptr);
    }
    if(!mGrouping) return sendCopy(c);
    ePendingCopy& p = mFlush.copies.emplace_back();
    p.copy = c;
    // The state is read now because it belongs to the page, which other sprites share: by the time
    // of the flush a clearTint or another tint has usually changed it.
    SDL_GetTextureColorMod(c.page, &p.r, &p.g, &p.b);
    SDL_GetTextureAlphaMod(c.page, &p.a);
    SDL_GetTextureBlendMode(c.page, &p.blend);
}

namespace {
// The right and lower edges are exclusive: a rectangle covering x 0 to 9 does not overlap one that
// starts at x 10, so neighbours that only touch may be sent in either order.
bool copyRectsOverlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
} // namespace

// Works in four steps: sort the copies into groups of equal state, find for each copy the earlier
// ones it overlaps, send them so that a copy follows all of those, and put the pages' state back.
// The clip is left alone, since the copies are already cut.
void eTilePainter::flushCopies() {
    const int n = static_cast<int>(mFlush.copies.size());
    if(n == 0) return;
    // A group: one page, mirrored or not, in one state.
    const auto sameState = [](const ePendingCopy& a, const ePendingCopy& b) {
        return a.copy.page == b.copy.page && a.copy.flip == b.copy.flip && a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a &&
               a.blend == b.blend;
    };
    mFlush.groupFirst.clear();
    int lastGroup = -1;
    for(int i = 0; i < n; i++) {
        ePendingCopy& c = mFlush.copies[static_cast<size_t>(i)];
        // The group of the previous copy is tried first, as runs of one state are cheap that way;
        // otherwise the known groups are searched. States A, A, B, A give the groups 0, 0, 1, 0
        // and groupFirst {0, 2}.
        if(lastGroup < 0 || !sameState(c, mFlush.copies[static_cast<size_t>(mFlush.groupFirst[static_cast<size_t>(lastGroup)])])) {
            lastGroup = -1;
            for(size_t g = 0; g < mFlush.groupFirst.size(); g++) {
                if(sameState(c, mFlush.copies[static_cast<size_t>(mFlush.groupFirst[g])])) {
                    lastGroup = static_cast<int>(g);
                    break;
                }
            }
            if(lastGroup < 0) {
                lastGroup = static_cast<int>(mFlush.groupFirst.size());
                mFlush.groupFirst.push_back(i);
            }
        }
        c.group = lastGroup;
    }
    const size_t groups = mFlush.groupFirst.size();
    // The pages' state as the painting left it, put back afterwards.
    mFlush.left.resize(groups);
    // Read before the first setState below. Several groups can share a page under different tints;
    // they all record the same state here, so the order of putting it back does not matter.
    for(size_t g = 0; g < groups; g++) {
        ePendingCopy& s = mFlush.left[g];
        s.copy.page = mFlush.copies[static_cast<size_t>(mFlush.groupFirst[g])].copy.page;
        SDL_GetTextureColorMod(s.copy.page, &s.r, &s.g, &s.b);
        SDL_GetTextureAlphaMod(s.copy.page, &s.a);
        SDL_GetTextureBlendMode(s.copy.page, &s.blend);
    }
    const auto setState = [](const ePendingCopy& s) {
        SDL_SetTextureColorMod(s.copy.page, s.r, s.g, s.b);
        SDL_SetTextureAlphaMod(s.copy.page, s.a);
        SDL_SetTextureBlendMode(s.copy.page, s.blend);
    };

    // Each copy waits for the earlier ones it overlaps, found through a
    // grid of 64-pixel cells over the copies' bounds.
    constexpr int cellShift = 6;
    int minX = mFlush.copies[0].copy.dst.x;
    int minY = mFlush.copies[0].copy.dst.y;
    int maxX = minX;
    int maxY = minY;
    for(const ePendingCopy& c : mFlush.copies) {
        minX = std::min(minX, c.copy.dst.x);
        minY = std::min(minY, c.copy.dst.y);
        // Bounds are inclusive, hence the - 1; a size of zero counts as one pixel so that the copy
        // still falls in a cell.
        maxX = std::max(maxX, c.copy.dst.x + std::max(c.copy.dst.w, 1) - 1);
        maxY = std::max(maxY, c.copy.dst.y + std::max(c.copy.dst.h, 1) - 1);
    }
    // Cells are counted from the smallest corner, which keeps the indices from going negative:
    // bounds of -20 to 200 span 220 pixels, 220 >> 6 is 3, so there are 4 columns.
    const int cols = ((maxX - minX) >> cellShift) + 1;
    const int rows = ((maxY - minY) >> cellShift) + 1;
    const size_t cells = static_cast<size_t>(cols) * static_cast<size_t>(rows);
    // The grid only grows; just the cells of this flush are cleared, and those beyond may keep old
    // indices that are not read.
    if(mFlush.cells.size() < cells) mFlush.cells.resize(cells);
    for(size_t c = 0; c < cells; c++) mFlush.cells[c].clear();
    mFlush.stamp.assign(static_cast<size_t>(n), -1);
    mFlush.waiting.assign(static_cast<size_t>(n), 0);
    mFlush.pairs.clear();
    for(int i = 0; i < n; i++) {
        const SDL_Rect& d = mFlush.copies[static_cast<size_t>(i)].copy.dst;
        const int c0 = (d.x - minX) >> cellShift;
        const int c1 = (d.x + std::max(d.w, 1) - 1 - minX) >> cellShift;
        const int r0 = (d.y - minY) >> cellShift;
        const int r1 = (d.y + std::max(d.h, 1) - 1 - minY) >> cellShift;
        for(int row = r0; row <= r1; row++) {
            for(int col = c0; col <= c1; col++) {
                std::vector<int>& cell = mFlush.cells[static_cast<size_t>(row * cols + col)];
                for(const int j : cell) {
                    // Two large copies can share several cells. The stamp marks j as already
                    // tested against i, so a pair is tested and listed once.
                    if(mFlush.stamp[static_cast<size_t>(j)] == i) continue;
                    mFlush.stamp[static_cast<size_t>(j)] = i;
                    if(!copyRectsOverlap(d, mFlush.copies[static_cast<size_t>(j)].copy.dst)) continue;
                    mFlush.pairs.emplace_back(j, i);
                    mFlush.waiting[static_cast<size_t>(i)]++;
                }
                // Added after the scan, so a copy is compared only with earlier ones. Every pair
                // therefore runs from a lower to a higher index and no circle of waiting copies
                // can arise.
                cell.push_back(i);
            }
        }
    }
    // Packs the pairs into one array: the copies that wait for i end up in edges from edgeStart[i]
    // up to, not including, edgeStart[i + 1]. The pairs (0, 1), (0, 2), (1, 2) of three copies
    // give edgeStart {0, 2, 3, 3} and edges {1, 2, 2}.
    mFlush.edgeStart.assign(static_cast<size_t>(n) + 1, 0);
    for(const auto& e : mFlush.pairs) mFlush.edgeStart[static_cast<size_t>(e.first) + 1]++;
    for(int i = 0; i < n; i++) mFlush.edgeStart[static_cast<size_t>(i) + 1] += mFlush.edgeStart[static_cast<size_t>(i)];
    mFlush.edges.resize(mFlush.pairs.size());
    {
        // The stamps are no longer needed, so their room serves as the write position of each
        // copy's part; edgeStart itself must stay intact for the sending loop.
        std::vector<int>& fill = mFlush.stamp;
        for(int i = 0; i < n; i++) fill[static_cast<size_t>(i)] = mFlush.edgeStart[static_cast<size_t>(i)];
        for(const auto& e : mFlush.pairs) mFlush.edges[static_cast<size_t>(fill[static_cast<size_t>(e.first)]++)] = e.second;
    }

    // A greedy pass: the copies of the current group as long as one is
    // free, then the group of the first copy not yet sent.
    if(mFlush.ready.size() < groups) mFlush.ready.resize(groups);
    for(size_t g = 0; g < groups; g++) mFlush.ready[g].clear();
    // Filled backwards because copies are taken from the back: the earliest free copy of a group
    // is the first to go.
    for(int i = n - 1; i >= 0; i--) {
        if(mFlush.waiting[static_cast<size_t>(i)] == 0) {
            mFlush.ready[static_cast<size_t>(mFlush.copies[static_cast<size_t>(i)].group)].push_back(i);
        }
    }
    mFlush.sent.assign(static_cast<size_t>(n), 0);
    int first = 0;
    int group = -1;
    // With A on page 1, B on page 2 over A, and C on page 1 touching neither, the order becomes A,
    // C, B: one change of page instead of two.
    for(int sent = 0; sent < n; sent++) {
        // When the current group runs dry, the first copy not yet sent decides the next. All
        // copies before it have gone, so it waits for nothing and its group's list cannot be
        // empty, which the back() below relies on. One setState serves the whole run, as a group
        // shares its state.
        if(group < 0 || mFlush.ready[static_cast<size_t>(group)].empty()) {
            while(mFlush.sent[static_cast<size_t>(first)]) first++;
            group = mFlush.copies[static_cast<size_t>(first)].group;
            setState(mFlush.copies[static_cast<size_t>(first)]);
        }
        std::vector<int>& ready = mFlush.ready[static_cast<size_t>(group)];
        const int i = ready.back();
        ready.pop_back();
        mFlush.sent[static_cast<size_t>(i)] = 1;
        sendCopy(mFlush.copies[static_cast<size_t>(i)].copy);
        // Copies freed here may join the current group and lengthen its run.
        for(int e = mFlush.edgeStart[static_cast<size_t>(i)]; e < mFlush.edgeStart[static_cast<size_t>(i) + 1]; e++) {
            const int next = mFlush.edges[static_cast<size_t>(e)];
            if(--mFlush.waiting[static_cast<size_t>(next)] == 0) {
                mFlush.ready[static_cast<size_t>(mFlush.copies[static_cast<size_t>(next)].group)].push_back(next);
            }
        }
    }
    // A tint that is still in force on a page has to hold for the sprites drawn after this flush.
    for(const ePendingCopy& s : mFlush.left) setState(s);
    mFlush.copies.clear();
}

bool cutCopy(eTextureCopy& copy, const SDL_Rect& clip) {
    SDL_Rect& d = copy.dst;
    SDL_Rect& s = copy.src;
    const int x0 = std::max(d.x, clip.x);
    const int x1 = std::min(d.x + d.w, clip.x + clip.w);
    const int y0 = std::max(d.y, clip.y);
    const int y1 = std::min(d.y + d.h, clip.y + clip.h);
    // Returns before anything is written, so a copy that is not visible keeps its rectangles.
    // Merely touching the clip's edge counts as outside.
    if(x0 >= x1 || y0 >= y1) return false;
    // A mirrored copy takes its leftmost columns from the source's right.
    const int left = x0 - d.x;
    const int right = d.x + d.w - x1;
    // Source and destination must be of equal size, as pixels are counted one to one. A copy at x
    // 10, 20 wide, from source x 100, clipped to x 15 up to 27, loses 5 columns on the left and 3
    // on the right: its source starts at 105, or at 103 when mirrored, and is 12 wide.
    s.x += copy.flip ? right : left;
    s.w = x1 - x0;
    s.y += y0 - d.y;
    s.h = y1 - y0;
    d = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// With no strip and a clip still unknown nothing is sent, so draws before the first clip change
// keep the clip the painter found.
void eTilePainter::syncRendererClip() {
    if(mStrip) {
        const SDL_Rect& r = mRendererRect;
        const SDL_Rect& c = mStripRect;
        // Compared with the rectangle last sent, so several fills or texts in one strip cost a
        // single clip call.
        if(mRendererClip != eRendererClip::set || r.x != c.x || r.y != c.y || r.w != c.w || r.h != c.h) {
            setRendererClip(&mStripRect);
        }
    } else if(mRendererClip == eRendererClip::set) {
        setRendererClip(nullptr);
    }
}

void eTilePainter::setRendererClip(const SDL_Rect* rect) {
    SDL_Renderer* const r = renderer();
    // Without a renderer the clip's state stays unknown and no call is counted.
    if(!r) return;
    SDL_RenderSetClipRect(r, rect);
    mClipCalls++;
    mRendererClip = rect ? eRendererClip::set : eRendererClip::cleared;
    if(rect) mRendererRect = *rect;
}

bool eTilePainter::reachesView(int x, int y, const eTexture& texture) const {
    // The size eTexture::render draws: a mirrored texture draws its
    // mirror's.
    const eTexture* const drawn = texture.flipTexture() ? texture.flipTexture().get() : &texture;
    const int w = drawn->width();
    const int h = drawn->height();
    // Touching the edge is not enough: a texture 30 wide at x -30 ends at 0 and is left out.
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
    // A bare pointer: the log does not keep the texture alive, so whoever reads through it must.
    op.texture = texture;
    op.colour = colour;
    record(op);
}

// With tiles of 60 x 30, the point (3, 1) and offsets (4, 10), px is 60 - 4 = 56 and py is 60 - 10
// = 50. At half that tile size the offsets halve too.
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
    // Noted before alignment and before the view test, so the log also holds sprites outside the
    // view, at their unaligned point.
    note(eTilePaintOp::eKind::draw, x, y, px, py, 0, 0, flags, texture.get());
    if(!renderer()) return;
    const SDL_Point at = mPainter->placed(px, py, *texture, static_cast<eAlignment>(flags));
    if(!reachesView(at.x, at.y, *texture)) return;
    copy(*texture, at.x, at.y, false);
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
    copy(*texture, wx, wy, false);
}

void eTilePainter::renderRaw(const std::shared_ptr<eTexture>& texture, int x, int y, bool flip) {
    if(!texture) return;
    note(eTilePaintOp::eKind::raw, 0, 0, x, y, 0, 0, flip ? 1 : 0, texture.get());
    if(!renderer() || !reachesView(x, y, *texture)) return;
    copy(*texture, x, y, flip);
}

// The point is turned into pixels only at flushQueue, which must be called before the painter
// goes: the destructor does not draw what is still queued.
void eTilePainter::queue(double x, double y, const std::shared_ptr<eTexture>& texture) {
    mQueue.push_back({x, y, texture});
}

void eTilePainter::flushQueue() {
    // Drawn in the order queued, under the strip and tints in force now rather than those at the
    // time of queueing.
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
        // The origin is taken off again, as the log keeps positions relative to it while SDL needs
        // window pixels.
        for(const SDL_Point& p : mPolyline) op.points.push_back({p.x - ox, p.y - oy});
        record(op);
    }
    SDL_Renderer* const r = renderer();
    if(!r) return;
    beforeOtherDraw();
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderDrawLines(r, mPolyline.data(), static_cast<int>(mPolyline.size()));
}

int eTilePainter::fillRectAt(double x, double y, int width, int height, const SDL_Color& colour) {
    int px = 0;
    int py = 0;
    pixelOf(x, y, nullptr, px, py);
    // Integer halves put the odd pixel to the right and below: a width of 5 at pixel 100 covers 98
    // to 102, a width of 4 covers 98 to 101.
    const SDL_Rect rect{mPainter->x() + px - width / 2, mPainter->y() + py - height / 2, width, height};
    note(eTilePaintOp::eKind::fill, x, y, px, py, width, height, 0, nullptr, colour);
    SDL_Renderer* const r = renderer();
    // Zero is also what SDL returns for success.
    if(!r) return 0;
    beforeOtherDraw();
    SDL_SetRenderDrawColor(r, colour.r, colour.g, colour.b, colour.a);
    return SDL_RenderFillRect(r, &rect);
}

void eTilePainter::drawColumn(int segments, double x, double y, const eColumnTextures& textures) {
    const int flags = 4 | 0x20;
    drawAt(x + 1, y, textures.base, flags);
    // Taking c from both coordinates moves a picture straight up by c tile heights, since x - y
    // stays the same. Three segments stand at 0.75, 1.08 and 1.41 and the top at 1.74; with no
    // segments the top stands at 0.75.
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
    beforeOtherDraw();
    mPainter->drawFrame(rect, colour, t);
}

void eTilePainter::drawText(int x, int y, const std::string& text, int flags) {
    // Recorded by hand because note carries no string.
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
    beforeOtherDraw();
    mPainter->drawText(x, y, text, static_cast<eAlignment>(flags));
}

void eTilePainter::clipStrip(int x, int width) {
    // Only x takes the painter's origin. The height runs from -10000 to 10000 in window pixels, so
    // in practice just the sides cut.
    const SDL_Rect rect{mPainter->x() + x, -10000, width, 20000};
    note(eTilePaintOp::eKind::clip, 0, 0, rect.x, rect.y, rect.w, rect.h, 0, nullptr);
    leaveUnknownClip();
    // No flush is needed for a new strip: copies gathered earlier were already cut to the one then
    // in force.
    mStripRect = rect;
    mStrip = true;
}

void eTilePainter::clearClip() {
    note(eTilePaintOp::eKind::clearClip, 0, 0, 0, 0, 0, 0, 0, nullptr);
    leaveUnknownClip();
    // The renderer may keep the old strip for now; the next sprite, the next other draw or the
    // destructor clears it.
    mStrip = false;
}

void eTilePainter::leaveUnknownClip() {
    // The copies gathered so far are drawn under the clip the painter
    // found.
    if(mRendererClip != eRendererClip::unknown) return;
    flushCopies();
    setRendererClip(nullptr);
}

// Takes effect on the page at once and so must come before the draw it is meant for; copies
// gathered earlier keep the state they were gathered with.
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

// The tile is assumed to lie in the rectangle. For x 4, y 7, 3 wide and 2 high, the upper row
// gives 2, 3, 4 and the lower 8, 7, 6. The left column is tested before the right and the top
// before the bottom, so a rectangle one tile wide and three high gives 2, 9, 8.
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
    // The tile comes in view coordinates, so the building's board rectangle is turned the same way
    // before they are compared.
    const SDL_Rect view = rotateRect(building.tileRect(), rotation, boardWidth, boardHeight);
    const int index = tileBorderPieceIndex(tx, ty, view);
    const eBuildingType type = building.type();
    const bool house = type == eBuildingType::commonHouse || type == eBuildingType::eliteHousing;
    const eTextureCollection& pieces = house ? textures.overlays4 : textures.overlays5;
    // A collection too short for the piece gives null, which drawAt passes over.
    if(index >= pieces.size()) return nullptr;
    return pieces.getTexture(index);
}

void paintCliffFaces(eTilePainter& painter, const eTerrainTextures& textures, const eTile& tile, int rotation,
                     double x, double y, int left, bool tinted, int r, int g, int b) {
    eCliffFaces faces;
    if(!cliffFaces(&tile, rotation, faces)) return;
    const int half = painter.tileWidth() / 2;
    // A picture is a few pixels narrower than the tile: the columns the
    // top-left neighbour's picture leaves at its right corner, above this
    // tile's top corner, are drawn by the ridge, whose left part continues
    // that neighbour's face. Each face keeps to its half of the column.
    const std::shared_ptr<eTexture> face = cliffFacePicture(textures, 1, 1);
    // With tiles 60 wide and a face picture of 58 the gap is 2, and the ridge gets the two columns
    // just left of the tile's middle. Without a picture the gap is 0 and the ridge is left out.
    const int gap = face ? std::max(0, painter.tileWidth() - face->width()) : 0;
    // The ridge first: the faces lie over its strip.
    for(const int side : {2, 0, 1}) {
        int top = faces.rise[side];
        const int shown = faces.shown[side];
        if(top <= shown) continue;
        if(side == 0) painter.clipStrip(left, half);
        else if(side == 1) painter.clipStrip(left + half, half);
        else if(gap > 0) painter.clipStrip(left + half - gap, gap);
        else continue;
        // Going down makes each lower picture cover the ground of the one above. A rise of 5 with
        // 0 shown draws two levels at 3, two at 1 and one at 0.
        while(top > shown) {
            const int levels = top - shown >= 2 ? 2 : 1;
            top -= levels;
            const std::shared_ptr<eTexture> picture = cliffFacePicture(textures, side, levels);
            // The tint is taken off right after each draw because the page may hold other pictures
            // too; a missing picture passes through all three calls without effect.
            if(tinted) painter.tint(picture, r, g, b);
            painter.drawAt(x - top, y - top, picture, 0x20);
            if(tinted) painter.clearTint(picture);
        }
        painter.clearClip();
    }
}

void paintCrests(eTilePainter& painter, const eTerrainTextures& textures, const eTile& tile, int rotation,
                 double x, double y, bool tinted, int r, int g, int b) {
    const unsigned edges = crestEdges(&tile, rotation);
    // Bit e stands for picture e, and the loop ends once no higher bit is left: edges of binary
    // 0110 skip 0, draw 1 and 2, and stop at 3.
    for(int e = 0; edges >> e; e++) {
        if(!(edges >> e & 1u)) continue;
        const std::shared_ptr<eTexture> picture = crestPicture(textures, e);
        if(tinted) painter.tint(picture, r, g, b);
        painter.drawAt(x - 0.5, y + 0.5, picture, 0x20);
        if(tinted) painter.clearTint(picture);
    }
}
