// The building piece of one tile: a building larger than a tile is drawn
// in vertical strips by the tiles of its front edges, each strip clipped
// to its tile's column, so that what stands behind and in front of it
// overlaps without sorting. With it come the overlays, fire, blessing or
// curse, the plague cloud and the advisor views' columns and supply icons.

#include <array>
#include <cmath>
#include <cstdlib>

#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/edifficulty.h"
#include "textures/ebuildingtextures.h"
#include "textures/ecolumntextures.h"
#include "textures/eeffecttextures.h"
#include "textures/egametextures.h"
#include "textures/eterraintextures.h"
#include "textures/etexture.h"
#include "ui/game/egamewidget.h"
#include "ui/game/egamewidgetobjectpaint.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"
#include "ui/game/eviewmode.h"

namespace {
// Paints one tile's share of its building, then what belongs on top. paintBuilding resolves the
// building, leaves early for hidden or flat ones, and otherwise places, clips and draws the
// texture entry for this tile. The tile at the front corner of that entry goes on to plague, fire,
// blessing and the advisor column. viewModeColumn and supplyLacks make decisions without drawing,
// and paintViewModeColumn turns their answers into sprites. The methods work from mPaintContext,
// whose tilePainter is used without a null test, and effect sheets are loaded when first needed.
bool buildingPaintFlat(int t) { return isPassableBuildingType(static_cast<eBuildingType>(t)); }

// The tint of a building's sprites; none when set is false.
struct eBuildingTint {
    bool set = false;
    int r = 255;
    int g = 255;
    int b = 255;
};

// The tint is set on the texture itself, so it is cleared straight after the draw; otherwise the
// next building using the same texture would come out coloured too. A null texture is skipped
// before either step.
void tintedDraw(eTilePainter& tp, const eBuildingTint& tint, const std::shared_ptr<eTexture>& texture,
                double x, double y, bool aligned) {
    if(!texture) return;
    if(tint.set) tp.tint(texture, tint.r, tint.g, tint.b);
    if(aligned) tp.drawAt(x, y, texture, 0x20);
    else tp.drawAtCorner(x, y, texture);
    if(tint.set) tp.clearTint(texture);
}

// A column set of the advisor views, 1 to 5: top, segment and base.
eColumnTextures columnSet(const eBuildingTextures& textures, int set) {
    const eTextureCollection* const sets[] = {&textures.interfaceSprites1, &textures.interfaceSprites2,
                                              &textures.interfaceSprites3, &textures.interfaceSprites4,
                                              &textures.interfaceSprites5};
    eColumnTextures c;
    // An unknown set number, or a sheet with fewer than three sprites, gives back the default
    // column textures instead of indexing past the end.
    if(set < 1 || set > 5) return c;
    const eTextureCollection& s = *sets[set - 1];
    if(s.size() < 3) return c;
    c.top = s.getTexture(0);
    c.segment = s.getTexture(1);
    c.base = s.getTexture(2);
    return c;
}

// Level L of a column counted up (1 for a low level, 4 for a high one) or
// down (4 for a low level, 1 for a high one).
int levelSet(int level, bool down) {
    const int up = level < 2 ? 1 : level == 2 ? 2 : level == 3 ? 3 : 4;
    return down ? 5 - up : up;
}
} // namespace

// Fills in either a column or the supplies flag, not both; a mode or building with nothing to show
// returns the default choice. Segment counts come from integer division, so a column can be shown
// with zero segments.
eColumnChoice viewModeColumn(eViewMode mode, const eBuilding& b, eDifficulty difficulty) {
    eColumnChoice c;
    const int t = static_cast<int>(b.type());
    const auto* const house = (t == 2 || t == 3) ? dynamic_cast<const eHouseBase*>(&b) : nullptr;
    const auto* const common = t == 2 ? dynamic_cast<const eSmallHouse*>(&b) : nullptr;
    // True only when house is not null, which is why the cases below can use house after testing
    // people alone.
    const bool people = house && house->people() > 0;
    const auto column = [&c](int segments, int set) {
        c.shown = true;
        c.segments = segments;
        c.set = set;
    };
    switch(mode) {
    case 2:
        c.supplies = people;
        break;
    case 6:
        // Water 7 gives 7 / 2 = 3 segments; the set stays 5 whatever the level.
        if(common && people) column(common->water() / 2, 5);
        break;
    case 7:
        // Good hygiene makes a tall column with a low set: 90 gives 6 segments and set 1, while 30
        // gives 2 segments and set 3.
        if(common && people) column(common->hygiene() / 15, levelSet(common->hygiene() / 15, true));
        break;
    case 8: {
        // Only an empty house is dropped here; for other building types house is null and the risk
        // test decides.
        if(house && !people) break;
        const bool risk = buildingFireRisk(difficulty, b.type()) != 0 ||
                          buildingCollapseRisk(difficulty, b.type()) != 0;
        // Wear is what maintenance lacks to 100. Maintenance 95 gives 5 and no column, 94 gives 6
        // and a column of zero segments, and 40 gives 60, so 4 segments in set 4.
        const int d = 100 - b.maintenance();
        if(risk && d > 5) column(d / 15, levelSet(d / 15, false));
        break;
    }
    case 9:
        if(common && people) {
            // Dissatisfaction is what gets counted: satisfaction 55 leaves 45, so 3 segments in
            // set 3.
            const int l = (100 - common->satisfaction()) / 15;
            column(l, levelSet(l, false));
        }
        break;
    case 10:
    case 15:
        if(people) column(house->drama() / 2, 1);
        break;
    case 11:
    case 16:
        if(people) column(house->athletics() / 2, 1);
        break;
    case 12:
    case 17:
        if(people) column(house->philosophy() / 2, 1);
        break;
    case 13:
    case 18:
        if(people) column(house->competition() / 2, 1);
        break;
    case 14:
    case 19:
        if(people) column(house->cultureKinds(), 1);
        break;
    case 20:
        // A yes or no value: four segments when tax was paid this month, otherwise a column with
        // none.
        if(people) column(house->taxesPaidThisMonth() != 0 ? 4 : 0, 1);
        break;
    default:
        break;
    }
    return c;
}

