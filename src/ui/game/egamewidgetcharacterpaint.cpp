// What stands or flies on a tile besides its building: the characters
// (drawn raw at their place inside the tile, lifted on slopes), the
// characters of a hippodrome track, missiles and disaster effects, the
// soldier banner, the guide flags of the edited patrol building and the
// editor's markers.

#include <algorithm>
#include <cmath>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "buildings/markers/ebanner.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "characters/echaracter.h"
#include "characters/echaractertype.h"
#include "characters/emissile.h"
#include "characters/soldiers/esoldierbanner.h"
#include "textures/ebuildingtextures.h"
#include "textures/echaractertextures.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/epainter.h"
#include "ui/game/egamewidget.h"
#include "ui/game/egamewidgetobjectpaint.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"
#include "ui/game/eviewmode.h"

namespace {
// Paints the movable things of a tile in separate passes chosen by the caller. paintCharacters
// takes one size class at a time and leaves out crossings owned by another building;
// paintHippodromeCharacters later walks the whole piece and calls it again for just those tiles.
// Missiles are likewise split by kind between two methods sharing one template. The banner, guide
// and marker methods work on the context's current tile and its rx and ry, and the last two share
// paintDigit.
bool largeCharacterType(int type) {
    return type == 80 || type == 104 || type == 108 || type == 121 || type == 122;
}

// The road on the tile whose owner is another building (a hippodrome
// piece's crossing), or null.
const eRoad* ownedRoad(const eTile* tile) {
    eBuilding* const b = tile->building().get();
    if(!b || b->type() != eBuildingType::road) return nullptr;
    const auto* const road = static_cast<const eRoad*>(b);
    return road->crossedPiece() ? road : nullptr;
}

// The tile's altitude (when shown) with the height of a raised road.
double characterAltitude(const eTile* tile, bool shown) {
    double e = shown ? tile->altitude() : 0;
    const eBuilding* const b = tile->building().get();
    if(b && b->type() == eBuildingType::road) e += static_cast<const eRoad*>(b)->altitudeOffset();
    return e;
}

// The character's own place inside the tile turned to the view axes.
void viewSubTile(int rotation, double dx, double dy, double& ox, double& oy) {
    switch(rotation) {
    case 1: ox = 1 - dy; oy = dx; break;
    case 2: ox = 1 - dx; oy = 1 - dy; break;
    case 3: ox = dy; oy = 1 - dx; break;
    default: ox = dx; oy = dy; break;
    }
}

// The missile's place on the tile (view tile coordinates), less its height.
void missilePoint(int rotation, int vx, int vy, double mx, double my, double h, double& x, double& y) {
    switch(rotation) {
    case 1: x = vx - my + 1.25; y = vy + mx + 0.25; break;
    case 2: x = vx - mx + 1.25; y = vy - my + 1.25; break;
    case 3: x = vx + my + 0.25; y = vy - mx + 1.25; break;
    default: x = vx + mx + 0.25; y = vy + my + 0.25; break;
    }
    x -= h;
    y -= h;
}

// Draws the missiles of the tile whose kind the test accepts.
template <typename Test>
void paintTileMissiles(const eTilePaintContext& ctx, eTile* tile, Test&& accept) {
    int vx = tile->x();
    int vy = tile->y();
    toViewCoordinates(vx, vy, ctx.rotation, ctx.width, ctx.height);
    eTilePainter& tp = *ctx.tilePainter;
    for(const auto& m : tile->missiles()) {
        if(!m || !accept(static_cast<int>(m->type()))) continue;
        // The missile's position is in board coordinates, so its own tile is subtracted to get the
        // place inside the tile. A missile without a tile is measured from the one being painted.
        const eTile* const own = m->tile() ? m->tile() : tile;
        double x = 0;
        double y = 0;
        missilePoint(ctx.rotation, vx, vy, m->x() - own->x(), m->y() - own->y(), m->z(), x, y);
        tp.drawAtCorner(x, y, m->texture(tp.sizeIndex()));
    }
}
} // namespace

