#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "ui/game/gameviewdisplay.h"
#include "ui/editor/terraineditordisplay.h"

namespace {

// Raised and lowered ground as the scenario editor's elevation brushes make
// it, painted by the game view in every direction and at every zoom: no
// pixel inside a shape's outline (its tiles swept from the ground to the
// level they are drawn at) stays the clear colour, and the ground and cliff
// sprites show there by their marks.
class GameViewElevationOnDisplay : public eTerrainEditorOnDisplayTest {
protected:
    static constexpr uint32_t kClear = 0xffff00ffu;

    void SetUp() override {
        eGameViewOnDisplayTest::SetUp();
        if(IsSkipped()) return;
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
    // are one); the brush follows the pointer one move late.
    void drag(const eTile* a, const eTile* b) {
        const SDL_Point pa = centre(a);
        mInput->moveTo(pa.x, pa.y);
        mInput->moveTo(pa.x, pa.y);
        mInput->button(pa.x, pa.y, true);
        const SDL_Point pb = centre(b);
        mInput->moveTo(pb.x, pb.y);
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
    // The level a tile is drawn at.
    static int level(const eTile* t) { return t->altitude() / 2; }

    // The window painted afresh over magenta and read back, saved under
    // the name when it has one.
    std::vector<uint32_t> paintRead(const std::string& name) {
        if(!name.empty()) return shot(name);
        SDL_Renderer* const r = mDisplay.renderer();
        SDL_SetRenderDrawColor(r, 255, 0, 255, 255);
        SDL_RenderClear(r);
        ePainter painter(r);
        mDisplay.window().currentWidget()->paintTree(painter);
        std::vector<uint32_t> px(static_cast<size_t>(kWidth) * kHeight);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4);
        mDisplay.window().runDeferredCalls();
        return px;
    }

    // The window pixels inside the outline of the tiles: each tile's
    // diamond swept from the ground to the height it is drawn at, two
    // pixels in from every side; their count, and those left clear.
    struct eSwept {
        int inside = 0;
        std::vector<SDL_Point> clear;
    };
    eSwept sweep(const std::vector<uint32_t>& px, const std::vector<eTile*>& tiles) const {
        constexpr int m = 2;
        const int w = mView->tileW();
        const int h = mView->tileH();
        std::set<std::pair<int, int>> seen;
        eSwept s;
        for(const eTile* const t : tiles) {
            int vx = 0;
            int vy = 0;
            viewCoordinates(t, vx, vy);
            const SDL_Point top = viewPixel(vx, vy);
            const int lift = level(t) * h;
            const int up = std::max(0, lift);
            const int down = std::max(0, -lift);
            for(int x = top.x - w / 2 + m; x <= top.x + w / 2 - m; x++) {
                // The diamond's upper and lower edges at this column.
                const int off = std::abs(x - top.x) * h / w;
                const int y0 = top.y + off - up + m;
                const int y1 = top.y + h - off + down - m;
                for(int y = y0; y <= y1; y++) {
                    if(!seen.insert({x, y}).second) continue;
                    if(x < 0 || x >= mView->areaWidth() || y < mView->topBarHeight() || y >= kHeight) continue;
                    s.inside++;
                    if(pixel(px, {x, y}) == kClear) s.clear.push_back({x, y});
                }
            }
        }
        return s;
    }

    // The marks of a sheet's images from..to within the box of the tiles,
    // raised or lowered as they are drawn, and a tile around it.
    std::set<int> marksOver(const std::vector<uint32_t>& px, const std::vector<eTile*>& tiles, const char* sheet,
                            const eFrameTables& tables, int from, int to) const {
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
        const int hw = (x1 - x0) / 2 + mView->tileW();
        const int hh = (y1 - y0) / 2 + 2 * mView->tileH();
        return marksInBox(px.data(), kWidth, kHeight, (x0 + x1) / 2, (y0 + y1) / 2, hw, hh, sheet, tables,
                          mView->tileH(), 1, from, to);
    }

    // Turns the view once with the terrain menu's rotate button.
    void turn() {
        eRotateButton* const rotate = mMenu->rotateButton();
        const SDL_Point p = positionIn(rotate, nullptr);
        mInput->click(p.x + rotate->width() - 3, p.y + rotate->height() / 2);
    }
    // Zooms to the size index with the mouse wheel over the board.
    void zoomTo(int zoom) {
        const SDL_Point p{mView->areaWidth() / 2, kHeight / 2};
        while(mView->zoom() != zoom) {
            const int was = mView->zoom();
            mInput->wheel(p.x, p.y, 5 * (zoom > was ? 1 : -1));
            ASSERT_NE(mView->zoom(), was);
        }
    }

};

struct eElevationShape {
    const char* name;
    // The brush strokes, in order: the button of the elevation page, then
    // the drag's two tiles from the board's middle. A drag starts and ends
    // on tiles still on the ground (the pointer picks the tile drawn there,
    // and a raised tile is drawn higher up).
    struct eStroke {
        int textGroup;
        int textIndex;
        int x0, y0, x1, y1;
    };
    std::vector<eStroke> strokes;
    // The tiles the strokes cover, from the board's middle.
    int x0, y0, x1, y1;
    // The level every tile of the shape ends at; with two strokes, the
    // tiles of the first end a level higher.
    int level;
    // The cliffs around it are the two-level ones.
    bool twoLevels;
};

// Raise one level (48, 12), lower one level (48, 13), raise two levels
// (48, 14), lower two levels (48, 15).
const std::vector<eElevationShape> kElevationShapes = {
    {"raised_block", {{48, 12, -9, -9, -7, -7}}, -9, -9, -7, -7, 1, false},
    {"raised_tile", {{48, 12, 0, -8, 0, -8}}, 0, -8, 0, -8, 1, false},
    {"two_level_cliff", {{48, 14, 7, -9, 9, -7}}, 7, -9, 9, -7, 2, true},
    // A block of one level with one of two in its middle.
    {"two_level_step", {{48, 12, -9, 5, -7, 7}, {48, 12, -10, 8, -6, 4}}, -10, 4, -6, 8, 1, false},
    // A block of one level with one of two at a corner: a face of two
    // levels beside faces of one.
    {"step_at_a_corner", {{48, 12, 13, 0, 15, 2}, {48, 12, 11, 2, 15, -2}}, 11, -2, 15, 2, 1, false},
    {"lowered_area", {{48, 13, 6, 6, 8, 8}}, 6, 6, 8, 8, -1, false},
    {"sunk_two_levels", {{48, 15, 0, 7, 1, 8}}, 0, 7, 1, 8, -2, true},
};

TEST_F(GameViewElevationOnDisplay, RaisedAndLoweredGroundIsPaintedWithoutGapsInEveryDirectionAndZoom) {
    openEditor();
    for(const eElevationShape& shape : kElevationShapes) {
        // The shape in the middle of the view, away from its edges.
        mView->viewTile(at((shape.x0 + shape.x1) / 2, (shape.y0 + shape.y1) / 2));
        mLoop->runFrame();
        for(const auto& s : shape.strokes) {
            choose(gameText(s.textGroup, s.textIndex));
            drag(at(s.x0, s.y0), at(s.x1, s.y1));
        }
    }
    // Each shape's tiles as the brushes left them.
    std::vector<std::vector<eTile*>> shapeTiles;
    for(const eElevationShape& shape : kElevationShapes) {
        std::vector<eTile*>& tiles = shapeTiles.emplace_back();
        for(int x = shape.x0; x <= shape.x1; x++) {
            for(int y = shape.y0; y <= shape.y1; y++) tiles.push_back(at(x, y));
        }
        const auto& first = shape.strokes.front();
        for(int x = shape.x0; x <= shape.x1; x++) {
            for(int y = shape.y0; y <= shape.y1; y++) {
                const bool inner = shape.strokes.size() > 1 && x >= std::min(first.x0, first.x1) &&
                                   x <= std::max(first.x0, first.x1) && y >= std::min(first.y0, first.y1) &&
                                   y <= std::max(first.y0, first.y1);
                EXPECT_EQ(level(at(x, y)), shape.level + (inner ? 1 : 0)) << shape.name << " " << x << "," << y;
            }
        }
        EXPECT_EQ(level(at(shape.x0 - 1, shape.y0)), 0) << shape.name;
        EXPECT_EQ(level(at(shape.x1 + 1, shape.y1)), 0) << shape.name;
    }

    for(int zoom = 0; zoom < 4; zoom++) {
        zoomTo(zoom);
        ASSERT_EQ(mView->zoom(), zoom);
        for(int rotation = 0; rotation < 4; rotation++) {
            ASSERT_EQ(mBoard->rotation(), rotation);
            for(size_t i = 0; i < kElevationShapes.size(); i++) {
                const eElevationShape& shape = kElevationShapes[i];
                const std::vector<eTile*>& tiles = shapeTiles[i];
                const std::string where = std::string(shape.name) + " zoom " + std::to_string(zoom) +
                                          " rotation " + std::to_string(rotation);
                mView->viewTile(at((shape.x0 + shape.x1) / 2, (shape.y0 + shape.y1) / 2));
                const std::string name = i == 0 ? "gameview_elevation_z" + std::to_string(zoom) + "_r" +
                                                      std::to_string(rotation)
                                                : std::string();
                const auto px = paintRead(name);

                const eSwept s = sweep(px, tiles);
                // The picture of a fault, to look at.
                if(!s.clear.empty()) shot("gameview_elevation_fault_" + std::string(shape.name) + "_z" +
                                          std::to_string(zoom) + "_r" + std::to_string(rotation));
                EXPECT_GT(s.inside, static_cast<int>(tiles.size()) * mView->tileW() * mView->tileH() / 4) << where;
                EXPECT_TRUE(s.clear.empty()) << where << ": " << s.clear.size() << " clear pixels, the first at "
                                             << (s.clear.empty() ? 0 : s.clear[0].x) << ","
                                             << (s.clear.empty() ? 0 : s.clear[0].y);

                // The cliffs of the shape's level steps.
                std::set<int> cliffs;
                if(shape.twoLevels) {
                    cliffs = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 1, 20);
                    const auto variants =
                        marksOver(px, tiles, "teskElevationTiles2", teskElevationTiles2Frames, 1, 14);
                    cliffs.insert(variants.begin(), variants.end());
                } else {
                    cliffs = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 21, 44);
                }
                EXPECT_FALSE(cliffs.empty()) << where;
                // Plain ground on the top of a raised shape, drawn at its
                // height: the marks in the box of its middle tile there.
                const eTile* const middle = tiles[tiles.size() / 2];
                if(level(middle) > 0) {
                    const SDL_Point c = centre(middle);
                    const auto ground = marksInBox(px.data(), kWidth, kHeight, c.x, c.y - level(middle) * mView->tileH(),
                                                   mView->tileW() / 2, mView->tileH() / 2, "teskLand1", teskLand1Frames,
                                                   mView->tileH(), 1, 2, 163);
                    EXPECT_FALSE(ground.empty()) << where;
                }
            }
            turn();
        }
    }
}

} // namespace