// Writes the lack flags in icon order and returns how many are valid: 0 for a building that is not
// a house, 3 for a common house, 6 for an elite one. Entries past that count keep the caller's
// values.
int supplyLacks(const eBuilding& b, std::array<bool, 6>& lacks) {
    const auto* const house = dynamic_cast<const eHouseBase*>(&b);
    if(!house) return 0;
    const auto* const elite = b.type() == eBuildingType::eliteHousing ? dynamic_cast<const eEliteHousing*>(&b)
                                                                       : nullptr;
    const int eaters = house->people() + (elite ? elite->horses() : 0);
    // A quarter unit of food per eater, horses included, with halves rounded away from zero: 10
    // eaters need 3. One eater rounds to 0, so the test for empty food below is still needed.
    const long need = std::lround(eaters * 0.25);
    lacks[0] = house->food() <= 0 || house->food() < need;
    lacks[1] = house->fleece() < 2;
    lacks[2] = house->oil() < 2;
    if(!elite) return 3;
    lacks[3] = elite->wine() < 2;
    lacks[4] = elite->arms() <= 0;
    lacks[5] = elite->horses() <= 0;
    return 6;
}

void eGameWidget::paintBuilding(eTile* tile) {
    eTilePaintContext* const ctx = mPaintContext;
    eGameBoard* const board = mBoard.get();
    if(!ctx || !tile || !board || !ctx->buildings) return;
    eTilePainter& tp = *ctx->tilePainter;
    const int r = ctx->rotation;
    const int sizeIndex = tp.sizeIndex();

    int vx = tile->x();
    int vy = tile->y();
    toViewCoordinates(vx, vy, r, ctx->width, ctx->height);
    // h is the halved altitude in whole steps, while full is halved later as a fraction: altitude
    // 3 gives h = 1 but lifts the building sprite by 1.5.
    const int h = mShowElevation ? tile->altitude() / 2 : 0;
    const int full = mShowElevation ? tile->altitude() : 0;
    const double rx = vx + 0.5 - h;
    const double ry = vy + 1.5 - h;

    eBuilding* b = tile->building().get();
    if(b && b->type() == eBuildingType::road) {
        // A road that crosses a larger piece is painted as that piece, so the tile contributes its
        // strip of the owner.
        if(eBuilding* const owner = static_cast<eRoad*>(b)->crossedPiece()) b = owner;
    }
    if(!b) return;
    const int t = static_cast<int>(b->type());

    if(!buildingShownInViewMode(mViewMode, b)) {
        // A building hidden by the view mode leaves just a border piece on the ground, and not
        // even that for the patrol building being edited or in mode 23.
        if(!isEditedPatrolBuilding(b) && mViewMode != 23 && ctx->terrain) {
            tp.drawAt(rx, ry, tileBorderPiece(vx, vy, *b, *ctx->terrain, r, ctx->width, ctx->height), 0x20);
        }
        return;
    }

    if(buildingPaintFlat(t)) {
        if(b->isOnFire()) {
            for(eTile* const f : b->tiles()) paintFire(f, h);
        }
        // For types 21 to 23 one tile in four carries the blessing, the one with odd x and odd y.
        // The absolute value is needed because -3 % 2 is -1 in C++.
        const bool orchard = t >= 21 && t <= 23;
        if(!orchard || (std::abs(tile->x()) % 2 == 1 && std::abs(tile->y()) % 2 == 1)) {
            paintBlessing(*b, rx + 0.75, ry);
        }
        return;
    }

    eBuilding::eTextureEntry e = b->getTextureEntry(tile->x(), tile->y(), sizeIndex);
    // The entry's rectangle is in board axes; after turning it to the view, its last column and
    // last row are the edges nearest the viewer.
    const SDL_Rect v = rotateRect(e.rect, r, ctx->width, ctx->height);
    const int lastCol = v.x + v.w - 1;
    const int lastRow = v.y + v.h - 1;
    double ax = lastCol + 1;
    double ay = lastRow + 1;
    // Square entries up to 6 wide are anchored at the middle of their front. A 3 by 3 entry ending
    // at column 12 and row 22 gets ax = 13 - 1.5 = 11.5 and ay = 23 + 1.5 = 24.5. Other shapes
    // keep the point just past the last column and row.
    if(e.rect.w == e.rect.h && e.rect.w >= 1 && e.rect.w <= 6) {
        const double s = e.rect.w;
        ax = lastCol + 1 - s / 2;
        ay = lastRow + 1 + s / 2;
    }
    ax -= full * 0.5;
    ay -= full * 0.5;

    // Tiles behind the front edges draw nothing, so a 3 by 3 entry is drawn by five tiles.
    if(vx != lastCol && vy != lastRow) return;
    const bool corner = vx == lastCol && vy == lastRow;

    if(e.lastFlag) {
        // A tile on the last row shows the left half of its column, one on the last column the
        // right half, and the corner both. With wt = 60, vx = 5 and vy = 3, the strip starts at 30
        // on the last row and at 60 on the last column.
        const int k = vy == lastRow ? 1 : 0;
        const int wt = mTileW;
        int x = ((vx - k - vy) * wt) / 2;
        int w = corner ? wt : wt / 2;
        // The end tiles of the front edges get five extra tile widths, as art reaching beyond the
        // footprint would be cut off there. A one-tile building passes both tests and shifts left
        // once in any rotation, so its margin is equal on both sides.
        if(vx == lastCol && vy == v.y) {
            w += 5 * wt;
            if(r == 1 || r == 3) x -= 5 * wt;
        }
        if(vy == lastRow && vx == v.x) {
            w += 5 * wt;
            if(r == 0 || r == 2) x -= 5 * wt;
        }
        tp.clipStrip(x, w);
    }

    eBuildingTint tint;
    // The first match wins: the erase area hides the guide tint, and both hide the editor's owner
    // colours.
    if(isBuildingInEraseArea(b)) {
        tint = {true, 255, 175, 175};
    } else if(isGuideCandidateHovered(b)) {
        tint = {true, 175, 255, 255};
    } else if(mEditorMode) {
        if(b->playerId() == board->editorPlayer()) tint = {true, 200, 255, 200};
        else tint = {true, 255, 200, 200};
    }
    tintedDraw(tp, tint, e.texture, ax + e.offsetX, ay + e.offsetY, true);
    // Overlays are placed from the same anchor and under the same clip as the sprite, so they are
    // cut into matching strips.
    if(e.drawOverlays && b->activityTest()) {
        for(const eBuilding::eOverlay& o : b->getOverlays(sizeIndex)) {
            tintedDraw(tp, tint, o.texture, ax + e.offsetX + o.x, ay + e.offsetY + o.y, o.alignBottom);
        }
    }
    // This has to come before the return below, or the strip would go on clipping whatever is
    // painted next.
    tp.clearClip();
    if(!corner) return;

    bool rest = true;
    if(t == 3) {
        // A type 3 building can have texture entries smaller than itself, each with its own
        // corner. Comparing with the whole tileRect keeps the advisor column to one per building.
        const SDL_Rect own = rotateRect(b->tileRect(), r, ctx->width, ctx->height);
        rest = vx == own.x + own.w - 1 && vy == own.y + own.h - 1;
    }
    if(t == 2 && ctx->effects) {
        const auto* const house = dynamic_cast<const eSmallHouse*>(b);
        if(house && house->plague() && house->people() > 0) {
            if(!ctx->effects->plagueLoaded) eGameTextures::loadEffectSheet(&eEffectTextures::loadPlague);
            if(const auto* const f = objectPaintFrame(ctx->effects->plague,
                                                      static_cast<long long>(board->frameCounter()) +
                                                          b->frameShift())) {
                tp.drawAt(ax + 3, ay + 1, *f, 0x20);
            }
        }
    }
    if(b->isOnFire()) {
        for(eTile* const f : b->tiles()) paintFire(f, h);
    }
    if(e.drawOverlays && e.texture) paintBlessing(*b, std::trunc(ax), std::trunc(ay - e.rect.h));
    if(rest) paintViewModeColumn(*b, rx, ry);
}

