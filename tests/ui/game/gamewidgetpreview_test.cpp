// The build tool as the frame draws it: the bridge and hippodrome crossing
// previews inside the tile pass, and the route marks, the red bridge, the
// agora marks and the counters over the finished board, read from the
// frame's paint log.
#include "gamewidgettestutil.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardgeometry.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/eroad.h"
#include "textures/ebuildingtextures.h"
#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "textures/eterraintextures.h"
#include "ui/game/ebuildpreview.h"
#include "ui/game/egamemenu.h"
#include "ui/game/etilepainter.h"

namespace {

using eKind = eTilePaintOp::eKind;

// A 40 x 80 board of the player's city in a paused view, with stand-ins for
// the sprites the build tool draws: the tile mark, the agora strips, the
// bridge, hippodrome and agora stall collections, each entry its own
// texture.
class GameViewBuildTool : public eGameViewTest {
protected:
    GameViewBuildTool() {
        makeBoard(40, 80);
        makeView();
        mView->togglePause();
        // The first frame finds the viewed city.
        mView->viewTile(at(20, 2));
        frame();
        eTerrainTextures& t = eGameTextures::terrainTextures[static_cast<size_t>(mView->zoom())];
        eBuildingTextures& b = eGameTextures::buildingTextures[static_cast<size_t>(mView->zoom())];
        t.tileMarker = std::make_shared<eTexture>();
        fill(t.extraLand1, 18);
        fill(b.bridge, 12);
        fill(b.hippodrome, 14);
        fill(b.agoraRoad, 3);
        fill(b.agoraSpace, 3);
        mTerrain = &t;
        mBuildings = &b;
    }

    static void fill(eTextureCollection& c, int n) {
        for(int i = 0; i < n; i++) c.addTexture() = std::make_shared<eTexture>();
    }
    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }

    // One frame in the mode, the pointer over (hx, hy), the left button
    // pressed at (px, py) when pressed is set; its paint log.
    eTilePaintLog paint(int mode, int hx, int hy, bool pressed = false, int px = 0, int py = 0) {
        mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(mode), 0);
        mView->setHoverTile(hx, hy);
        mView->setPressTile(pressed ? px : hx, pressed ? py : hy);
        mView->setLeftDrag(pressed, false, 0, 0);
        eTilePaintLog log;
        mView->setPaintLog(&log);
        frame();
        mView->setPaintLog(nullptr);
        mView->setLeftDrag(false, false, 0, 0);
        return log;
    }

    // The draws of one texture, each with the tint it was drawn in ((255,
    // 255, 255) untinted), in log order.
    struct eDraw {
        eTilePaintOp op;
        SDL_Color tint;
    };
    static std::vector<eDraw> drawsOf(const eTilePaintLog& log, const eTexture* texture) {
        std::vector<eDraw> out;
        SDL_Color tint{255, 255, 255, 255};
        for(const eTilePaintOp& op : log) {
            if(op.texture != texture) continue;
            if(op.kind == eKind::tint) tint = op.colour;
            else if(op.kind == eKind::clearTint) tint = {255, 255, 255, 255};
            else if(op.kind == eKind::draw || op.kind == eKind::drawCorner) out.push_back({op, tint});
        }
        return out;
    }
    // Every tint set in the log was cleared again.
    static bool tintsCleared(const eTilePaintLog& log) {
        std::map<const eTexture*, int> open;
        for(const eTilePaintOp& op : log) {
            if(op.kind == eKind::tint) open[op.texture]++;
            if(op.kind == eKind::clearTint) open[op.texture] = 0;
        }
        for(const auto& [t, n] : open) {
            if(n) return false;
        }
        return true;
    }
    static std::vector<std::string> texts(const eTilePaintLog& log) {
        std::vector<std::string> out;
        for(const eTilePaintOp& op : log) {
            if(op.kind == eKind::text) out.push_back(op.text);
        }
        return out;
    }
    static bool green(SDL_Color c) { return c.r == 0 && c.g == 255 && c.b == 0; }
    static bool red(SDL_Color c) { return c.r == 255 && c.g == 0 && c.b == 0; }

    eTerrainTextures* mTerrain = nullptr;
    eBuildingTextures* mBuildings = nullptr;
};

