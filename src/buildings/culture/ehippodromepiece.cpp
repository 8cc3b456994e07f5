/*
 * Puts one 4 x 4 piece of a track on the board: it finds connected pieces, leads the racing lanes
 * across itself, draws itself in four view rotations and sends out the cart for horses. Its kind,
 * 0 to 7, decides which two sides are open, and lanes, sprites and overlays all follow from it.
 * Its index and the state of the race come from the eHippodrome that appended it; without one it
 * neither asks for nor accepts horses. The pieces of a track share one horse count and one cart.
 */
#include "buildings/culture/ehippodromepiece.h"

#include <algorithm>

#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/eroad.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/echaracter.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"

namespace {
// Whether a piece of the kind is open on the side facing a neighbour that
// lies on `side` of it (0 smaller y, 1 larger x, 2 larger y, 3 smaller x
// as seen from the neighbour).
bool hippodromeKindOpenTowards(int kind, int side) {
    // The side runs from the asking piece to this one, so side 3 tests for an opening towards
    // larger x. Each kind appears under two sides: 0 and 4 run along x, 2 and 6 along y. The rest
    // are curves: 1 joins smaller x and larger y, 3 smaller x and smaller y, 5 larger x and
    // smaller y, 7 larger x and larger y.
    switch(side) {
    case 3: return kind == 0 || kind == 4 || kind == 5 || kind == 7;
    case 0: return kind == 1 || kind == 2 || kind == 6 || kind == 7;
    case 1: return kind == 0 || kind == 1 || kind == 3 || kind == 4;
    case 2: return kind == 2 || kind == 3 || kind == 5 || kind == 6;
    default: return false;
    }
}

// Image i modulo the collection's size; nothing from an empty one.
std::shared_ptr<eTexture> frameOf(const eTextureCollection& c, int i) {
    const int n = c.size();
    if(n <= 0) return nullptr;
    // A C++ remainder keeps the sign of i, hence the second step: i = -3 with n = 8 gives -3, then
    // 5.
    return c.getTexture(((i % n) + n) % n);
}

// The collection of a list by index; null outside it.
const eTextureCollection* listAt(const std::vector<eTextureCollection>& list, int i) {
    if(i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(i)];
}

using ePoint = eMissile::ePoint;

// Appends a cubic Bezier curve from the lane's last point to (a, b) whose
// control points lie 60% of the way from each end towards the corner
// (cx, cy): nine points at t = 0.1 .. 0.9, then (a, b).
void appendCurve(std::vector<ePoint>& lane, double a, double b, double cx, double cy) {
    // Taken by value because the pushes below may move the lane's storage. The lane must not be
    // empty; appendLane checks that.
    const ePoint p0 = lane.back();
    const double x1 = p0.x + 0.6 * (cx - p0.x);
    const double y1 = p0.y + 0.6 * (cy - p0.y);
    const double x2 = a + 0.6 * (cx - a);
    const double y2 = b + 0.6 * (cy - b);
    // From (0, 0) to (10, 10) with corner (10, 0) the control points are (6, 0) and (10, 4), and t
    // = 0.5 gives (7.25, 2.75).
    for(int i = 1; i <= 9; i++) {
        const double t = i / 10.;
        const double u = 1. - t;
        const double w0 = u * u * u;
        const double w1 = 3. * u * u * t;
        const double w2 = 3. * u * t * t;
        const double w3 = t * t * t;
        lane.push_back({w0 * p0.x + w1 * x1 + w2 * x2 + w3 * a,
                        w0 * p0.y + w1 * y1 + w2 * y2 + w3 * b, 0.});
    }
    lane.push_back({a, b, 0.});
}
}

eHippodromePiece::eHippodromePiece(eGameBoard* board, eCityId cityId)
    : eBuildingWithResource(board, eBuildingType::hippodromePiece, 4, 4, cityId) {
    setWorking(true);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHippodrome);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHippodromeSpectators);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHippodromeFeces);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadHippodromeFinish);
}

eHippodromePiece::~eHippodromePiece() {
    // This makes the other pieces forget the track too. Until buildLoop or a read appends them
    // again, their timeChanged does nothing.
    if(mHippodrome) mHippodrome->stopRace();
    takeWalkerOffBoard(mCart.get());
}