// Strength within 0.01 of zero draws nothing and loads no sheet. The building's frameShift is
// added to the frame counter, so buildings with different shifts need not animate in step.
void eGameWidget::paintBlessing(const eBuilding& building, double x, double y) {
    eTilePaintContext* const ctx = mPaintContext;
    const eGameBoard* const board = mBoard.get();
    if(!ctx || !ctx->effects || !board) return;
    const eTextureCollection* coll = nullptr;
    if(building.blessing() > 0.01) {
        if(!ctx->effects->blessedLoaded) eGameTextures::loadEffectSheet(&eEffectTextures::loadBlessed);
        coll = &ctx->effects->blessed;
    } else if(building.blessing() < -0.01) {
        if(!ctx->effects->cursedLoaded) eGameTextures::loadEffectSheet(&eEffectTextures::loadCursed);
        coll = &ctx->effects->cursed;
    }
    if(!coll) return;
    const long long i = static_cast<long long>(board->frameCounter()) + building.frameShift();
    if(const auto* const f = objectPaintFrame(*coll, i)) ctx->tilePainter->drawAt(x, y, *f, 0x40);
}

// The tile's position selects both the fire variant and the starting frame, so neighbouring flames
// differ yet stay stable between frames. h is the caller's height step and is not read from this
// tile.
void eGameWidget::paintFire(eTile* tile, int h) {
    eTilePaintContext* const ctx = mPaintContext;
    const eGameBoard* const board = mBoard.get();
    if(!ctx || !ctx->effects || !board || !tile) return;
    if(!ctx->effects->fireLoaded) eGameTextures::loadEffectSheet(&eEffectTextures::loadFire);
    const auto& fires = ctx->effects->fire;
    if(fires.empty()) return;
    const int n = static_cast<int>(fires.size());
    // The double modulo keeps the index in range for negative sums: with n = 3 and a sum of -4,
    // the remainder -1 becomes 2.
    const int c = (((tile->x() + tile->y()) % n) + n) % n;
    // One factor is widened before multiplying so that the product cannot overflow int.
    const long long i = std::llabs(static_cast<long long>(tile->x()) * tile->y()) + board->frameCounter();
    const auto* const f = objectPaintFrame(fires[static_cast<size_t>(c)], i);
    if(!f) return;
    int tvx = tile->x();
    int tvy = tile->y();
    toViewCoordinates(tvx, tvy, ctx->rotation, ctx->width, ctx->height);
    ctx->tilePainter->drawAt(tvx + 0.5 - h + 1, tvy + 1.5 - h, *f, 0x24);
}