// big selects the large or the ordinary characters, so a caller needs both passes to get them all.
// onHippodrome selects crossings owned by another piece, or everything else.
void eGameWidget::paintCharacters(eTile* tile, bool big, bool onHippodrome) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !tile || tile->characters().empty()) return;
    eTilePainter& tp = *ctx->tilePainter;
    const int r = ctx->rotation;
    const eBuilding* const building = tile->building().get();
    const int t = building ? static_cast<int>(building->type()) : -1;
    const bool pyramid = t >= 127 && t <= 190;
    // Characters appear on bare ground, on passable buildings, on type 57 and on types 127 to 190;
    // any other building keeps them hidden.
    if(t != -1 && !isPassableBuildingType(static_cast<eBuildingType>(t)) && t != 57 && !pyramid) return;
    // The two sides must agree: the ordinary pass skips an owned crossing and the hippodrome pass
    // accepts nothing else. Without this, characters on a crossing would be painted twice.
    if((ownedRoad(tile) != nullptr) != onHippodrome) return;
    const bool sacredSite = (t >= 96 && t <= 114) || pyramid;

    int vx = tile->x();
    int vy = tile->y();
    toViewCoordinates(vx, vy, r, ctx->width, ctx->height);
    const double e = characterAltitude(tile, mShowElevation);
    const bool hovered = hoverShown() && tile->x() == mHoverX && tile->y() == mHoverY;
    const int size = tp.sizeIndex();
    const int w = mTileW;
    const int hh = mTileH;
    // The draw below works in final pixels, so the painter's origin is added by hand, or zero when
    // there is no painter.
    const int originX = ctx->painter ? ctx->painter->x() : 0;
    const int originY = ctx->painter ? ctx->painter->y() : 0;
    // The neighbours the slope blend looks at, in its order.
    eTile* const neighbours[8] = {upperLeftLink(r, tile), upperRightLink(r, tile), lowerLeftLink(r, tile),
                                  lowerRightLink(r, tile), tile->topRotated(r),    tile->leftRotated(r),
                                  tile->rightRotated(r),   tile->bottomRotated(r)};

    // Projects view coordinates to pixels: with w = 60, hh = 30, a = 6 and b = 4, the point is 60
    // right of and 150 below the origin. Texture offsets are scaled by hh / 30, so an offset of 10
    // becomes 5 at a tile height of 15.
    const auto draw = [&](const std::shared_ptr<eTexture>& texture, double a, double b) {
        if(!texture) return;
        const int offX = texture->offsetX() * hh;
        const int offY = texture->offsetY() * hh;
        const int x = static_cast<int>(std::trunc(originX + (a - b) * w / 2 - offX / 30.0));
        const int y = static_cast<int>(std::trunc(originY + (a + b) * hh / 2 - offY / 30.0));
        if(hovered) tp.tint(texture, 200, 200, 255);
        tp.renderRaw(texture, x, y, false);
        if(hovered) tp.clearTint(texture);
    };

    for(const auto& c : tile->characters()) {
        if(!c || !c->visible()) continue;
        const int type = c->type();
        // These three types are left out on tiles of types 96 to 114 and 127 to 190.
        if((type == 76 || type == 18 || type == 19) && sacredSite) continue;
        if(largeCharacterType(type) != big) continue;
        if(!characterShownInViewMode(mViewMode, static_cast<eCharacterType>(type))) continue;

        const double dx = c->x();
        const double dy = c->y();
        double ox = 0;
        double oy = 0;
        viewSubTile(r, dx, dy, ox, oy);
        double a = vx + 0.25 + ox - e / 2;
        double b = vy + 0.25 + oy - e / 2;
        if(!pyramid) {
            // The nearer the character is to a side or corner, the closer that neighbour's weight
            // gets to 1. Unturned dx and dy are used, not the view fractions.
            const double weights[8] = {1 - dx, 1 - dy, dy, dx, (1 - dy) * (1 - dx), (1 - dx) * dy, (1 - dy) * dx,
                                       dy * dx};
            for(int i = 0; i < 8; i++) {
                if(!neighbours[i]) continue;
                const double ne = characterAltitude(neighbours[i], mShowElevation);
                // Only higher neighbours lift, so the climb happens on the lower tile. At full
                // weight the lift is half the height difference, just what the next tile's own e /
                // 2 will add, which avoids a jump at the border.
                if(ne <= e) continue;
                const double lift = weights[i] * (ne - e) * 0.5;
                a -= lift;
                b -= lift;
                // The first higher neighbour in the list decides alone; adding several lifts would
                // raise the character too far.
                break;
            }
        }
        draw(c->texture(size), a, b);
        // The overlay reuses the lifted a and b and is drawn second, so it follows the character
        // up a slope and lies over it.
        if(c->hasOverlay()) {
            const eCharacter::eOverlay o = c->overlay(size);
            draw(o.texture, a + o.x, b + o.y);
        }
    }
}