std::vector<eHippodromePiece::eNeighbour> eHippodromePiece::neighbours() const {
    std::vector<eNeighbour> result;
    eGameBoard* const board = getBoard();
    if(!board) return result;
    const SDL_Rect& r = tileRect();
    const struct {
        int x;
        int y;
        int side;
    } looks[4] = {{r.x - 1, r.y, 3}, {r.x, r.y - 1, 0}, {r.x + r.w, r.y, 1}, {r.x, r.y + r.h, 2}};
    for(const auto& l : looks) {
        const eTile* const t = tileAtXY(board, l.x, l.y);
        if(!t) continue;
        eBuilding* b = t->building().get();
        // Where a road crosses the track, the tile holds the road, which stands for the piece
        // beneath it. Without this step a crossing on a probed tile would break the loop.
        if(const auto road = dynamic_cast<eRoad*>(b)) b = road->crossedPiece();
        const auto piece = dynamic_cast<eHippodromePiece*>(b);
        if(!piece || piece == this) continue;
        if(!hippodromeKindOpenTowards(piece->kind(), l.side)) continue;
        result.emplace_back(piece, l.side);
    }
    return result;
}

void eHippodromePiece::appendLane(std::vector<ePoint>& lane) const {
    if(lane.empty()) return;
    const SDL_Rect& r = tileRect();
    const double X = r.x;
    const double Y = r.y;
    const double X2 = r.x + r.w - 1;
    const double Y2 = r.y + r.h - 1;
    const double px = lane.back().x;
    const double py = lane.back().y;
    const auto point = [&lane](double x, double y) { lane.push_back({x, y, 0.}); };
    switch(mKind) {
    // The lane leaves at the edge farther from where it came. With X = 10 and X2 = 13, a last
    // point at x = 9 leads to 13, and one at x = 14 leads to 10.
    case 0: case 4: point(X >= px ? X2 : X, py); return;
    case 2: case 6: point(px, Y >= py ? Y2 : Y); return;
    case 1:
        // Lanes run 1 or 2 tiles in from a piece's smaller edge, so px > X means that the lane
        // came from the y side. For a piece at (10, 20) and a last point (11, 24), d is 1: the
        // lane goes to (11, 23), then curves to (10, 22) around the corner (11, 22). Keeping d
        // holds the two lanes apart through the bend.
        if(px > X) {
            const double d = px - X;
            point(px, Y2);
            appendCurve(lane, X, Y2 - d, px, Y2 - d);
        } else {
            const double d = py - Y;
            point(X, py);
            appendCurve(lane, X2 - d, Y2, X2 - d, py);
        }
        return;
    case 3:
        if(px > X) {
            const double d = px - X;
            point(px, Y);
            appendCurve(lane, X, Y + d, px, Y + d);
        } else {
            const double d = py - Y;
            point(X, py);
            appendCurve(lane, X + d, Y, X + d, py);
        }
        return;
    case 5:
        // Equality counts as coming from smaller y because buildLanes starts its lanes exactly on
        // the finish piece's Y. For a piece at (10, 20), a start at (11, 20) gives d = 1 and a
        // curve to (13, 22).
        if(py <= Y) {
            const double d = px - X;
            point(px, Y);
            appendCurve(lane, X2, Y2 - d, px, Y2 - d);
        } else {
            const double d = py - Y;
            point(X2, py);
            appendCurve(lane, X2 - d, Y, X2 - d, py);
        }
        return;
    case 7:
        // A lane from the larger x side has py at Y + 1 or Y + 2, below Y2 = Y + 3, so only one
        // coming from larger y passes this test.
        if(py >= Y2) {
            const double d = px - X;
            point(px, Y2);
            appendCurve(lane, X2, Y + d, px, Y + d);
        } else {
            const double d = py - Y;
            point(X2, py);
            appendCurve(lane, X + d, Y2, X + d, py);
        }
        return;
    default: return;
    }
}

int eHippodromePiece::textureIndex(int kind, int rotation) {
    // Each view rotation moves a curve two images on, wrapping from 7 to 1, while the straights
    // swap within the pairs 0 and 6, and 2 and 4. Kind 3 at rotation 2 shows image 7.
    static const int table[8][4] = {{0, 6, 0, 6}, {1, 3, 5, 7}, {2, 4, 2, 4}, {3, 5, 7, 1},
                                    {4, 2, 4, 2}, {5, 7, 1, 3}, {6, 0, 6, 0}, {7, 1, 3, 5}};
    if(kind < 0 || kind > 7 || rotation < 0 || rotation > 3) return -1;
    return table[kind][rotation];
}