TEST_F(GameViewBuildTool, TheBridgeIsDrawnOnItsRouteByDirectionAndVerdict) {
    // A river three tiles wide along y (x 20..22): a crossing along x from
    // its shore at x 20.
    for(int x = 20; x <= 22; x++) {
        for(int y = -10; y <= 10; y++) {
            if(eTile* const t = at(x, y)) t->setTerrain(eTerrain::water);
        }
    }
    const auto bridge = [&](int entry) { return mBuildings->bridge.getTexture(entry).get(); };
    eTilePaintLog log = paint(71, 20, 0);
    auto draws = drawsOf(log, bridge(10));
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_TRUE(drawsOf(log, bridge(11)).empty());
    for(const eDraw& d : draws) {
        EXPECT_TRUE(green(d.tint));
        EXPECT_EQ(d.op.flags, 0x24);
        // The bottom corner of one of the river's tiles at y 0.
        const int vy = static_cast<int>(d.op.ty - 1);
        const int vx = static_cast<int>(d.op.tx - 1);
        EXPECT_EQ(vy, 0);
        EXPECT_GE(vx, 20);
        EXPECT_LE(vx, 22);
    }
    EXPECT_TRUE(tintsCleared(log));

    // Along y: a river along x, entry 11.
    for(int x = 20; x <= 22; x++) {
        for(int y = -10; y <= 10; y++) {
            if(eTile* const t = at(x, y)) t->setTerrain(eTerrain::dry);
        }
    }
    for(int x = 10; x <= 30; x++) {
        for(int y = 4; y <= 6; y++) {
            if(eTile* const t = at(x, y)) t->setTerrain(eTerrain::water);
        }
    }
    log = paint(71, 20, 4);
    EXPECT_EQ(drawsOf(log, bridge(11)).size(), 3u);
    EXPECT_TRUE(drawsOf(log, bridge(10)).empty());

    // A crossing into another city's tiles cannot be built: red.
    at(20, 5)->setCityId(1);
    log = paint(71, 20, 4);
    draws = drawsOf(log, bridge(11));
    ASSERT_EQ(draws.size(), 3u);
    for(const eDraw& d : draws) EXPECT_TRUE(red(d.tint));
    at(20, 5)->setCityId(0);

    // No crossing from a dry tile: sprite 10 in red at the hovered tile
    // alone, drawn over the board.
    log = paint(71, 15, 0);
    draws = drawsOf(log, bridge(10));
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(red(draws[0].tint));
    EXPECT_EQ(draws[0].op.flags, 0x20);
    double px = 0;
    double py = 0;
    mView->tileDrawPoint(15, 0, px, py, 1, 1, 0);
    EXPECT_DOUBLE_EQ(draws[0].op.tx, px);
    EXPECT_DOUBLE_EQ(draws[0].op.ty, py);
    EXPECT_TRUE(tintsCleared(log));
}

TEST_F(GameViewBuildTool, TheCrossingIsDrawnOnceAcrossTheHoveredRowGreenOrRed) {
    ASSERT_TRUE(mBoard->placeBuildingAt(20, 0, 4, 4, 0, 0, true, [this]() {
        const auto p = makeSelfRef<eHippodromePiece>(mBoard.get(), 0);
        p->setKind(6);
        return std::shared_ptr<eBuilding>(p);
    }));
    const auto* const piece = at(20, 0)->building().get();
    ASSERT_NE(piece, nullptr);
    const SDL_Rect r = piece->tileRect();
    const int hy = r.y + 1;
    const auto entry = [&](int i) { return mBuildings->hippodrome.getTexture(i).get(); };
    // The drawn pieces in log order, all on the row: (board x, entry).
    const auto pieces = [&](const eTilePaintLog& log, int row, bool& allGreen, bool& allRed) {
        std::vector<std::pair<int, int>> out;
        allGreen = true;
        allRed = true;
        std::map<const eTexture*, SDL_Color> tint;
        for(const eTilePaintOp& op : log) {
            int e = -1;
            for(int i = 8; i <= 13; i++) {
                if(op.texture == entry(i)) e = i;
            }
            if(e < 0) continue;
            if(op.kind == eKind::tint) tint[op.texture] = op.colour;
            if(op.kind == eKind::clearTint) tint.erase(op.texture);
            if(op.kind != eKind::draw) continue;
            // Untinted draws of these entries are the piece itself.
            if(!tint.count(op.texture)) continue;
            EXPECT_EQ(op.flags, 0x24);
            allGreen = allGreen && green(tint[op.texture]);
            allRed = allRed && red(tint[op.texture]);
            // The point is (vx' + 1, vy' + 1): back to board coordinates.
            int x = static_cast<int>(op.tx) - 1;
            int y = static_cast<int>(op.ty) - 1;
            fromViewCoordinates(x, y, mBoard->rotation(), mBoard->width(), mBoard->height());
            EXPECT_EQ(y, row);
            out.emplace_back(x, e);
        }
        return out;
    };
    bool allGreen = false;
    bool allRed = false;
    using ePieces = std::vector<std::pair<int, int>>;
    eTilePaintLog log = paint(194, r.x + 2, hy);
    EXPECT_EQ(pieces(log, hy, allGreen, allRed),
              (ePieces{{r.x, 11}, {r.x + 1, 12}, {r.x + 2, 12}, {r.x + 3, 13}}));
    EXPECT_TRUE(allGreen);
    EXPECT_TRUE(tintsCleared(log));
    // Under rotation 2 from the highest x down, 11 on the last tile.
    mBoard->setRotation(2);
    log = paint(194, r.x + 2, hy);
    EXPECT_EQ(pieces(log, hy, allGreen, allRed),
              (ePieces{{r.x + 3, 11}, {r.x + 2, 12}, {r.x + 1, 12}, {r.x, 13}}));
    mBoard->setRotation(0);

    // Once laid, the row next to it is all red; a curve and a tile beside
    // the piece draw nothing.
    mView->gameMenu()->setBuildMode(static_cast<eBuildingMode>(194), 0);
    mView->setHoverTile(r.x + 2, hy);
    mView->setPressTile(r.x + 2, hy);
    ASSERT_TRUE(mView->handleBuildRelease());
    ASSERT_NE(dynamic_cast<eRoad*>(at(r.x, hy)->building().get()), nullptr);
    log = paint(194, r.x + 2, hy + 1);
    EXPECT_EQ(pieces(log, hy + 1, allGreen, allRed).size(), 4u);
    EXPECT_TRUE(allRed);
    EXPECT_TRUE(pieces(paint(194, r.x + 6, hy), hy, allGreen, allRed).empty());
}

