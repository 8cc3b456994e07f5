#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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
    // are one), the pointer on each where it is drawn; the brush follows
    // the pointer one move late.
    void drag(const eTile* a, const eTile* b) {
        const SDL_Point pa = drawnCentre(a);
        mInput->moveTo(pa.x, pa.y);
        mInput->moveTo(pa.x, pa.y);
        mInput->button(pa.x, pa.y, true);
        const SDL_Point pb = drawnCentre(b);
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
    {"two_level_cliff", {{48, 14, 7, -9, 9, -7}}, 7, -9, 9, -7, eFaces::twoLevels},
    // A block of one level with one of two in its middle.
    {"two_level_step", {{48, 12, -9, 5, -7, 7}, {48, 12, -10, 8, -6, 4}}, -10, 4, -6, 8, eFaces::oneLevel},
    // A block of one level with one of two at a corner: a face of two
    // levels beside faces of one.
    {"step_at_a_corner", {{48, 12, 13, 0, 15, 2}, {48, 12, 11, 2, 15, -2}}, 11, -2, 15, 2, eFaces::oneLevel},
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
    void paintsWhole(const std::vector<eElevationShape>& shapes, const std::vector<eSetShape>& setShapes) {
        openEditor();
        for(const eElevationShape& shape : shapes) {
            // The shape in the middle of the view, away from its edges.
            mView->viewTile(at((shape.x0 + shape.x1) / 2, (shape.y0 + shape.y1) / 2));
            mLoop->runFrame();
            for(const auto& s : shape.strokes) {
                choose(gameText(s.textGroup, s.textIndex));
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
            zoomTo(zoom);
            ASSERT_EQ(mView->zoom(), zoom);
            for(int rotation = 0; rotation < 4; rotation++) {
                ASSERT_EQ(mBoard->rotation(), rotation);
                for(size_t i = 0; i < brushed + setShapes.size(); i++) {
                    const bool set = i >= brushed;
                    const std::string name = set ? setShapes[i - brushed].name : shapes[i].name;
                    const std::vector<eTile*>& tiles = set ? setTiles[i - brushed] : shapeTiles[i];
                    const eFaces faces = set ? eFaces::twoLevels : shapes[i].faces;
                    const std::string where = name + " zoom " + std::to_string(zoom) + " rotation " +
                                              std::to_string(rotation);
                    showAlone(i);
                    mView->viewTile(tiles[tiles.size() / 2]);
                    // A picture of the whole window for the first shape
                    // at each zoom; the others paint only what is checked.
                    const bool pictured = i == 0 && rotation == 0;
                    const auto px = pictured ? paintRead("gameview_elevation_" + name + "_z" + std::to_string(zoom))
                                             : paintRead(checkedArea(tiles));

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
                    if(faces == eFaces::twoLevels) {
                        found = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 1, 20);
                        const auto variants =
                            marksOver(px, tiles, "teskElevationTiles2", teskElevationTiles2Frames, 1, 14);
                        found.insert(variants.begin(), variants.end());
                    } else if(faces == eFaces::slopes) {
                        found = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 69, 124);
                    } else {
                        found = marksOver(px, tiles, "teskElevationTiles", teskElevationTilesFrames, 21, 44);
                    }
                    EXPECT_FALSE(found.empty()) << where;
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
                }
                turn();
            }
        }
}
};

TEST_F(GameViewElevationShapesOnDisplay, RaisedAndLoweredGroundIsPaintedWithoutGapsInEveryDirectionAndZoom) {
    paintsWhole(kElevationShapes, {});
}

TEST_F(GameViewElevationShapesOnDisplay, TallStepsAndHalfStepsBelowTheGroundArePaintedWithoutGaps) {
    paintsWhole(kTallShapes, kSetShapes);
}

TEST_F(GameViewElevationOnDisplay, TheSampleCampaignsHillsArePaintedWholeInEveryDirectionAndZoom) {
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
    for(int zoom = 0; zoom < 4; zoom++) {
        zoomTo(zoom);
        ASSERT_EQ(mView->zoom(), zoom);
        for(int rotation = 0; rotation < 4; rotation++) {
            ASSERT_EQ(mBoard->rotation(), rotation);
            const std::string where = "zoom " + std::to_string(zoom) + " rotation " + std::to_string(rotation);
            mView->viewTile(summit);
            const auto px = paintRead(rotation == 0 ? "gameview_sample_hills_z" + std::to_string(zoom) : "");
            const eSwept s = sweep(px, tiles);
            if(!s.clear.empty()) {
                shot("gameview_sample_hills_fault_z" + std::to_string(zoom) + "_r" + std::to_string(rotation));
            }
            EXPECT_GT(s.inside, 10000) << where;
            EXPECT_TRUE(s.clear.empty()) << where << ": " << s.clear.size() << " clear pixels, the first at "
                                         << (s.clear.empty() ? 0 : s.clear[0].x) << ","
                                         << (s.clear.empty() ? 0 : s.clear[0].y);
            turn();
        }
    }
}

} // namespace
