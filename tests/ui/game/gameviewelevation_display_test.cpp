#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "textures/etiletexture.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/echeckablebutton.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "campaign/ecampaign.h"
#include "samplecampaign.h"
#include "ui/game/drawnsprites.h"
#include "ui/game/gameviewdisplay.h"
#include "ui/editor/terraineditordisplay.h"

namespace {

// A convex polygon of window points.
struct eWindowPoint {
    double x;
    double y;
};
using ePolygon = std::vector<eWindowPoint>;

// Whether the middle of window pixel (x, y) lies in the convex polygon or
// within tol pixels of it. A polygon without area holds nothing.
bool nearPolygon(const ePolygon& p, int x, int y, double tol) {
    const double px = x + 0.5;
    const double py = y + 0.5;
    double area = 0;
    for(size_t i = 0; i < p.size(); i++) {
        const eWindowPoint& a = p[i];
        const eWindowPoint& b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if(std::abs(area) < 1e-9) return false;
    const double sign = area > 0 ? 1 : -1;
    for(size_t i = 0; i < p.size(); i++) {
        const eWindowPoint& a = p[i];
        const eWindowPoint& b = p[(i + 1) % p.size()];
        const double ex = b.x - a.x;
        const double ey = b.y - a.y;
        const double length = std::hypot(ex, ey);
        if(length < 1e-9) continue;
        if((ex * (py - a.y) - ey * (px - a.x)) * sign / length < -tol) return false;
    }
    return true;
}

// The window pixels a polygon's bounding box covers, cut to an area.
SDL_Rect polygonBox(const ePolygon& p, const SDL_Rect& area) {
    double x0 = 1e9;
    double y0 = 1e9;
    double x1 = -1e9;
    double y1 = -1e9;
    for(const eWindowPoint& q : p) {
        x0 = std::min(x0, q.x);
        y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x);
        y1 = std::max(y1, q.y);
    }
    SDL_Rect box{static_cast<int>(std::floor(x0)) - 1, static_cast<int>(std::floor(y0)) - 1,
                 static_cast<int>(std::ceil(x1 - x0)) + 3, static_cast<int>(std::ceil(y1 - y0)) + 3};
    SDL_Rect cut{0, 0, 0, 0};
    if(!SDL_IntersectRect(&box, &area, &cut)) return {0, 0, 0, 0};
    return cut;
}

// Raised and lowered ground as the scenario editor's elevation brushes make
// it, painted by the game view in every direction and at every zoom: no
// pixel inside a shape's outline (its tiles swept from the ground to the
// level they are drawn at) stays the clear colour, the ground and cliff
// sprites show there by their marks, and a tile's top shows a crest along
// each edge where the ground across it lies lower, and nowhere else.
class GameViewElevationOnDisplay : public eTerrainEditorOnDisplayTest {
protected:
    static constexpr uint32_t kClear = 0xffff00ffu;

    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped() || HasFatalFailure()) return;
        // The terrain sprites of the other three zooms, cut from the packs.
        static constexpr int kSizes[4][2] = {{30, 15}, {60, 30}, {90, 45}, {120, 60}};
        setProgramFolderOverride(std::string(GAME_BUILD_DIR) + "/bin/");
        for(const int z : {0, 2, 3}) {
            auto& t = eGameTextures::terrainTextures[static_cast<size_t>(z)];
            t = eTerrainTextures(kSizes[z][0], kSizes[z][1], mDisplay.renderer());
            t.load();
        }
        setProgramFolderOverride(mDisplay.folder().bin());
    }

    // The elevation page's button with the text chosen.
    void choose(const std::string& text) {
        mInput->click(mMenu->tabOfPage(9));
        auto* const b = findWithText<eStateCheckingFlatButton>(mMenu->page(9), text);
        ASSERT_NE(b, nullptr) << text;
        mInput->click(b);
    }
    // A left drag over the board from tile a to tile b (a click when they
    // are one), the pointer on each where it is drawn.
    void drag(const eTile* a, const eTile* b) {
        const SDL_Point pa = drawnCentre(a);
        mInput->moveTo(pa.x, pa.y);
        mInput->button(pa.x, pa.y, true);
        const SDL_Point pb = drawnCentre(b);
        mInput->moveTo(pb.x, pb.y);
        mInput->button(pb.x, pb.y, false);
    }

    // The window pixel of the view point (a, b) in tiles, on the ground.
    SDL_Point viewPixel(double a, double b) const {
        const double w = mView->tileW();
        const double h = mView->tileH();
        return {mView->dx() + static_cast<int>(std::lround((a - b) * w / 2)),
                mView->dy() + static_cast<int>(std::lround((a + b) * h / 2))};
    }
    void viewCoordinates(const eTile* t, int& vx, int& vy) const {
        vx = t->x();
        vy = t->y();
        toViewCoordinates(vx, vy, mBoard->rotation(), mBoard->width(), mBoard->height());
    }
    // The middle of a tile's diamond on the ground.
    SDL_Point centre(const eTile* t) const {
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        return viewPixel(vx + 0.5, vy + 0.5);
    }
    SDL_Point drawnCentre(const eTile* t) const {
        const SDL_Point c = centre(t);
        return {c.x, c.y - level(t) * mView->tileH()};
    }
    // The level a tile is drawn at.
    static int level(const eTile* t) { return tileGroundLevel(t); }

    // Window pixels read back: those of an area, row by row.
    struct ePicture {
        SDL_Rect area{0, 0, kWidth, kHeight};
        std::vector<uint32_t> px;

        bool contains(int x, int y) const {
            return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
        }
        // The pixel at a window point, opaque; the clear colour outside.
        uint32_t at(int x, int y) const {
            if(!contains(x, y)) return kClear;
            return px[static_cast<size_t>(y - area.y) * area.w + (x - area.x)] | 0xff000000u;
        }
        // The marks of a sheet's images from..to within the box of half
        // sizes (hw, hh) around a window point.
        std::set<int> marks(int x, int y, int hw, int hh, const char* sheet, const eFrameTables& tables,
                            int tileHeight, int from, int to) const {
            return marksInBox(px.data(), area.w, area.h, x - area.x, y - area.y, hw, hh, sheet, tables,
                              tileHeight, 1, from, to);
        }
    };

    // The window painted afresh over magenta and read back, saved under
    // the name when it has one.
    ePicture paintRead(const std::string& name) {
        if(!name.empty()) return {{0, 0, kWidth, kHeight}, shot(name)};
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        mDisplay.window().currentWidget()->paintTree(painter);
        ePicture p;
        p.px.resize(static_cast<size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, p.px.data(), kWidth * 4);
        mDisplay.window().runDeferredCalls();
        return p;
    }
    // The part of the window in area as painted afresh over magenta: only
    // that part painted, into a target of its size with the painter moved
    // to it, and read back. What the view draws there is what it draws in
    // the whole window, at a fraction of the cost.
    ePicture paintRead(const SDL_Rect& area) {
        SDL_Renderer* const r = mDisplay.renderer();
        ePicture p;
        p.area = area;
        p.px.resize(static_cast<size_t>(area.w) * area.h);
        SDL_Texture* const target =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
        EXPECT_NE(target, nullptr) << SDL_GetError();
        if(!target) return p;
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        painter.translate(-area.x, -area.y);
        mDisplay.window().currentWidget()->paintTree(painter);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, p.px.data(), area.w * 4);
        SDL_SetRenderTarget(r, nullptr);
        SDL_DestroyTexture(target);
        mDisplay.window().runDeferredCalls();
        return p;
    }

    // The columns of a tile's outline within the view: its diamond swept
    // from the ground to the height it is drawn at, two pixels in from
    // every side; fn(x, y0, y1) for each column, y0..y1 inclusive.
    template <typename F>
    void forEachOutlineColumn(const eTile* t, F&& fn) const {
        constexpr int m = 2;
        const int w = mView->tileW();
        const int h = mView->tileH();
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        const SDL_Point top = viewPixel(vx, vy);
        const int lift = level(t) * h;
        const int up = std::max(0, lift);
        const int down = std::max(0, -lift);
        const int xs = std::max(0, top.x - w / 2 + m);
        const int xe = std::min(mView->areaWidth() - 1, top.x + w / 2 - m);
        for(int x = xs; x <= xe; x++) {
            // The diamond's upper and lower edges at this column.
            const int off = std::abs(x - top.x) * h / w;
            const int y0 = std::max(mView->topBarHeight(), top.y + off - up + m);
            const int y1 = std::min(kHeight - 1, top.y + h - off + down - m);
            if(y0 <= y1) fn(x, y0, y1);
        }
    }

    // The window pixels inside the outline of the tiles; their count, and
    // those left clear.
    struct eSwept {
        int inside = 0;
        std::vector<SDL_Point> clear;
    };
    eSwept sweep(const ePicture& p, const std::vector<eTile*>& tiles) const {
        // The outline lies within the picture's area: a pixel outside it
        // would count as clear.
        std::vector<char> seen(p.px.size(), 0);
        eSwept s;
        for(const eTile* const t : tiles) {
            forEachOutlineColumn(t, [&](int x, int y0, int y1) {
                for(int y = y0; y <= y1; y++) {
                    if(!p.contains(x, y)) {
                        s.inside++;
                        s.clear.push_back({x, y});
                        continue;
                    }
                    char& c = seen[static_cast<size_t>(y - p.area.y) * p.area.w + (x - p.area.x)];
                    if(c) continue;
                    c = 1;
                    s.inside++;
                    if(p.at(x, y) == kClear) s.clear.push_back({x, y});
                }
            });
        }
        return s;
    }

    // The box in which the marks of the tiles' sprites are looked for:
    // the box of the tiles, raised or lowered as they are drawn, and a
    // tile around it; its middle and half sizes.
    struct eMarkBox {
        int x, y, hw, hh;
    };
    eMarkBox markBox(const std::vector<eTile*>& tiles) const {
        int x0 = kWidth;
        int x1 = 0;
        int y0 = kHeight;
        int y1 = 0;
        for(const eTile* const t : tiles) {
            const SDL_Point c = centre(t);
            const int lift = level(t) * mView->tileH();
            x0 = std::min(x0, c.x);
            x1 = std::max(x1, c.x);
            y0 = std::min({y0, c.y, c.y - lift});
            y1 = std::max({y1, c.y, c.y - lift});
        }
        return {(x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 + mView->tileW(), (y1 - y0) / 2 + 2 * mView->tileH()};
    }
    // The part of the window the checks of the tiles read: their outline
    // and their marks' box, within the window.
    SDL_Rect checkedArea(const std::vector<eTile*>& tiles) const {
        const eMarkBox b = markBox(tiles);
        int x0 = b.x - b.hw;
        int y0 = b.y - b.hh;
        int x1 = b.x + b.hw;
        int y1 = b.y + b.hh;
        for(const eTile* const t : tiles) {
            forEachOutlineColumn(t, [&](int x, int top, int bottom) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
                y0 = std::min(y0, top);
                y1 = std::max(y1, bottom + 1);
            });
        }
        x0 = std::clamp(x0, 0, kWidth - 1);
        y0 = std::clamp(y0, 0, kHeight - 1);
        x1 = std::clamp(x1, x0 + 1, kWidth);
        y1 = std::clamp(y1, y0 + 1, kHeight);
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // The marks of a sheet's images from..to within the tiles' mark box.
    std::set<int> marksOver(const ePicture& p, const std::vector<eTile*>& tiles, const char* sheet,
                            const eFrameTables& tables, int from, int to) const {
        const eMarkBox b = markBox(tiles);
        return p.marks(b.x, b.y, b.hw, b.hh, sheet, tables, mView->tileH(), from, to);
    }

    // Turns the view once with the rotate button of the menu shown.
    void turn() {
        eRotateButton* const rotate = mMenu ? mMenu->rotateButton() : mView->gameMenu()->rotateButton();
        const SDL_Point p = positionIn(rotate, nullptr);
        mInput->click(p.x + rotate->width() - 3, p.y + rotate->height() / 2);
    }

    // The window point of the view point (a, b) in tiles raised by a
    // number of levels.
    eWindowPoint lifted(double a, double b, int levels) const {
        const double w = mView->tileW();
        const double h = mView->tileH();
        return {mView->dx() + (a - b) * w / 2, mView->dy() + (a + b) * h / 2 - levels * h};
    }
    // A tile's diamond at a level.
    ePolygon diamondAt(const eTile* t, int levels) const {
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        return {lifted(vx, vy, levels), lifted(vx + 1, vy, levels), lifted(vx + 1, vy + 1, levels),
                lifted(vx, vy + 1, levels)};
    }
    // A tile's diamond swept from a level up to another.
    ePolygon columnAt(const eTile* t, int from, int to) const {
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        return {lifted(vx, vy, to),         lifted(vx + 1, vy, to),   lifted(vx + 1, vy, from),
                lifted(vx + 1, vy + 1, from), lifted(vx, vy + 1, from), lifted(vx, vy + 1, to)};
    }
    // The wall of a tile over its lower edge towards view neighbour k (2
    // bottom-right, 4 bottom-left) from a level up to another.
    ePolygon wallAt(const eTile* t, int k, int from, int to) const {
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        // The edge from the right corner or the left one to the bottom.
        const eWindowPoint end{k == 2 ? vx + 1.0 : vx + 0.0, vy + (k == 2 ? 0.0 : 1.0)};
        return {lifted(end.x, end.y, from), lifted(vx + 1, vy + 1, from), lifted(vx + 1, vy + 1, to),
                lifted(end.x, end.y, to)};
    }
    // The walls a tile shows: over each lower edge whose neighbour lies
    // lower, from that neighbour's level up to the tile's.
    void addWalls(const eTile* t, std::vector<ePolygon>& out) const {
        const auto ns = t->neighboursInView(mBoard->rotation());
        for(const int k : {2, 4}) {
            const eTile* const m = ns[static_cast<size_t>(k)];
            if(m && level(m) < level(t)) out.push_back(wallAt(t, k, level(m), level(t)));
        }
    }
    // Where the elevation sprites a tile draws may lie: its diamond at its
    // level (swept a level up for a slope, which rises towards its higher
    // neighbour), and the walls of its higher neighbours behind it and at
    // its sides.
    std::vector<ePolygon> cliffReach(const eTile* t) const {
        const int l = level(t);
        std::vector<ePolygon> reach{t->gentleSlope() ? columnAt(t, l, l + 1) : diamondAt(t, l)};
        const auto ns = t->neighboursInView(mBoard->rotation());
        for(const int k : {5, 6, 7, 0, 1}) {
            const eTile* const n = ns[static_cast<size_t>(k)];
            if(n && level(n) > l) addWalls(n, reach);
        }
        return reach;
    }

    // What the elevation sprites (cliffs, slopes and the faces stacked
    // over them) of a paint drew, rebuilt from the view's recorded
    // operations: pixels of a sprite outside the reach of its tile
    // (cliffReach); within the area, pixels of the walls the raised tiles
    // show that something else was drawn over last, or nothing; and pixels
    // where the rebuilt sprites and the picture disagree (a fault of the
    // rebuilding). A wall pixel counts when every pixel within the margin
    // of it is wall too; a sprite pixel is outside when it lies farther
    // than the margin from every part of the reach.
    struct eCliffCheck {
        int sprites = 0;
        int outside = 0;
        int wallPixels = 0;
        int wallsLeft = 0;
        int modelOff = 0;
        std::string first;
        std::string firstWall;
        std::string firstModelOff;
        // The faults' pixels: drawn outside, and walls left.
        std::vector<SDL_Point> outsidePixels;
        std::vector<SDL_Point> wallPixelsLeft;
    };
    // The picture with a check's faults marked, drawn outside in red and
    // walls left in blue, saved as a PNG in the build folder.
    static void saveFaults(const std::string& name, const ePicture& p, const eCliffCheck& c) {
        std::vector<uint32_t> px = p.px;
        const auto mark = [&](const std::vector<SDL_Point>& points, uint32_t colour) {
            for(const SDL_Point& q : points) {
                if(p.contains(q.x, q.y)) px[static_cast<size_t>(q.y - p.area.y) * p.area.w + (q.x - p.area.x)] = colour;
            }
        };
        mark(c.outsidePixels, 0xffff0000u);
        mark(c.wallPixelsLeft, 0xff0000ffu);
        SDL_Surface* const s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), p.area.w, p.area.h, 32, p.area.w * 4,
                                                                  SDL_PIXELFORMAT_ARGB8888);
        if(!s) return;
        IMG_SavePNG(s, (std::string(GAME_TEST_OUTPUT_DIR) + "/" + name + ".png").c_str());
        SDL_FreeSurface(s);
    }
    // Whether a window pixel lies under the view's own widgets (its top
    // bar, its buttons and tips), which lie over the board, their frames a
    // few pixels past them.
    auto widgetCover() const {
        std::vector<SDL_Rect> widgets;
        for(const eWidget* const w : mView->children()) {
            if(w->isVisible()) widgets.push_back({w->x() - 8, w->y() - 8, w->width() + 16, w->height() + 16});
        }
        return [widgets](int x, int y) {
            const SDL_Point q{x, y};
            return std::any_of(widgets.begin(), widgets.end(),
                               [&](const SDL_Rect& r) { return SDL_PointInRect(&q, &r); });
        };
    }

    static constexpr double kMargin = 2;
    eCliffCheck checkCliffs(const ePicture& p, const eTilePaintLog& log, const SDL_Rect& area, bool walls) {
        eCliffCheck c;
        const int rotation = mBoard->rotation();
        const eTerrainTextures& t = eGameTextures::terrainTextures[static_cast<size_t>(mView->zoom())];
        std::map<const eTexture*, std::string> names;
        const auto name = [&](const eTextureCollection& collection, const std::string& what) {
            for(int i = 0; i < collection.size(); i++) {
                names[collection.getTexture(i).get()] = what + "[" + std::to_string(i) + "]";
            }
        };
        name(t.cliffs, "cliffs");
        name(t.highCliffs, "highCliffs");
        name(t.highCliffVariants, "highCliffVariants");
        name(t.slopes, "slopes");
        name(t.wideSlopes, "wideSlopes");
        // The tiles that draw an elevation sprite of their own, in the
        // order of the tile pass.
        std::map<const eTexture*, std::vector<const eTile*>> own;
        mBoard->forEachTileInView([&](eTile* tile) {
            if(tile->drawMode() == 1 && tile->texture() && names.count(tile->texture().get())) {
                own[tile->texture().get()].push_back(tile);
            }
        });
        const auto where = [&](const eTile* tile) {
            // From the middle tile on the editor's board.
            const int x0 = mMiddle ? mMiddle->x() : 0;
            const int y0 = mMiddle ? mMiddle->y() : 0;
            return "tile (" + std::to_string(tile->x() - x0) + ", " + std::to_string(tile->y() - y0) + ") at level " +
                   std::to_string(level(tile));
        };

        eDrawnSprites drawn(mDisplay.renderer(), log, {mView->dx(), mView->dy()}, {p.area.x, p.area.y});
        const auto& sprites = drawn.sprites();
        std::set<const eTile*> used;
        // Faces stacked under a tile's sprite, drawn in strips just before it.
        std::vector<size_t> faces;
        for(size_t i = 0; i < sprites.size(); i++) {
            const eDrawnSprites::eSprite& s = sprites[i];
            const auto named = names.find(s.texture);
            // The pieces of two by two slopes are drawn in strips by the
            // tiles they cover.
            if(named == names.end() || named->second.rfind("wideSlopes", 0) == 0) continue;
            if(s.clipped) {
                faces.push_back(i);
                continue;
            }
            const eTile* tile = nullptr;
            for(const eTile* const candidate : own[s.texture]) {
                int vx = 0;
                int vy = 0;
                viewCoordinates(candidate, vx, vy);
                const int l = level(candidate);
                if(!used.count(candidate) && std::abs(vx + 0.5 - l - s.tx) < 1e-6 &&
                   std::abs(vy + 1.5 - l - s.ty) < 1e-6) {
                    tile = candidate;
                    break;
                }
            }
            faces.push_back(i);
            // A slope is a ramp, not a cliff: only the faces stacked under
            // it are checked here.
            if(named->second.rfind("slopes", 0) == 0) faces.pop_back();
            if(!tile) {
                if(c.first.empty()) c.first = named->second + " drawn by no tile";
                c.outside++;
                faces.clear();
                continue;
            }
            used.insert(tile);
            // The neighbours read are those drawn around the tile.
            int vx = 0;
            int vy = 0;
            viewCoordinates(tile, vx, vy);
            static constexpr int kView[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
            const auto ns = tile->neighboursInView(rotation);
            for(int k = 0; k < 8; k++) {
                if(!ns[static_cast<size_t>(k)]) continue;
                int nx = 0;
                int ny = 0;
                viewCoordinates(ns[static_cast<size_t>(k)], nx, ny);
                EXPECT_TRUE(nx == vx + kView[k][0] && ny == vy + kView[k][1])
                    << where(tile) << ": view neighbour " << k << " drawn at " << nx - vx << ", " << ny - vy;
            }
            const std::vector<ePolygon> reach = cliffReach(tile);
            // The tile's plain ground drawn in its place: a cliff's ground
            // covers what any ground sprite covers, its rows reaching a
            // little past the diamond so that neighbouring tiles meet.
            eDrawnSprites::eSprite ground;
            ground.texture = t.plainLand.getTexture(0).get();
            const double gx = vx + 0.5 - level(tile);
            const double gy = vy + 1.5 - level(tile);
            ground.rect = {mView->dx() + static_cast<int>(std::round((gx - gy) * 0.5 * mView->tileW())),
                           mView->dy() + static_cast<int>(std::round((gx + gy) * 0.5 * mView->tileH())) -
                               ground.texture->height(),
                           ground.texture->width(), ground.texture->height()};
            for(const size_t f : faces) {
                const eDrawnSprites::eSprite& fs = sprites[f];
                c.sprites++;
                const SDL_Rect r = eDrawnSprites::reach(fs);
                for(int y = r.y; y < r.y + r.h; y++) {
                    for(int x = r.x; x < r.x + r.w; x++) {
                        // Pixels off the board's part of the window are
                        // not drawn.
                        if(x < 0 || x >= mView->areaWidth() || y < mView->topBarHeight() || y >= kHeight) continue;
                        if(drawn.alphaAt(fs, x, y) == 0 || drawn.alphaAt(ground, x, y) > 0) continue;
                        if(std::any_of(reach.begin(), reach.end(),
                                       [&](const ePolygon& q) { return nearPolygon(q, x, y, kMargin); })) {
                            continue;
                        }
                        c.outsidePixels.push_back({x, y});
                        if(c.first.empty()) {
                            c.first = names[fs.texture] + (f == i ? "" : " (a face under it)") + " of " + where(tile) +
                                      " draws at " + std::to_string(x) + "," + std::to_string(y);
                        }
                        c.outside++;
                    }
                }
            }
            faces.clear();
        }

        // The picture the tiles make, back to front: each tile's walls
        // down to its lower neighbours in front (2; 3 beside a slope,
        // whose ground rises), then its ground (1).
        std::vector<uint8_t> ideal(static_cast<size_t>(area.w) * static_cast<size_t>(area.h), 0);
        const auto fill = [&](const ePolygon& q, uint8_t label) {
            const SDL_Rect box = polygonBox(q, area);
            for(int y = box.y; y < box.y + box.h; y++) {
                for(int x = box.x; x < box.x + box.w; x++) {
                    if(nearPolygon(q, x, y, 0)) ideal[static_cast<size_t>(y - area.y) * area.w + (x - area.x)] = label;
                }
            }
        };
        mBoard->forEachTileInView([&](eTile* tile) {
            const int l = level(tile);
            const auto ns = tile->neighboursInView(rotation);
            for(const int k : {2, 4}) {
                const eTile* const m = ns[static_cast<size_t>(k)];
                if(m && level(m) < l) fill(wallAt(tile, k, level(m), l), tile->gentleSlope() || m->gentleSlope() ? 3 : 2);
            }
            fill(tile->gentleSlope() ? columnAt(tile, l, l + 1) : diamondAt(tile, l), tile->gentleSlope() ? 3 : 1);
        });
        const std::vector<int> owner = drawn.topmost(area, 128);
        const std::vector<int> touched = drawn.topmost(area, 1);
        const auto underWidget = widgetCover();
        const int m = static_cast<int>(std::ceil(kMargin));
        for(int y = std::max(area.y, mView->topBarHeight()); y < area.y + area.h; y++) {
            for(int x = area.x; x < std::min(area.x + area.w, mView->areaWidth()); x++) {
                const size_t i = static_cast<size_t>(y - area.y) * area.w + (x - area.x);
                const bool clear = p.at(x, y) == kClear;
                if(((owner[i] >= 0 && clear) || (touched[i] < 0 && !clear)) && !underWidget(x, y)) {
                    if(c.modelOff == 0) {
                        char colour[16];
                        snprintf(colour, sizeof(colour), " %08x", p.at(x, y));
                        c.firstModelOff = std::to_string(x) + "," + std::to_string(y) + (clear ? " clear" : " drawn") +
                                          colour + ", sprite " + std::to_string(owner[i]) + " touched " +
                                          std::to_string(touched[i]);
                    }
                    c.modelOff++;
                }
                if(!walls || ideal[i] != 2) continue;
                bool inner = true;
                for(int v = y - m; v <= y + m && inner; v++) {
                    for(int u = x - m; u <= x + m && inner; u++) {
                        inner = u >= area.x && v >= area.y && u < area.x + area.w && v < area.y + area.h &&
                                ideal[static_cast<size_t>(v - area.y) * area.w + (u - area.x)] == 2;
                    }
                }
                if(!inner) continue;
                c.wallPixels++;
                const int o = owner[i];
                if(o >= 0 && names.count(sprites[static_cast<size_t>(o)].texture)) continue;
                c.wallPixelsLeft.push_back({x, y});
                if(c.firstWall.empty()) {
                    c.firstWall = "wall pixel " + std::to_string(x) + "," + std::to_string(y) + " drawn by " +
                                  (o < 0 ? std::string("nothing") : "another sprite");
                }
                c.wallsLeft++;
            }
        }
        return c;
    }


    // Whether a tile's top shows a crest along its edge e in view (0
    // top-left, 1 top-right, 2 bottom-right, 3 bottom-left): where the
    // ground across it is drawn lower; beside a slope, which meets the
    // ground around it tilted, either; nowhere else.
    enum class eCrest { none, shown, either };
    eCrest crestRule(const eTile* t, int e) const {
        const auto ns = t->neighboursInView(mBoard->rotation());
        const eTile* const n = ns[static_cast<size_t>((6 + 2 * e) % 8)];
        if(!n || level(n) >= level(t)) return eCrest::none;
        if(t->gentleSlope() || n->gentleSlope()) return eCrest::either;
        return eCrest::shown;
    }
    // The band along edge e of a tile's top at its level, from `from` to
    // `to` pixels inwards (down from an upper edge, up from a lower one),
    // between the fractions a and b of the edge from its end on the left.
    ePolygon crestBand(const eTile* t, int e, double a, double b, double from, double to) const {
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        // The corners left, top, right, bottom: edge e runs from corner e
        // to the next one (top-left, top-right) or back (bottom-right,
        // bottom-left), left to right.
        const double corners[4][2] = {
            {vx + 0.0, vy + 1.0}, {vx + 0.0, vy + 0.0}, {vx + 1.0, vy + 0.0}, {vx + 1.0, vy + 1.0}};
        static constexpr int kEnds[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
        const int l = level(t);
        const eWindowPoint p = lifted(corners[kEnds[e][0]][0], corners[kEnds[e][0]][1], l);
        const eWindowPoint q = lifted(corners[kEnds[e][1]][0], corners[kEnds[e][1]][1], l);
        const eWindowPoint s{p.x + (q.x - p.x) * a, p.y + (q.y - p.y) * a};
        const eWindowPoint u{p.x + (q.x - p.x) * b, p.y + (q.y - p.y) * b};
        const double in = e < 2 ? 1 : -1;
        return {{s.x, s.y + in * from}, {u.x, u.y + in * from}, {u.x, u.y + in * to}, {s.x, s.y + in * to}};
    }
    // A tile's drawing point at its level, in tiles.
    void drawPoint(const eTile* t, double& x, double& y) const {
        int vx = 0;
        int vy = 0;
        viewCoordinates(t, vx, vy);
        x = vx + 0.5 - level(t);
        y = vy + 1.5 - level(t);
    }

    // The crests of a paint, from the view's recorded draws and the
    // picture: crest pictures drawn where no crest belongs or missing where
    // one does (for the tiles given and their neighbours; every other tile
    // lies on level ground); within the area, crest colours on the screen
    // off the bands of the crests that belong, and columns of the middle
    // half of a crest's edge where the crest draws nothing or shows no crest
    // colour on the screen though not all its pixels there are covered by
    // what was drawn after it.
    struct eCrestCheck {
        int drawn = 0;
        int misplaced = 0;
        int missing = 0;
        int columns = 0;
        int hidden = 0;
        int stray = 0;
        std::string first;
        std::vector<SDL_Point> faults;
    };
    eCrestCheck checkCrests(const ePicture& p, const eTilePaintLog& log, const SDL_Rect& area,
                            const std::vector<eTile*>& tiles) {
        eCrestCheck c;
        const eTerrainTextures& t = eGameTextures::terrainTextures[static_cast<size_t>(mView->zoom())];
        eDrawnSprites drawn(mDisplay.renderer(), log, {mView->dx(), mView->dy()}, {p.area.x, p.area.y});
        const auto& sprites = drawn.sprites();
        // The crest pictures, the edge of each, and the colours they draw.
        std::map<const eTexture*, int> edgeOf;
        std::set<uint32_t> colours;
        for(int e = 0; e < 4; e++) {
            const std::shared_ptr<eTexture> crest = crestPicture(t, e);
            if(!crest) continue;
            edgeOf[crest.get()] = e;
            for(const uint32_t px : drawn.pixelsOf(crest.get())) {
                if(px >> 24 == 0xff) colours.insert(px & 0xffffffu);
            }
        }
        EXPECT_EQ(edgeOf.size(), 4u);
        EXPECT_FALSE(colours.empty());
        const auto fault = [&](int& count, const std::string& what) {
            if(c.first.empty()) c.first = what;
            count++;
        };
        const auto where = [&](const eTile* tile, int e) {
            const int x0 = mMiddle ? mMiddle->x() : 0;
            const int y0 = mMiddle ? mMiddle->y() : 0;
            return "tile (" + std::to_string(tile->x() - x0) + ", " + std::to_string(tile->y() - y0) + ") at level " +
                   std::to_string(level(tile)) + " edge " + std::to_string(e);
        };

        // The tiles whose crests are read: those given and their
        // neighbours.
        std::set<const eTile*> read(tiles.begin(), tiles.end());
        for(const eTile* const tile : tiles) {
            for(eTile* const n : tile->neighboursInView(mBoard->rotation())) {
                if(n) read.insert(n);
            }
        }
        const auto atPoint = [](const eDrawnSprites::eSprite& s, double x, double y) {
            return std::abs(s.tx - x) < 1e-6 && std::abs(s.ty - y) < 1e-6;
        };
        // Each crest drawn by a tile whose edge has one, at its point.
        std::vector<size_t> crests;
        for(size_t i = 0; i < sprites.size(); i++) {
            const auto e = edgeOf.find(sprites[i].texture);
            if(e == edgeOf.end()) continue;
            crests.push_back(i);
            c.drawn++;
            // A crest stands half a tile left of its tile's ground.
            const bool belongs = std::any_of(read.begin(), read.end(), [&](const eTile* tile) {
                double x = 0;
                double y = 0;
                drawPoint(tile, x, y);
                return atPoint(sprites[i], x - 0.5, y + 0.5) && crestRule(tile, e->second) != eCrest::none;
            });
            if(!belongs) {
                fault(c.misplaced, "a crest of edge " + std::to_string(e->second) + " drawn at " +
                                       std::to_string(sprites[i].tx) + ", " + std::to_string(sprites[i].ty) +
                                       " where no tile's edge meets lower ground");
            }
        }

        // The part of the window where crest colours may show: the bands of
        // the crests that belong, on their tiles' tops.
        const auto underWidget = widgetCover();
        const double deep = mView->tileH() / 6.0 + 1;
        std::vector<char> allowed(static_cast<size_t>(area.w) * static_cast<size_t>(area.h), 0);
        const std::vector<int> owner = drawn.topmost(area, 128);
        const auto inArea = [&](int x, int y) {
            return x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h && x < mView->areaWidth() &&
                   y >= mView->topBarHeight() && p.contains(x, y) && !underWidget(x, y);
        };
        const auto index = [&](int x, int y) { return static_cast<size_t>(y - area.y) * area.w + (x - area.x); };
        for(const eTile* const tile : read) {
            const ePolygon top = diamondAt(tile, level(tile));
            double x = 0;
            double y = 0;
            drawPoint(tile, x, y);
            for(int e = 0; e < 4; e++) {
                const eCrest rule = crestRule(tile, e);
                if(rule == eCrest::none) continue;
                // The band on the edge's line: near a corner the tile's other
                // edge cuts it.
                const ePolygon band = crestBand(tile, e, -0.5, 1.5, -2, deep + 1);
                const SDL_Rect box = polygonBox(band, area);
                for(int py = box.y; py < box.y + box.h; py++) {
                    for(int px = box.x; px < box.x + box.w; px++) {
                        if(nearPolygon(band, px, py, 0) && nearPolygon(top, px, py, kMargin + 0.5)) {
                            allowed[index(px, py)] = 1;
                        }
                    }
                }
                if(rule != eCrest::shown) continue;
                // Only a tile drawn whole in the window is held to its crests.
                const SDL_Rect whole = polygonBox(top, {-kWidth, -kHeight, 3 * kWidth, 3 * kHeight});
                if(whole.x < 0 || whole.y < mView->topBarHeight() || whole.x + whole.w > mView->areaWidth() ||
                   whole.y + whole.h > kHeight) {
                    continue;
                }
                // Its crest, drawn whole or, on a piece, in the piece's strips.
                std::vector<size_t> own;
                for(const size_t i : crests) {
                    if(edgeOf[sprites[i].texture] == e && atPoint(sprites[i], x - 0.5, y + 0.5)) own.push_back(i);
                }
                if(own.empty()) {
                    fault(c.missing, "no crest on " + where(tile, e));
                    continue;
                }
                // On the screen: in each column of the edge's middle half the
                // crest's pixels show a crest colour where nothing drawn after
                // them covers them all (a column partly off the area or under a
                // widget is not read).
                const ePolygon middle = crestBand(tile, e, 0.25, 0.75, 0, deep);
                const SDL_Rect mbox = polygonBox(middle, {-kWidth, -kHeight, 3 * kWidth, 3 * kHeight});
                for(int px = mbox.x; px < mbox.x + mbox.w; px++) {
                    int candidates = 0;
                    int pixels = 0;
                    int open = 0;
                    bool shows = false;
                    bool whole = true;
                    for(int py = mbox.y; py < mbox.y + mbox.h && whole; py++) {
                        if(!nearPolygon(middle, px, py, 0) || !nearPolygon(top, px, py, 0)) continue;
                        candidates++;
                        whole = inArea(px, py);
                    }
                    for(int py = mbox.y; py < mbox.y + mbox.h && whole; py++) {
                        if(!nearPolygon(middle, px, py, 0) || !nearPolygon(top, px, py, 0)) continue;
                        const bool crested = std::any_of(own.begin(), own.end(), [&](size_t i) {
                            return drawn.alphaAt(sprites[i], px, py) >= 128;
                        });
                        if(!crested) continue;
                        pixels++;
                        const int o = owner[index(px, py)];
                        if(o < 0 || !edgeOf.count(sprites[static_cast<size_t>(o)].texture)) continue;
                        open++;
                        shows = shows || colours.count(p.at(px, py) & 0xffffffu) > 0;
                    }
                    if(!whole || candidates == 0) continue;
                    c.columns++;
                    if(pixels == 0 || (open > 0 && !shows)) {
                        c.faults.push_back({px, mbox.y + mbox.h / 2});
                        fault(c.hidden, (pixels == 0 ? "no crest drawn on " : "no crest shown on ") + where(tile, e) +
                                            " in column " + std::to_string(px));
                    }
                }
            }
        }
        for(int y = area.y; y < area.y + area.h; y++) {
            for(int x = area.x; x < area.x + area.w; x++) {
                if(!inArea(x, y) || allowed[index(x, y)] || !colours.count(p.at(x, y) & 0xffffffu)) continue;
                c.faults.push_back({x, y});
                fault(c.stray, "a crest colour at " + std::to_string(x) + "," + std::to_string(y) +
                                   " off every crest's band");
            }
        }
        return c;
    }
    // The picture with a crest check's faults marked in red, saved as a PNG
    // in the build folder.
    static void saveCrestFaults(const std::string& name, const ePicture& p, const eCrestCheck& c) {
        eCliffCheck marked;
        marked.outsidePixels = c.faults;
        saveFaults(name, p, marked);
    }
    static void expectCrests(const eCrestCheck& c, const std::string& where) {
        EXPECT_GT(c.drawn, 0) << where;
        EXPECT_GT(c.columns, 0) << where;
        EXPECT_EQ(c.misplaced, 0) << where << ": " << c.first;
        EXPECT_EQ(c.missing, 0) << where << ": " << c.first;
        EXPECT_EQ(c.hidden, 0) << where << ": " << c.first;
        EXPECT_EQ(c.stray, 0) << where << ": " << c.first;
    }
};

// The faces a shape's steps show: the one-level cliffs, the two-level
// ones (steps of two levels or more), the half-level slopes.
enum class eFaces { oneLevel, twoLevels, slopes };

struct eElevationShape {
    const char* name;
    // The brush strokes, in order: the button of the elevation page, then
    // the drag's two tiles from the board's middle.
    struct eStroke {
        int textGroup;
        int textIndex;
        int x0, y0, x1, y1;
    };
    std::vector<eStroke> strokes;
    // The tiles the strokes cover, from the board's middle.
    int x0, y0, x1, y1;
    eFaces faces;
};

// Raise one level (48, 12), lower one level (48, 13), raise two levels
// (48, 14), lower two levels (48, 15), the slope brush (48, 18).
const std::vector<eElevationShape> kElevationShapes = {
    {"raised_block", {{48, 12, -9, -9, -7, -7}}, -9, -9, -7, -7, eFaces::oneLevel},
    {"raised_tile", {{48, 12, 0, -8, 0, -8}}, 0, -8, 0, -8, eFaces::oneLevel},
    // A strip one tile wide, as one drag of the raise brush leaves it.
    {"raised_strip", {{48, 12, -4, 16, 2, 16}}, -4, 16, 2, 16, eFaces::oneLevel},
    {"two_level_cliff", {{48, 14, 7, -9, 9, -7}}, 7, -9, 9, -7, eFaces::twoLevels},
    // A block of one level with one of two in its middle.
    {"two_level_step", {{48, 12, -9, 5, -7, 7}, {48, 12, -10, 8, -6, 4}}, -10, 4, -6, 8, eFaces::oneLevel},
    // A block of one level with one of two at a corner: a face of two
    // levels beside faces of one.
    {"step_at_a_corner", {{48, 12, 13, 0, 15, 2}, {48, 12, 11, 2, 15, -2}}, 11, -2, 15, 2, eFaces::oneLevel},
    // A plateau, its long side along each axis in turn as the view turns,
    // and one shaped as an L, its inner corner a step back.
    {"plateau", {{48, 12, 2, -16, 7, -13}}, 2, -16, 7, -13, eFaces::oneLevel},
    {"l_shaped_plateau", {{48, 12, -20, 0, -16, 1}, {48, 12, -20, 2, -19, 5}}, -20, 0, -16, 5, eFaces::oneLevel},
    {"lowered_area", {{48, 13, 6, 6, 8, 8}}, 6, 6, 8, 8, eFaces::oneLevel},
    {"sunk_two_levels", {{48, 15, 0, 7, 1, 8}}, 0, 7, 1, 8, eFaces::twoLevels},
};

// Steps of more than two levels and half steps below the ground.
const std::vector<eElevationShape> kTallShapes = {
    {"three_levels", {{48, 14, -2, -2, 0, 0}, {48, 12, -2, -2, 0, 0}}, -2, -2, 0, 0, eFaces::twoLevels},
    // Five levels beside a terrace of two: steps of five, three and two.
    {"five_levels_by_a_terrace",
     {{48, 14, 3, 1, 4, 3}, {48, 14, 3, 1, 4, 3}, {48, 12, 3, 1, 4, 3}, {48, 14, 5, 1, 5, 3}},
     3, 1, 5, 3, eFaces::twoLevels},
    // A pit one level deep, its rim sloped with the slope brush: half
    // steps below the ground.
    {"slopes_below_ground", {{48, 13, 8, -15, 11, -12}, {48, 18, 8, -15, 11, -12}}, 8, -15, 11, -12,
     eFaces::slopes},
};

// Ground the brushes reach by strokes on ground already lowered, which a
// pointer cannot pick where the ground in front is drawn: the tiles are
// set as the brushes leave them, the middle one apart.
struct eSetShape {
    const char* name;
    int x0, y0, x1, y1;
    int altitude;
    int middleAltitude;
};
// A pit three levels deep, and the highest ground the board holds in the
// middle of the lowest: a tile raised as far as the raise brushes go in a
// pit sunk as far as the lower brushes go, steps of 127 levels and of 64.
const std::vector<eSetShape> kSetShapes = {
    {"sunk_three_levels", -4, 11, -2, 13, -6, -6},
    {"pillar_in_a_pit", -13, -4, -11, -2, -128, 126},
};

// The level change of a raise or lower button, 0 for the slope brush.
int strokeLevels(const eElevationShape::eStroke& s) {
    switch(s.textIndex) {
    case 12: return 1;
    case 13: return -1;
    case 14: return 2;
    case 15: return -2;
    default: return 0;
    }
}

// The shapes made on the editor's board, each painted alone in every
// direction and at every zoom.
class GameViewElevationShapesOnDisplay : public GameViewElevationOnDisplay {
protected:
    // One shape shown alone in one direction at one zoom: its name, its
    // tiles, the faces its steps show, and where for messages.
    struct eShapeView {
        size_t index;
        std::string name;
        const std::vector<eTile*>& tiles;
        eFaces faces;
        int zoom;
        int rotation;
        std::string where;
    };
    // Makes the shapes with the editor's brushes and sets the set shapes,
    // then shows each shape alone, the view on its middle tile, at every
    // zoom in every direction (turned with the menu's button), and runs
    // check on each view.
    template <typename F>
    void inEveryView(const std::vector<eElevationShape>& shapes, const std::vector<eSetShape>& setShapes, F&& check) {
        ASSERT_NO_FATAL_FAILURE(openEditor());
        for(const eElevationShape& shape : shapes) {
            // The shape in the middle of the view, away from its edges.
            mView->viewTile(at((shape.x0 + shape.x1) / 2, (shape.y0 + shape.y1) / 2));
            mLoop->runFrame();
            for(const auto& s : shape.strokes) {
                ASSERT_NO_FATAL_FAILURE(choose(gameText(s.textGroup, s.textIndex)));
                drag(at(s.x0, s.y0), at(s.x1, s.y1));
            }
        }
        // The shapes set as the brushes leave them.
        std::vector<std::vector<eTile*>> setTiles;
        for(const eSetShape& shape : setShapes) {
            std::vector<eTile*>& tiles = setTiles.emplace_back();
            for(int x = shape.x0; x <= shape.x1; x++) {
                for(int y = shape.y0; y <= shape.y1; y++) tiles.push_back(at(x, y));
            }
            const eTile* const middle = at((shape.x0 + shape.x1) / 2, (shape.y0 + shape.y1) / 2);
            for(eTile* const t : tiles) t->setAltitude(t == middle ? shape.middleAltitude : shape.altitude);
            for(eTile* const t : tiles) t->updateSlopeFlagsAround();
        }
        mBoard->markTerrainChanged();
        mView->updateAltitudeRange();
        if(!setShapes.empty()) {
            EXPECT_EQ(mView->maxAltitude(), 63);
            EXPECT_EQ(mView->minAltitude(), -64);
        }

        // Each shape's tiles as the brushes left them.
        std::vector<std::vector<eTile*>> shapeTiles;
        for(const eElevationShape& shape : shapes) {
            std::vector<eTile*>& tiles = shapeTiles.emplace_back();
            for(int x = shape.x0; x <= shape.x1; x++) {
                for(int y = shape.y0; y <= shape.y1; y++) tiles.push_back(at(x, y));
            }
            EXPECT_EQ(level(at(shape.x0 - 1, shape.y0)), 0) << shape.name;
            EXPECT_EQ(level(at(shape.x1 + 1, shape.y1)), 0) << shape.name;
            if(shape.faces == eFaces::slopes) {
                // Half steps below the ground, between the pit and its rim.
                EXPECT_TRUE(std::any_of(tiles.begin(), tiles.end(),
                                        [](const eTile* t) { return t->altitude() < 0 && t->altitude() % 2 != 0; }))
                    << shape.name;
                continue;
            }
            for(int x = shape.x0; x <= shape.x1; x++) {
                for(int y = shape.y0; y <= shape.y1; y++) {
                    int expected = 0;
                    for(const auto& s : shape.strokes) {
                        const bool in = x >= std::min(s.x0, s.x1) && x <= std::max(s.x0, s.x1) &&
                                        y >= std::min(s.y0, s.y1) && y <= std::max(s.y0, s.y1);
                        if(in) expected += strokeLevels(s);
                    }
                    EXPECT_EQ(level(at(x, y)), expected) << shape.name << " " << x << "," << y;
                }
            }
        }

        // Every shape's tiles and altitudes as made. Each is photographed
        // alone on level ground: a tall one in front would hide the faces and
        // the ground of one behind it.
        const size_t brushed = shapes.size();
        std::vector<const std::vector<eTile*>*> allTiles;
        for(const auto& tiles : shapeTiles) allTiles.push_back(&tiles);
        for(const auto& tiles : setTiles) allTiles.push_back(&tiles);
        std::vector<std::vector<int>> altitudes;
        for(const auto* const tiles : allTiles) {
            std::vector<int>& a = altitudes.emplace_back();
            for(const eTile* const t : *tiles) a.push_back(t->altitude());
        }
        const auto showAlone = [&](size_t shown) {
            for(size_t j = 0; j < allTiles.size(); j++) {
                const std::vector<eTile*>& tiles = *allTiles[j];
                for(size_t k = 0; k < tiles.size(); k++) tiles[k]->setAltitude(j == shown ? altitudes[j][k] : 0);
            }
            for(const auto* const tiles : allTiles) {
                for(eTile* const t : *tiles) t->updateSlopeFlagsAround();
            }
            mBoard->markTerrainChanged();
            mView->updateAltitudeRange();
        };

        for(int zoom = 0; zoom < 4; zoom++) {
            ASSERT_NO_FATAL_FAILURE(zoomTo(zoom));
            ASSERT_EQ(mView->zoom(), zoom);
            for(int rotation = 0; rotation < 4; rotation++) {
                ASSERT_EQ(mBoard->rotation(), rotation);
                for(size_t i = 0; i < brushed + setShapes.size(); i++) {
                    const bool set = i >= brushed;
                    const std::string name = set ? setShapes[i - brushed].name : shapes[i].name;
                    const std::vector<eTile*>& tiles = set ? setTiles[i - brushed] : shapeTiles[i];
                    const eFaces faces = set ? eFaces::twoLevels : shapes[i].faces;
                    showAlone(i);
                    mView->viewTile(tiles[tiles.size() / 2]);
                    check(eShapeView{i, name, tiles, faces, zoom, rotation,
                                     name + " zoom " + std::to_string(zoom) + " rotation " + std::to_string(rotation)});
                }
                turn();
            }
        }
    }

    void paintsWhole(const std::vector<eElevationShape>& shapes, const std::vector<eSetShape>& setShapes) {
        inEveryView(shapes, setShapes, [&](const eShapeView& v) {
            const std::string& name = v.name;
            const std::vector<eTile*>& tiles = v.tiles;
            const int zoom = v.zoom;
            const int rotation = v.rotation;
            const std::string& where = v.where;
            // A picture of the whole window for the first shape
            // at each zoom, and for every shape turned once at the
            // zoom the game starts at; the others paint only what
            // is checked.
            const bool pictured = (v.index == 0 && rotation == 0) || (zoom == 1 && rotation == 1);
            // The shape and the ground around it; the pointer off the board
            // (a tile under it is drawn tinted).
            std::vector<eTile*> around = tiles;
            for(const eTile* const t : tiles) {
                for(eTile* const n : t->neighboursInView(mBoard->rotation())) {
                    if(n && std::find(around.begin(), around.end(), n) == around.end()) around.push_back(n);
                }
            }
            mInput->moveTo(mView->areaWidth() + 40, kHeight - 20);
            const SDL_Rect checked = checkedArea(tiles);
            const SDL_Rect crested = checkedArea(around);
            SDL_Rect painted{0, 0, 0, 0};
            SDL_UnionRect(&checked, &crested, &painted);
            eTilePaintLog log;
            mView->setPaintLog(&log);
            const auto px = pictured ? paintRead("gameview_elevation_" + name + "_z" + std::to_string(zoom) +
                                                 (rotation == 0 ? "" : "_r" + std::to_string(rotation)))
                                     : paintRead(painted);
            mView->setPaintLog(nullptr);

            const eSwept s = sweep(px, tiles);
            // The picture of a fault, to look at.
            if(!s.clear.empty()) {
                shot("gameview_elevation_fault_" + name + "_z" + std::to_string(zoom) + "_r" +
                     std::to_string(rotation));
            }
            EXPECT_GT(s.inside, static_cast<int>(tiles.size()) * mView->tileW() * mView->tileH() / 4) << where;
            EXPECT_TRUE(s.clear.empty()) << where << ": " << s.clear.size() << " clear pixels, the first at "
                                         << (s.clear.empty() ? 0 : s.clear[0].x) << ","
                                         << (s.clear.empty() ? 0 : s.clear[0].y);

            // The cliffs or slopes of the shape's steps.
            std::set<int> found;
            if(v.faces == eFaces::twoLevels) {
                found = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 1, 20);
                const auto variants =
                    marksOver(px, tiles, "teskElevationTiles2", teskElevationTiles2Frames, 1, 14);
                found.insert(variants.begin(), variants.end());
            } else if(v.faces == eFaces::slopes) {
                found = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 69, 124);
            } else {
                found = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 21, 44);
            }
            EXPECT_FALSE(found.empty()) << where;

            // Nothing of a cliff drawn outside its tiles and the
            // walls it shows, and every wall drawn by cliffs.
            const eCliffCheck cliffs = checkCliffs(px, log, checked, true);
            if(cliffs.outside > 0 || cliffs.wallsLeft > 0) {
                saveFaults("gameview_cliff_fault_" + name + "_z" + std::to_string(zoom) + "_r" +
                               std::to_string(rotation),
                           px, cliffs);
            }
            EXPECT_GT(cliffs.sprites, 0) << where;
            EXPECT_EQ(cliffs.modelOff, 0) << where << ": " << cliffs.firstModelOff;
            EXPECT_EQ(cliffs.outside, 0) << where << ": " << cliffs.first;
            EXPECT_GT(cliffs.wallPixels, 0) << where;
            EXPECT_EQ(cliffs.wallsLeft, 0) << where << ": " << cliffs.firstWall;
            // Plain ground on the top of a raised shape, drawn at its
            // height: the marks in the box of its middle tile there.
            const eTile* const middle = tiles[tiles.size() / 2];
            const int lift = level(middle) * mView->tileH();
            if(level(middle) > 0 && lift < kHeight / 3) {
                const SDL_Point c = centre(middle);
                const auto ground = px.marks(c.x, c.y - lift, mView->tileW() / 2, mView->tileH() / 2,
                                             "teskLand1", teskLand1Frames, mView->tileH(), 2, 163);
                EXPECT_FALSE(ground.empty()) << where;
            }

            // The top's crests where it meets lower ground, and none else.
            const eCrestCheck crests = checkCrests(px, log, crested, tiles);
            if(crests.missing + crests.misplaced + crests.hidden + crests.stray > 0) {
                saveCrestFaults("gameview_crest_fault_" + name + "_z" + std::to_string(zoom) + "_r" +
                                    std::to_string(rotation),
                                px, crests);
            }
            expectCrests(crests, where);
        });
    }
};