// A column takes precedence and ends the method; the supply panel is drawn only when the choice
// asks for it.
void eGameWidget::paintViewModeColumn(const eBuilding& building, double rx, double ry) {
    eTilePaintContext* const ctx = mPaintContext;
    const eGameBoard* const board = mBoard.get();
    if(!ctx || !board || !ctx->buildings) return;
    const eBuildingTextures& tex = *ctx->buildings;
    eTilePainter& tp = *ctx->tilePainter;
    const eColumnChoice c = viewModeColumn(mViewMode, building, board->playerDifficulty(board->activePlayerId()));
    if(c.shown) {
        tp.drawColumn(c.segments, rx - 0.65, ry - 0.65, columnSet(tex, c.set));
        return;
    }
    if(!c.supplies) return;
    const bool elite = building.type() == eBuildingType::eliteHousing;
    const std::shared_ptr<eTexture>* const available[] = {&tex.supplyIcon1, &tex.supplyIcon2, &tex.supplyIcon3,
                                                          &tex.supplyIcon4, &tex.supplyIcon5, &tex.supplyIcon6};
    const std::shared_ptr<eTexture>* const lacking[] = {&tex.supplyIcon7,  &tex.supplyIcon8,  &tex.supplyIcon9,
                                                        &tex.supplyIcon10, &tex.supplyIcon11, &tex.supplyIcon12};
    double x = elite ? rx - 3.5 : rx - 2.5;
    double y = elite ? ry - 1.5 : ry - 2;
    if(const auto& panel = elite ? tex.suppliesPanel2 : tex.suppliesPanel1) tp.queue(x, y, panel);
    x += 0.49;
    y += 0.15;
    std::array<bool, 6> lacks{};
    const int goods = supplyLacks(building, lacks);
    for(int i = 0; i < goods; i++) {
        const auto& icon = lacks[i] ? *lacking[i] : *available[i];
        if(icon) tp.queue(x, y, icon);
        // Raising x and lowering y by the same amount moves straight right on screen. The step is
        // taken even for a missing icon, so the later ones keep their places.
        x += 0.43;
        y -= 0.43;
    }
}