std::shared_ptr<eTexture> eHippodromePiece::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    eGameBoard* const board = getBoard();
    if(!t || !board) return nullptr;
    const int i = textureIndex(mKind, board->rotation());
    // The sheet may hold fewer images than the table names, so the index is checked against it as
    // well.
    if(i < 0 || i >= t->hippodrome.size()) return nullptr;
    return t->hippodrome.getTexture(i);
}

eBuilding::eTextureEntry eHippodromePiece::getTextureEntry(int x, int y, int size) const {
    eGameBoard* const board = getBoard();
    const int rot = board ? board->rotation() : 0;
    const SDL_Rect& r = tileRect();
    const int X = r.x;
    const int Y = r.y;
    const int X2 = r.x + r.w - 1;
    const int Y2 = r.y + r.h - 1;
    // The anchor is the rearmost tile of the view, the first that getOverlays visits: (X, Y), (X,
    // Y2), (X2, Y2) and (X2, Y) for rotations 0 to 3. It alone carries the piece's own image.
    const int anchorX = rot == 2 || rot == 3 ? X2 : X;
    const int anchorY = rot == 1 || rot == 2 ? Y2 : Y;
    eTextureEntry e;
    if(x == anchorX && y == anchorY) {
        e = eBuilding::getTextureEntry(x, y, size);
        e.rect = {x, y, 1, 1};
        e.offsetX += 1.5;
        e.offsetY += 4.5;
        e.drawOverlays = false;
        return e;
    }
    // The sides whose neighbours would be drawn over this piece.
    static const int sideA[4] = {2, 1, 0, 3};
    static const int sideB[4] = {1, 0, 3, 2};
    bool a = false;
    bool b = false;
    for(const auto& [piece, side] : neighbours()) {
        if(side == sideA[rot & 3]) a = true;
        if(side == sideB[rot & 3]) b = true;
    }
    const int yR = rot == 0 || rot == 3 ? Y2 : Y;
    const int xR = rot == 0 || rot == 1 ? X2 : X;
    // The overlays go to tiles that connected pieces will not cover. For a piece at (10, 20) in
    // rotation 0, no such neighbour gives the whole area, one at larger x the row y = 23, one at
    // larger y the column x = 13, and both only the tile (13, 23). Other tiles return the default
    // entry.
    if(!a && !b) {
        e.drawOverlays = true;
        e.rect = r;
    } else if(b && !a) {
        if(y != yR) return e;
        e.drawOverlays = true;
        e.rect = {X, yR, r.w, 1};
        e.offsetX = -2.;
        e.offsetY = 2.;
    } else if(a && !b) {
        if(x != xR) return e;
        e.drawOverlays = true;
        e.rect = {xR, Y, 1, r.h};
        e.offsetX = -2.;
        e.offsetY = 2.;
    } else if(x == xR && y == yR) {
        e.drawOverlays = true;
        e.rect = {xR, yR, 1, 1};
        e.offsetX = -1.5;
        e.offsetY = 1.5;
        e.lastFlag = false;
    }
    return e;
}