TEST_F(GameViewElevationShapesOnDisplay, RaisedAndLoweredGroundIsPaintedWholeWithItsCrestsInEveryDirectionAndZoom) {
    paintsWhole(kElevationShapes, {});
}

TEST_F(GameViewElevationShapesOnDisplay, TallStepsAndHalfStepsBelowTheGroundArePaintedWithoutGapsWithTheirCrests) {
    paintsWhole(kTallShapes, kSetShapes);
}

TEST_F(GameViewElevationOnDisplay, TheSampleCampaignsHillsArePaintedWholeWithTheirCrestsInEveryDirectionAndZoom) {
    // The parent city's land of the sample campaign, its rocky hills of one
    // and two levels with rocks and ores on them.
    auto campaign = std::make_shared<eCampaign>();
    buildSampleCampaign(*campaign);
    mBoard = campaign->parentBoard;
    ASSERT_TRUE(mBoard);
    showView();
    // Every tile raised, lowered or at the foot of higher ground; the view
    // on the highest.
    std::vector<eTile*> tiles;
    eTile* summit = nullptr;
    for(int c = 0; c < mBoard->width(); c++) {
        for(int r = 0; r < mBoard->height(); r++) {
            eTile* const t = mBoard->tileAtCell(c, r);
            if(level(t) == 0 && !t->elevationEdge()) continue;
            tiles.push_back(t);
            if(!summit || level(t) > level(summit)) summit = t;
        }
    }
    ASSERT_NE(summit, nullptr);
    EXPECT_EQ(level(summit), 2);
    // The pointer off the board: a tile under it is drawn tinted.
    mInput->moveTo(mView->areaWidth() + 40, kHeight - 20);
    for(int zoom = 0; zoom < 4; zoom++) {
        ASSERT_NO_FATAL_FAILURE(zoomTo(zoom));
        ASSERT_EQ(mView->zoom(), zoom);
        for(int rotation = 0; rotation < 4; rotation++) {
            ASSERT_EQ(mBoard->rotation(), rotation);
            const std::string where = "zoom " + std::to_string(zoom) + " rotation " + std::to_string(rotation);
            mView->viewTile(summit);
            eTilePaintLog log;
            mView->setPaintLog(&log);
            const auto px = paintRead(rotation <= 1 ? "gameview_sample_hills_z" + std::to_string(zoom) +
                                                          (rotation == 0 ? "" : "_r1")
                                                    : "");
            mView->setPaintLog(nullptr);
            const eSwept s = sweep(px, tiles);
            if(!s.clear.empty()) {
                shot("gameview_sample_hills_fault_z" + std::to_string(zoom) + "_r" + std::to_string(rotation));
            }
            // Rocks and ores on the hills stand in front of walls: only
            // where the cliffs draw is checked.
            const SDL_Rect board{0, mView->topBarHeight(), mView->areaWidth(), kHeight - mView->topBarHeight()};
            const eCliffCheck cliffs = checkCliffs(px, log, board, false);
            if(cliffs.outside > 0) {
                saveFaults("gameview_sample_hills_cliff_fault_z" + std::to_string(zoom) + "_r" + std::to_string(rotation),
                           px, cliffs);
            }
            EXPECT_GT(cliffs.sprites, 100) << where;
            EXPECT_EQ(cliffs.modelOff, 0) << where << ": " << cliffs.firstModelOff;
            EXPECT_EQ(cliffs.outside, 0) << where << ": " << cliffs.first;
            EXPECT_GT(s.inside, 10000) << where;
            EXPECT_TRUE(s.clear.empty()) << where << ": " << s.clear.size() << " clear pixels, the first at "
                                         << (s.clear.empty() ? 0 : s.clear[0].x) << ","
                                         << (s.clear.empty() ? 0 : s.clear[0].y);
            // The hills' tops show crests where they meet lower ground, and
            // nothing else does.
            const eCrestCheck crests = checkCrests(px, log, board, tiles);
            if(crests.missing + crests.misplaced + crests.hidden + crests.stray > 0) {
                saveCrestFaults("gameview_sample_hills_crest_fault_z" + std::to_string(zoom) + "_r" +
                                    std::to_string(rotation),
                                px, crests);
            }
            expectCrests(crests, where);
            turn();
        }
    }
}

} // namespace