// Runs once per piece, when the current tile is the piece's front corner in the view, and then
// visits the whole footprint. Calling it on other tiles of the piece does nothing.
void eGameWidget::paintHippodromeCharacters() {
    eTilePaintContext* const ctx = mPaintContext;
    eGameBoard* const board = mBoard.get();
    if(!ctx || !ctx->tile || !board) return;
    eBuilding* p = ctx->tile->building().get();
    // The front corner may itself be a crossing, in which case the piece is reached through its
    // road.
    if(p && p->type() == eBuildingType::road) p = static_cast<eRoad*>(p)->crossedPiece();
    if(!p || static_cast<int>(p->type()) != 191) return;
    const int r = ctx->rotation;
    const SDL_Rect v = rotateRect(p->tileRect(), r, ctx->width, ctx->height);
    if(ctx->vx != v.x + v.w - 1 || ctx->vy != v.y + v.h - 1) return;
    // The unturned rectangle is used for the walk because tileAtXY takes board coordinates; the
    // turned one served only the corner test.
    const SDL_Rect& b = p->tileRect();
    const auto visit = [&](int x, int y) {
        if(eTile* const t = tileAtXY(board, x, y)) paintCharacters(t, false, true);
    };
    const int x0 = b.x;
    const int x1 = b.x + b.w - 1;
    const int y0 = b.y;
    const int y1 = b.y + b.h - 1;
    // Each order goes through view rows from back to front and through each row by rising view
    // column. In rotation 1 the view row follows x and the view column runs against y, hence x
    // upwards outside and y downwards inside. Another order would let characters behind cover
    // those in front.
    switch(r) {
    case 1:
        for(int x = x0; x <= x1; x++) {
            for(int y = y1; y >= y0; y--) visit(x, y);
        }
        break;
    case 2:
        for(int y = y1; y >= y0; y--) {
            for(int x = x1; x >= x0; x--) visit(x, y);
        }
        break;
    case 3:
        for(int x = x1; x >= x0; x--) {
            for(int y = y0; y <= y1; y++) visit(x, y);
        }
        break;
    default:
        for(int y = y0; y <= y1; y++) {
            for(int x = x0; x <= x1; x++) visit(x, y);
        }
        break;
    }
}

// Takes the kinds below 4 and above 7. Kinds 4 to 6 are left to paintDisasterMissiles, so the two
// passes do not draw the same missile twice.
void eGameWidget::paintMissiles() {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !ctx->tile || ctx->tile->missiles().empty()) return;
    paintTileMissiles(*ctx, ctx->tile, [](int type) { return type < 4 || type > 7; });
}

void eGameWidget::paintDisasterMissiles(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !tile || tile->missiles().empty()) return;
    paintTileMissiles(*ctx, tile, [](int type) { return type >= 4 && type <= 6; });
}

// Builds the banner from rod, flag and top, in that order, so later parts lie over earlier ones.
// Each part is skipped on its own when its sprites are missing.
void eGameWidget::paintSoldierBanner() {
    eTilePaintContext* const ctx = mPaintContext;
    eGameBoard* const board = mBoard.get();
    if(!ctx || !ctx->tile || !board || !ctx->characters) return;
    eSoldierBanner* const banner = ctx->tile->soldierBanner();
    if(!banner) return;
    eTile* const tile = ctx->tile;
    eTilePainter& tp = *ctx->tilePainter;
    const double rx = ctx->rx;
    const double ry = ctx->ry;

    bool highlighted = false;
    // During a drag the highlight covers every banner whose tile is inside the rectangle;
    // otherwise it follows the hovered tile.
    if(mLeftPressed && mMovedSincePress) {
        const std::vector<eTile*> dragged = tilesInDragRect();
        highlighted = std::find(dragged.begin(), dragged.end(), tile) != dragged.end();
    } else {
        highlighted = hoverShown() && tile->x() == mHoverX && tile->y() == mHoverY;
    }
    const auto part = [&](const std::shared_ptr<eTexture>& texture, double x, double y) {
        if(!texture) return;
        const bool tinted = highlighted || banner->isSelected();
        // Highlighting outranks selection, so a selected banner under the pointer shows the
        // highlight colour until the pointer leaves.
        if(highlighted) tp.tint(texture, 175, 255, 255);
        else if(tinted) tp.tint(texture, 255, 125, 125);
        tp.drawAt(x, y, texture, 0x24);
        if(tinted) tp.clearTint(texture);
    };

    eCharacterTextures& tex = *ctx->characters;
    if(!tex.bannersLoaded) eGameTextures::loadCharacterSheet(eCharacterSpriteSet::banners);
    const eBannerTextures& b = tex.banners;
    if(!b.rods.empty()) part(b.rods.getTexture(0), rx, ry - 1);
    if(!b.flags.empty()) {
        const long long n = static_cast<long long>(b.flags.size());
        // Any flag index is wrapped into range, negative ones included: with 4 flags, -1 gives 3.
        const eTextureCollection& flag = b.flags[static_cast<size_t>(((banner->flagIndex() % n) + n) % n)];
        // An animated flag cycles through frames 0 to 5 and holds each for five counts: count 37
        // gives 7 % 6 = 1. A still flag uses frame 6, and the range test below skips it if the
        // collection is shorter.
        const int frame = banner->animated() ? (mFrameCount / 5) % 6 : 6;
        if(frame >= 0 && frame < flag.size()) part(flag.getTexture(frame), rx - 1, ry - 2.6);
    }
    const eBoardCity* const city = board->boardCity(banner->cityId());
    // A missing city is treated as having no alternative banner, and the choice decides which
    // collection the index applies to.
    const eBannerTopChoice top = bannerTopOf(static_cast<int>(banner->type()), city && city->alternativeBanner());
    const eTextureCollection& tops = top.alternative ? b.koralithTops : b.tops;
    if(top.index >= 0 && top.index < tops.size()) part(tops.getTexture(top.index), rx - 2.5, ry - 3.5);
}