TEST_F(GameViewBuildTool, ARoadOrColumnDragMarksItsRouteAndCountsIt) {
    const eTexture* const mark = mTerrain->tileMarker.get();
    // A road drag over four tiles along x: four marks and "4 x 1".
    eTilePaintLog log = paint(2, 13, 5, true, 10, 5);
    auto draws = drawsOf(log, mark);
    ASSERT_EQ(draws.size(), 4u);
    // From the hovered tile to the pressed one.
    double px = 0;
    double py = 0;
    mView->tileDrawPoint(13, 5, px, py, 1, 1, 0);
    EXPECT_DOUBLE_EQ(draws[0].op.tx, px);
    mView->tileDrawPoint(10, 5, px, py, 1, 1, 0);
    EXPECT_DOUBLE_EQ(draws[3].op.tx, px);
    for(const eDraw& d : draws) EXPECT_EQ(d.tint.g, 255);
    EXPECT_EQ(texts(log), std::vector<std::string>{"4 x 1"});
    // A pressed button that has not moved yet is a drag of one tile.
    log = paint(2, 10, 5, true, 10, 5);
    EXPECT_EQ(drawsOf(log, mark).size(), 1u);
    EXPECT_EQ(texts(log), std::vector<std::string>{"1 x 1"});
    // A column row round a bend: the extent of both axes.
    log = paint(73, 12, 7, true, 10, 5);
    EXPECT_EQ(drawsOf(log, mark).size(), 5u);
    EXPECT_EQ(texts(log), std::vector<std::string>{"3 x 3"});
    // Without a route (the pressed tile off the board) no mark and no
    // counter; nor for a palace drag, which has no drag marks.
    log = paint(2, 10, 5, true, 500, 5);
    EXPECT_TRUE(texts(log).empty());
    log = paint(70, 12, 5, true, 10, 5);
    EXPECT_TRUE(texts(log).empty());
}

TEST_F(GameViewBuildTool, AnAgoraWithoutSiteIsARedBlockWithAStripColumn) {
    for(const int rotation : {0, 1}) {
        mBoard->setRotation(rotation);
        const eTilePaintLog log = paint(57, 20, 5);
        const auto marks = drawsOf(log, mTerrain->tileMarker.get());
        ASSERT_EQ(marks.size(), 30u) << rotation;
        for(const eDraw& d : marks) EXPECT_TRUE(red(d.tint));
        // The strip sprite of the view direction, on the column x = hovered
        // x of the grand agora.
        const auto strips = drawsOf(log, mTerrain->extraLand1.getTexture(rotation).get());
        ASSERT_EQ(strips.size(), 6u) << rotation;
        EXPECT_TRUE(drawsOf(log, mTerrain->extraLand1.getTexture(1 - rotation).get()).empty());
        for(int i = 0; i < 6; i++) {
            const eDraw& d = strips[static_cast<size_t>(i)];
            EXPECT_TRUE(red(d.tint));
            double px = 0;
            double py = 0;
            mView->tileDrawPoint(20, 2 + i, px, py, 1, 1, 0);
            EXPECT_DOUBLE_EQ(d.op.tx, px);
            EXPECT_DOUBLE_EQ(d.op.ty, py);
        }
        EXPECT_TRUE(tintsCleared(log));
    }
    mBoard->setRotation(0);
}

} // namespace