std::vector<eBuilding::eOverlay> eHippodromePiece::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    eGameBoard* const board = getBoard();
    if(!texs || !board) return result;
    const int t = board->frameCounter() + frameShift();
    const int rot = board->rotation() & 3;
    const bool racing = mHippodrome && mHippodrome->isRacing();
    const bool ready = mHippodrome && mHippodrome->ready();
    // Overlays are collected in painting order, so the numbered steps below must keep their
    // sequence. Null images are dropped here, which lets the callers pass on whatever a lookup
    // returns.
    const auto add = [&result](double x, double y, const std::shared_ptr<eTexture>& tex,
                               bool alignBottom = false) {
        if(tex) result.push_back({x, y, tex, alignBottom});
    };

    const SDL_Rect& r = tileRect();
    const int X = r.x;
    const int Y = r.y;
    const int X2 = r.x + r.w - 1;
    const int Y2 = r.y + r.h - 1;
    // The piece's tiles back to front for the view rotation.
    std::vector<eTile*> tiles;
    const auto visit = [&](int x, int y) {
        if(eTile* const tile = tileAtXY(board, x, y)) tiles.push_back(tile);
    };
    switch(rot) {
    case 0: for(int y = Y; y <= Y2; y++) for(int x = X; x <= X2; x++) visit(x, y); break;
    case 1: for(int x = X; x <= X2; x++) for(int y = Y2; y >= Y; y--) visit(x, y); break;
    case 2: for(int y = Y2; y >= Y; y--) for(int x = X2; x >= X; x--) visit(x, y); break;
    default: for(int x = X2; x >= X; x--) for(int y = Y; y <= Y2; y++) visit(x, y); break;
    }
    const auto crossings = [&](bool secondPass) {
        for(eTile* const tile : tiles) {
            const auto road = dynamic_cast<eRoad*>(tile->building().get());
            if(!road || road->crossedPiece() != this) continue;
            const int i = road->crossingSpriteIndex();
            if(i <= 0 || i >= texs->hippodrome.size()) continue;
            // Sprites 10 and 11 stay under the horses; the other crossing sprites are added a
            // second time, over them.
            if(secondPass && (i == 10 || i == 11)) continue;
            const int tx = tile->x();
            const int ty = tile->y();
            double ox = 0.;
            double oy = 0.;
            // Each formula measures from the rearmost tile of its view, which gets (-1.5, -4.5) in
            // all four. In rotation 1 the tile (X + 1, Y2) gets (-1.5, -3.5).
            switch(rot) {
            case 0: ox = tx - X - 1.5; oy = ty - Y - 4.5; break;
            case 1: ox = Y2 - ty - 1.5; oy = tx - X - 4.5; break;
            case 2: ox = X2 - tx - 1.5; oy = Y2 - ty - 4.5; break;
            default: ox = ty - Y - 1.5; oy = X2 - tx - 4.5; break;
            }
            add(ox, oy, texs->hippodrome.getTexture(i), true);
        }
    };
    const bool straight = mKind == 0 || mKind == 6;
    // Spectator collection i, or none while the sheet is not cut.
    static const eTextureCollection noSprites;
    const auto spectators = [&](int i) -> const eTextureCollection& {
        const eTextureCollection* const c = listAt(texs->hippodromeSpectators, i);
        return c ? *c : noSprites;
    };
    // Kind 0 in an even rotation looks like kind 6 in an odd one, matching the swap of images 0
    // and 6 in textureIndex.
    const bool facing = (rot == 0 || rot == 2) != (mKind == 6);

    // 1. The finish.
    if(ready && mIndex == mHippodrome->finishIndex()) {
        const auto& sets = racing ? texs->hippodromeFinish1 : texs->hippodromeFinish2;
        static const double fx[4] = {-1.0, 2.5, 2.0, -1.0};
        static const double fy[4] = {-5.5, -5.0, -1.5, -2.0};
        if(const eTextureCollection* const c = listAt(sets, rot)) {
            add(fx[rot], fy[rot], frameOf(*c, t));
        }
    }
    // 2. Road crossings below the horses, or the far spectators.
    if(mKind == 2 || mKind == 4) {
        crossings(false);
    } else if(straight && racing) {
        if(facing) add(0.0, -5.5, frameOf(spectators(1), t));
        else add(-1.25, -4.0, frameOf(spectators(0), t));
    }
    // 3. The idle animation between races.
    if(ready && !racing && mIndex == mHippodrome->idlePiece()) {
        const bool first = mKind == 0 || mKind == 4;
        const int which = first ? 0 : 1;
        const eTextureCollection* const startSet = listAt(texs->hippodromeFeces1, which);
        const eTextureCollection* const loopSet = listAt(texs->hippodromeFeces2, which);
        const eTextureCollection& start = startSet ? *startSet : noSprites;
        const eTextureCollection& loop = loopSet ? *loopSet : noSprites;
        // timeChanged stores the negated start frame, so o counts from 0: started at 5000, frame
        // 5003 gives 3. The start images run through once, then the loop set takes over.
        const int o = t + mIdleTimer;
        if(o >= 0 && o < start.size()) add(-0.5, -4.5, start.getTexture(o));
        else add(-0.5, -4.5, frameOf(loop, o));
    }
    // 4. The horses on the piece.
    for(eTile* const tile : tiles) {
        // The horses are found through the tiles' missile lists rather than the track, so each
        // piece draws just those on its own tiles.
        for(const auto& m : tile->missiles()) {
            if(!m || m->type() != eMissileType::racingHorse) continue;
            const double mx = m->x();
            const double my = m->y();
            double ox = 0.;
            double oy = 0.;
            switch(rot) {
            case 0: ox = mx - X - 1; oy = my - Y - 5; break;
            case 1: ox = -(my - Y - 2); oy = mx - X - 5; break;
            case 2: ox = -(mx - X - 2); oy = -(my - Y + 2); break;
            default: ox = my - Y - 1; oy = -(mx - X + 2); break;
            }
            add(ox, oy, m->texture(size));
        }
    }
    // 5. Road crossings over the horses, or the near spectators.
    if(mKind == 2 || mKind == 4) {
        crossings(true);
    } else if(straight && racing) {
        if(facing) {
            const auto tex = frameOf(spectators(2), t);
            add(-0.5, -2.5, tex);
            add(1.5, -2.5, tex);
        } else {
            const auto tex = frameOf(spectators(3), t);
            add(1.75, -5.0, tex);
            add(1.75, -2.5, tex);
        }
    }
    return result;
}