// Marks the current tile if it is one of the selected building's guide points. The number shown is
// the point's place in the list counted from 1, so reordering the guides renumbers the flags.
void eGameWidget::paintPatrolGuides() {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !ctx->tile || !ctx->buildings) return;
    const ePatrolBuildingBase* const patrol = liveSelectedObject();
    if(!patrol) return;
    eTile* const tile = ctx->tile;
    const auto& guides = patrol->patrolGuides();
    const auto it = std::find(guides.begin(), guides.end(), std::pair<int, int>(tile->x(), tile->y()));
    if(it == guides.end()) return;
    const int n = static_cast<int>(it - guides.begin()) + 1;
    const auto* const flag = objectPaintFrame(ctx->buildings->bannerRod, mFrameCount);
    if(flag) {
        const auto on = [tile](const std::vector<eTile*>& route) {
            return std::find(route.begin(), route.end(), tile) != route.end();
        };
        // A guide that lies on neither the forward nor the return path is tinted red, showing that
        // the computed route does not pass through it.
        const bool off = !on(mGuidePathForward) && !on(mGuidePathBack);
        if(off) ctx->tilePainter->tint(*flag, 255, 125, 125);
        ctx->tilePainter->drawAt(ctx->rx, ctx->ry - 1, *flag, 0x24);
        if(off) ctx->tilePainter->clearTint(*flag);
    }
    paintDigit(n);
}

// Picks one sprite by the remainder of n, so larger numbers wrap instead of gaining digits: with
// ten sprites, 12 shows sprite 2. Negative numbers wrap into range as well.
void eGameWidget::paintDigit(int n) {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !ctx->digits || ctx->digits->empty()) return;
    const long long size = static_cast<long long>(ctx->digits->size());
    const auto& digit = (*ctx->digits)[static_cast<size_t>(((n % size) + size) % size)];
    ctx->tilePainter->drawAt(ctx->rx - 1.65, ctx->ry - 2.6, digit, 0x24);
}

void eGameWidget::paintEditorMarkers() {
    eTilePaintContext* const ctx = mPaintContext;
    if(!ctx || !ctx->tile || !ctx->buildings || !ctx->editMenuVisible) return;
    const auto& markers = ctx->tile->banners();
    if(markers.empty()) return;
    const eBuildingTextures& tex = *ctx->buildings;
    eTilePainter& tp = *ctx->tilePainter;
    // Markers on one tile share the same position, so with several of them the later ones are
    // drawn over the earlier.
    for(const auto& m : markers) {
        if(!m) continue;
        if(const auto* const flag = objectPaintFrame(tex.bannerRod, mFrameCount)) {
            tp.drawAt(ctx->rx, ctx->ry - 1, *flag, 0x24);
        }
        paintDigit(m->id());
        const int icon = markerIconOf(m->type());
        // A marker type without an icon still has its rod and number, drawn above.
        if(icon < 0) continue;
        // The table has thirteen entries and is indexed without an upper check, so markerIconOf
        // must not return more than 12; a new icon needs an entry here as well.
        const std::shared_ptr<eTexture>* const tops[] = {
            &tex.bannerTop0, &tex.bannerTop1, &tex.bannerTop2, &tex.bannerTop3, &tex.bannerTop4,
            &tex.bannerTop5, &tex.bannerTop6, &tex.bannerTop7, &tex.bannerTop8, &tex.bannerTop9,
            &tex.bannerTop10, &tex.bannerTop11, &tex.deerTop};
        tp.drawAt(ctx->rx - 2.5, ctx->ry - 3.5, *tops[icon], 0x24);
    }
}