void eHippodromePiece::timeChanged(int) {
    eHippodrome* const h = mHippodrome;
    if(!h) return;
    eGameBoard* const board = getBoard();
    const bool complete = h->isComplete();
    if(board && h->ready() && !h->isRacing() && mIndex == h->idlePiece()) {
        const int c = board->frameCounter() + frameShift();
        // Zero means not started. Started at c = 1000 the timer holds -1000; at c = 1201 the sum
        // is 201, so it is reset and the turn passes to the next piece, wrapping after the last.
        if(mIdleTimer == 0) {
            mIdleTimer = -c;
        } else if(c + mIdleTimer > 200) {
            mIdleTimer = 0;
            const int n = h->pieceCount();
            if(n > 0) h->setIdlePiece((h->idlePiece() + 1) % n);
        }
    }
    const bool access = hasRoadAccess();
    // A cart out on the board is withdrawn when the loop opens or the piece loses its road; a new
    // one can come on a later call at the earliest.
    if(walkerAlive(mCart.get()) && (!complete || !access)) {
        takeWalkerOffBoard(mCart.get());
        return;
    }
    // The track's cart is checked besides the piece's own, so that the pieces of one loop do not
    // each send one.
    if(!complete || walkerAlive(h->cart()) || !access || walkerAlive(mCart.get())) return;
    const auto cart = spawnCart(1);
    eCartTransporter* const c = cart.get();
    if(!c) return;
    c->setSupport(7);
    // Both references are needed: the piece's own to withdraw the cart, the track's to hold back
    // the other pieces.
    mCart = c;
    h->setCart(c);
}

int eHippodromePiece::add(eResourceType type, int n) {
    // A combined type passes if it includes the horse bit, whereas spaceLeft asks for exactly the
    // horse type. The whole of n is taken, without a look at the room left.
    if(!mHippodrome || !(type & eResourceType::horse)) return 0;
    mHippodrome->setHorses(mHippodrome->horses() + n);
    return n;
}

int eHippodromePiece::spaceLeft(eResourceType type) const {
    if(!mHippodrome || type != eResourceType::horse) return 0;
    // A loop of 30 pieces needs 8 horses, so 5 in stock leave room for 3. When the loop opens the
    // need falls to 0 and the difference to -5, which the maximum turns into 0.
    return std::max(0, mHippodrome->horsesNeeded() - mHippodrome->horses());
}

std::vector<eCartTask> eHippodromePiece::cartTasks() const {
    const int n = spaceLeft(eResourceType::horse);
    if(n <= 0) return {};
    return {{0, eResourceType::horse, n}};
}

void eHippodromePiece::read(eReadStream& src) {
    eBuilding::read(src);
    src.readInt(mKind);
    // The kind selects a row of the image table and the lane's shape, so values outside 0 to 7
    // fail the read.
    readFailOutside(src, "hippodrome piece kind", mKind, 0, 7);
    // The piece may be gone by the time the cart's reference is resolved; the weak reference keeps
    // the callback from touching it.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(!self.expired()) mCart = c;
    });
}

void eHippodromePiece::write(eWriteStream& dst) const {
    // The order must match read. The track and the index are not written: the hippodrome's own
    // record restores them through appendPiece.
    eBuilding::write(dst);
    dst.writeInt(mKind);
    dst.writeCharacterRef(mCart.get());
}

void eHippodromePiece::setCart(eCharacter* c) { mCart = c; }
