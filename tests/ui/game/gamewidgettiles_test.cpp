/*
 * Paints single tiles of a game view and compares the recorded paint operations with the expected
 * textures, tints, clips and positions. The fixture builds a board and a view, fills the texture
 * collections and binds a paint context whose operations land in mLog. A test then sets up
 * terrain, buildings or context fields, calls a paint method directly and reads the log through
 * tintOf, drawsOf and ops. The log grows from paint to paint, so it has to be cleared before a
 * paint that is to be judged by itself.
 */
#include "tilepasstestutil.h"

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/eboardgeometry.h"
#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "buildings/sanctuaries/etempletilebuilding.h"
#include "textures/ebuildingtextures.h"
#include "textures/eterraintextures.h"
#include "ui/game/egamemenu.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"

namespace {

using eKind = eTilePaintOp::eKind;

// Returns a new texture on each call, so comparing pointers is enough to tell which sprite a
// logged draw used.
std::shared_ptr<eTexture> sprite() { return std::make_shared<eTexture>(); }

// A view on a board of 20 x 40 tiles whose tile pass is driven one tile at
// a time through a context of its own, every draw recorded.
class GameViewTiles : public eTilePassTest {
protected:
    // The order matters: the editor flag is on the board before the view is built on it, and the
    // context is bound last, once the sprites are in place.
    void SetUp() override {
        makeBoard(20, 40);
        mBoard->setEditorMode(mEditorBoard);
        makeView();
        // Two entries, so that a test can tell which one a tile's seed selects.
        terrain().plainLand.addTexture() = sprite();
        terrain().plainLand.addTexture() = sprite();
        for(int i = 0; i < 10; i++) {
            terrain().overlays1.addTexture() = sprite();
            terrain().overlays2.addTexture() = sprite();
        }
        terrain().tileMarker = sprite();
        for(int i = 0; i < 4; i++) buildings().fish.addTexture() = sprite();
        // Every tile draws its own sprite.
        forEachTile([this](eTile* t) {
            // The dirty flag is cleared after the sprite is set, so that painting keeps this
            // sprite and the tests can look for it in the log.
            t->setTexture(sprite());
            t->setDirty(false);
        });
        bindContext();
    }

    // The tint set on a texture last, or none.
    std::optional<SDL_Color> tintOf(const eTexture* t) const {
        // The last tint in the log wins. Clearing a tint does not reset the result, so the tint of
        // a finished paint can still be read.
        std::optional<SDL_Color> c;
        for(const auto& op : mLog) {
            if(op.kind == eKind::tint && op.texture == t) c = op.colour;
        }
        return c;
    }
    int drawsOf(const eTexture* t) const {
        int n = 0;
        for(const auto& op : mLog) n += op.kind == eKind::draw && op.texture == t;
        return n;
    }

};

// The same on a board of the scenario editor.
class GameViewEditorTiles : public GameViewTiles {
protected:
    // The flag has to be set before the base SetUp runs, because that is where it is passed to the
    // board.
    void SetUp() override {
        mEditorBoard = true;
        GameViewTiles::SetUp();
    }
};

// Each tile of the piece is painted alone. The tiles of its two front edges draw the whole sprite
// through a clip of their own, and the other four draw nothing of it.
TEST_F(GameViewTiles, ASquarePieceIsDrawnInStripsByItsFiveFrontTiles) {
    // A 3 x 3 piece anchored at (10, 0) covering x 10-12, y 0-2.
    eTile* const anchor = at(10, 0);
    const auto piece = sprite();
    anchor->setTexture(piece);
    anchor->setDrawMode(3);
    for(int o = 0; o < 3; o++) {
        for(int v = 0; v < 3; v++) {
            eTile* const t = at(10 + o, v);
            if(t == anchor) continue;
            t->setDrawMode(0);
            // Each covered tile refers back to the anchor with its offset in the piece; the anchor
            // itself is skipped and keeps the sprite and the size 3.
            t->setAnchor(anchor, o, v);
        }
    }
    anchor->setDrawMode(3);
    // The middle tile only draws its border dots.
    at(11, 1)->setCityBorder(eOrientation::top, true);
    struct Strip {
        int o, v;
        bool draws;
        int k;
        bool full;  // a whole tile wide, else half
    };
    // In half tile widths the five clips start at 12 and 11 for (2, 0) and (2, 1), and at 7, 8 and
    // 9 for (0, 2), (1, 2) and (2, 2). The corner tile is two halves wide and reaches from 9 to
    // 11, so together they cover 7 to 13, three whole tiles, with no gap or overlap.
    const Strip strips[] = {
        {0, 0, false, 0, false}, {1, 0, false, 0, false}, {1, 1, false, 0, false},
        {0, 1, false, 0, false}, {2, 0, true, 0, false},  {2, 1, true, 0, false},
        {0, 2, true, 1, false},  {1, 2, true, 1, false},  {2, 2, true, 1, true},
    };
    const int W = mView->tileW();
    for(const Strip& s : strips) {
        mLog.clear();
        const int x = 10 + s.o;
        const int y = s.v;
        mView->paintTerrain(at(x, y));
        const auto clips = ops(eKind::clip);
        EXPECT_EQ(drawsOf(piece.get()), s.draws ? 1 : 0) << s.o << " " << s.v;
        if(!s.draws) {
            EXPECT_TRUE(clips.empty());
            continue;
        }
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(clips[0].x, ((x - y - s.k) * W) / 2);
        EXPECT_EQ(clips[0].w, s.full ? W : W / 2);
        EXPECT_EQ(ops(eKind::clearClip).size(), 1u);
        // Drawn from the piece's anchor point, whatever the tile.
        const auto draw = ops(eKind::draw);
        ASSERT_EQ(draw.size(), 1u);
        // The draw point is the same for all five tiles; only the clip differs, which is what
        // makes the strips join into one picture.
        EXPECT_DOUBLE_EQ(draw[0].tx, 11.5);
        EXPECT_DOUBLE_EQ(draw[0].ty, 4.5);
    }
    mLog.clear();
    // This tile draws no part of the piece, yet the border set on it above must still give its one
    // dot.
    mView->paintTerrain(at(11, 1));
    EXPECT_EQ(ops(eKind::fill).size(), 1u);
}

// Unlike the square piece drawn in strips, a park is left to a single tile. All four tiles carry a
// border, so the fill count also shows that the tiles which skip the sprite skip their dots.
TEST_F(GameViewTiles, AParkPieceIsDrawnOnceUnclippedAndItsOtherTilesDrawNothing) {
    eTile* const anchor = at(10, 0);
    const auto piece = sprite();
    anchor->setTexture(piece);
    anchor->setBuilding(makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::park, 2, 2, 0));
    anchor->setDirty(false);
    for(int o = 0; o < 2; o++) {
        for(int v = 0; v < 2; v++) {
            eTile* const t = at(10 + o, v);
            t->setDrawMode(0);
            t->setAnchor(anchor, o, v);
            t->setCityBorder(eOrientation::top, true);
        }
    }
    // The loop above also set the anchor's own draw mode to 0, so the size 2 has to be put back
    // after it.
    anchor->setDrawMode(2);
    // Only (o 0, v 1) draws: the piece once, no clip, and its dots.
    for(int o = 0; o < 2; o++) {
        for(int v = 0; v < 2; v++) {
            if(o == 0 && v == 0) continue;
            mLog.clear();
            mView->paintTerrain(at(10 + o, v));
            const bool drawer = o == 0 && v == 1;
            EXPECT_EQ(drawsOf(piece.get()), drawer ? 1 : 0) << o << " " << v;
            EXPECT_TRUE(ops(eKind::clip).empty());
            EXPECT_EQ(ops(eKind::fill).size(), drawer ? 1u : 0u) << o << " " << v;
        }
    }
}

TEST_F(GameViewTiles, FogDarkensUnownedTilesByTheirDistanceOnly) {
    mContext.fogActive = true;
    eTile* const own = at(10, 0);
    eTile* const wild = at(12, 0);
    // makeBoard gave all tiles to city 0, so this one must be taken out of the city to be fogged.
    wild->setCityId(-1);
    for(int d = 0; d <= 8; d++) {
        wild->setTerritoryDistance(d);
        mLog.clear();
        mView->paintTerrain(wild);
        const auto c = tintOf(wild->texture().get());
        ASSERT_TRUE(c.has_value()) << d;
        // The brightness falls by 31.875 per step of distance: 255 at 0, 223 at 1, 128 at 4 (127.5
        // rounded up) and 0 at 8.
        const int expected = static_cast<int>(std::round((8 - d) * 255 * 0.125));
        EXPECT_EQ(c->r, expected) << d;
        EXPECT_EQ(c->g, expected) << d;
        EXPECT_EQ(ops(eKind::clearTint).size(), 1u);
    }
    // The log still holds the last paint of the loop, distance 8, which is fully black.
    EXPECT_EQ(tintOf(wild->texture().get())->r, 0);
    mLog.clear();
    mView->paintTerrain(own);
    EXPECT_FALSE(tintOf(own->texture().get()).has_value());
}

TEST_F(GameViewTiles, LavaStandsOnPlainLandAndIsRedWhileAFlowRuns) {
    eTile* const t = at(10, 0);
    t->setTerrain(static_cast<eTerrain>(0x8000));
    t->setDirty(false);
    // With two plain land sprites, seed 3 leads to entry 1, the one expected below as the first
    // draw.
    t->setSeed(3);
    mView->paintTerrain(t);
    auto draws = ops(eKind::draw);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].texture, terrain().plainLand.getTexture(1).get());
    EXPECT_EQ(draws[1].texture, t->texture().get());
    EXPECT_FALSE(tintOf(t->texture().get()).has_value());
    // An entry in the list is enough to turn the tint on; the flow needs no path or tiles of its
    // own.
    mBoard->lavaFlows().push_back(std::make_shared<eGameBoard::eLavaFlow>());
    mLog.clear();
    mView->paintTerrain(t);
    const auto c = tintOf(t->texture().get());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->r, 255);
    EXPECT_EQ(c->g, 0);
    EXPECT_EQ(c->b, 0);
    mBoard->lavaFlows().clear();
}

// The two animations run on different clocks: the fish index comes from the board's elapsed time,
// which a pause stops, and the water index from the view's frame count, which goes on.
TEST_F(GameViewTiles, FishFollowTheBoardTimeAndWaterThePaints) {
    eTile* const t = at(10, 0);
    t->setFish(true);
    eTextureCollection water;
    for(int i = 0; i < 3; i++) water.addTexture() = sprite();
    t->setAnimatedCollection(&water);
    // Gives the index of the fish sprite found in the log, or -1 when none was drawn.
    const auto fishFrame = [&] {
        for(const auto& op : ops(eKind::draw)) {
            for(int i = 0; i < buildings().fish.size(); i++) {
                if(op.texture == buildings().fish.getTexture(i).get()) return i;
            }
        }
        return -1;
    };
    const auto waterFrame = [&] {
        for(const auto& op : ops(eKind::draw)) {
            for(int i = 0; i < water.size(); i++) {
                if(op.texture == water.getTexture(i).get()) return i;
            }
        }
        return -1;
    };
    mView->togglePause();
    mView->paintTile(t);
    const int fish0 = fishFrame();
    const int water0 = waterFrame();
    EXPECT_EQ(fish0, (mView->elapsedTime() / 30) % 4);
    // Twenty paints later, still paused: the water moved, the fish did not.
    for(int i = 0; i < 20; i++) frame();
    // Whole frames were painted in between, so the test's context is bound again before the next
    // single tile paint is read from mLog.
    mView->setPaintContext(&mContext);
    mLog.clear();
    mView->paintTile(t);
    EXPECT_EQ(fishFrame(), fish0);
    EXPECT_NE(waterFrame(), water0);
    // Each water sprite lasts 20 frames. Twenty more frames raise the quotient by exactly one, so
    // with three sprites the index must differ from the first.
    EXPECT_EQ(waterFrame(), (mView->frameCount() / 20) % 3);
    // An empty fish collection draws no fish.
    const eTextureCollection fish = buildings().fish;
    buildings().fish = eTextureCollection();
    mLog.clear();
    mView->paintTile(t);
    // The one draw left is the water sprite, which stands in for the tile's own ground.
    EXPECT_EQ(ops(eKind::draw).size(), 1u);
    buildings().fish = fish;
    // The tile was given the address of a local collection, so it must let go of it before the
    // test returns.
    t->setAnimatedCollection(nullptr);
}

TEST_F(GameViewTiles, AnAltarTileWithoutItsSanctuaryDrawsNoFire) {
    eTextureCollection& fire = buildings().sanctuaryFire;
    // The fire has sprites here, so the absence of fire draws below comes from the absent
    // sanctuary and not from an empty collection.
    for(int i = 0; i < 2; i++) fire.addTexture() = sprite();
    eTile* const t = at(10, 0);
    t->setBuilding(makeSelfRef<eTempleTileBuilding>(10, mBoard.get(), 0));
    t->setDirty(false);
    mView->paintTile(t);
    for(int i = 0; i < fire.size(); i++) EXPECT_EQ(drawsOf(fire.getTexture(i).get()), 0);
    // Its ground is drawn: nothing is built on the piece yet.
    EXPECT_EQ(drawsOf(t->texture().get()), 1);
    t->setBuilding(nullptr);
    fire = eTextureCollection();
}

TEST_F(GameViewTiles, TheAestheticsViewShowsMarkersInPlaceOfCityGround) {
    mBoard->heatMap().reset(0, 0, mBoard->width(), mBoard->height());
    eTile* const land = at(10, 0);
    eTile* const water = at(12, 0);
    water->setTerrain(eTerrain::water);
    water->setDirty(false);
    // Both tiles get the same heat, so the terrain alone accounts for the different result.
    for(eTile* t : {land, water}) {
        auto& cell = mBoard->heatMap().cell(t->column(), t->row());
        cell.set = true;
        cell.heat = 8;
    }
    mView->setViewMode(23);
    mView->paintTile(land);
    // No ground; marker index round(8^0.75 + 2) = 7.
    EXPECT_EQ(drawsOf(land->texture().get()), 0);
    EXPECT_EQ(drawsOf(terrain().overlays1.getTexture(7).get()), 1);
    mLog.clear();
    mView->paintTile(water);
    EXPECT_EQ(drawsOf(water->texture().get()), 1);
    // The water's own sprite is the single draw, so no marker was put on it in spite of its heat.
    EXPECT_EQ(ops(eKind::draw).size(), 1u);
}

// The tint depends on whose city the building belongs to: city 0 is the editor player's own, city
// 1 goes to player 1. Own buildings lose red (200, 255), others lose green (255, 200).
TEST_F(GameViewEditorTiles, EditorTintsByPlayerAndTheEraseMarkWins) {
    mBoard->setEditorPlayer(0);
    ASSERT_TRUE(mView->editorMode());
    eTile* const mine = at(10, 0);
    eTile* const theirs = at(14, 0);
    auto own = makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::road, 1, 1, 0);
    own->setTileRect({10, 0, 1, 1});
    mine->setBuilding(own);
    mine->setDirty(false);
    mWorld.setCityPlayer(1, 1);
    auto other = makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::road, 1, 1, 1);
    other->setTileRect({14, 0, 1, 1});
    theirs->setBuilding(other);
    theirs->setDirty(false);
    mContext.terrainChanged = true;
    // Roads fetch their sprite every frame: give them one that stays.
    const auto keep = [this](eTile* t) { t->setDirty(false); };
    keep(mine);
    mView->paintTerrain(mine);
    auto c = tintOf(mine->texture().get());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->r, 200);
    EXPECT_EQ(c->g, 255);
    mLog.clear();
    mView->paintTerrain(theirs);
    c = tintOf(theirs->texture().get());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->r, 255);
    EXPECT_EQ(c->g, 200);
    // Under the erase tool's hover the erase tint wins.
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    // The hover is on the other player's road, which was just tinted (255, 200), so the new values
    // show the erase tint replacing the player tint.
    mView->setHoverTile(14, 0);
    mLog.clear();
    mView->paintTerrain(theirs);
    c = tintOf(theirs->texture().get());
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->r, 255);
    EXPECT_EQ(c->g, 175);
    EXPECT_EQ(c->b, 175);
    mView->gameMenu()->clearBuildMode();
}

// Sets one border direction at a time and expects one dot at a known point, then sets the
// remaining five together and expects none.
TEST_F(GameViewTiles, BorderDotsMarkTheTopCornerAndTheTwoUpperEdgesInEachRotation) {
    eTile* const t = at(12, 2);
    t->setAltitude(4);
    for(int r = 0; r < 4; r++) {
        // The rotation is changed in the paint context alone; the board keeps its own.
        mContext.rotation = r;
        int vx = t->x();
        int vy = t->y();
        // Converts vx and vy in place, so from here on they are view coordinates for rotation r.
        toViewCoordinates(vx, vy, r, mBoard->width(), mBoard->height());
        struct Dot {
            int k;
            double x, y;
        };
        // Each turn moves the three directions down by two, modulo 8: 7, 0 and 6 in rotation 0,
        // then 5, 6 and 4, then 3, 4 and 2, then 1, 2 and 0. The 2 taken off both coordinates goes
        // with the altitude of 4, and the 0.5 puts a dot halfway along its edge.
        const Dot dots[] = {{(7 - 2 * r + 8) % 8, vx - 2.0, vy - 2.0},
                            {(8 - 2 * r) % 8, vx + 0.5 - 2, vy - 2.0},
                            {(6 - 2 * r + 8) % 8, vx - 2.0, vy + 0.5 - 2}};
        for(const Dot& d : dots) {
            t->setCityBorders(static_cast<uint8_t>(1u << d.k));
            mLog.clear();
            mView->paintTerrain(t);
            const auto fills = ops(eKind::fill);
            ASSERT_EQ(fills.size(), 1u) << r << " " << d.k;
            EXPECT_DOUBLE_EQ(fills[0].tx, d.x) << r << " " << d.k;
            EXPECT_DOUBLE_EQ(fills[0].ty, d.y) << r << " " << d.k;
            EXPECT_EQ(fills[0].w, mView->tileW() / 10);
            EXPECT_EQ(fills[0].colour.r, 255);
        }
        // The other five directions draw no dot on this tile.
        uint8_t others = 0xff;
        // Takes the three drawn directions out of the mask; in rotation 0 these are bits 7, 0 and
        // 6, which leaves 0x3e.
        for(const Dot& d : dots) others = static_cast<uint8_t>(others & ~(1u << d.k));
        t->setCityBorders(others);
        mLog.clear();
        mView->paintTerrain(t);
        EXPECT_TRUE(ops(eKind::fill).empty()) << r;
    }
    t->setCityBorders(0);
}

TEST_F(GameViewTiles, ARoadDragOfFourTilesReadsFourByOne) {
    mView->setHoverTile(10, 0);
    mView->setMousePosition(300, 200);
    // Painting the route tiles also updates the two counters in the context, so the tiles must
    // come before the counter text. Here x runs from 10 to 13 and y stays 0, hence 4 and 1.
    for(int x = 10; x < 14; x++) mView->paintRouteTile(at(x, 0));
    EXPECT_EQ(ops(eKind::draw).size(), 4u);
    mView->paintPairCounter(mContext.routeCounterA, mContext.routeCounterB);
    const auto texts = ops(eKind::text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "4 x 1");
    // The text follows the mouse: its x of 300 is moved by the view's offset dx and then by the
    // padding.
    EXPECT_EQ(texts[0].x, 300 - mView->dx() + mView->padding());
    EXPECT_EQ(texts[0].flags, 0x42);
}

// Compares the character passes that painting one tile triggers, in order, each with the clip in
// force at that moment.
TEST_F(GameViewTiles, CharacterPassesDrawTheTilesBehindInStrips) {
    struct Pass {
        int x, y;
        bool big;
        int clipX;  // -1: no clip
        int clipW;
    };
    struct Case {
        const char* name;
        int x, y;
        bool blockTile;  // a standing building on the painted tile
        std::vector<Pass> passes;
    };
    // Tile (12, 2) in rotation 0: L = (11, 2), R = (12, 1), top = (11, 1),
    // the far tile (9, -1); strips split at x = (12 - 2 - 1) * W / 2.
    const int W = mView->tileW();
    // This is the left edge of the painted tile, which spans W from here. With a building on it, L
    // is clipped to what lies right of this edge and R to what lies left of split + W; the 10000
    // just leaves the other side open.
    const int split = ((12 - 2 - 1) * W) / 2;
    const Case cases[] = {
        {"all flat", 12, 2, false, {{9, -1, true, -1, 0}, {11, 1, false, -1, 0}}},
        {"a building in front of L and R", 12, 2, true,
         {{9, -1, true, -1, 0},
          {11, 1, false, -1, 0},
          {11, 2, false, split, 10000},
          {12, 1, false, split - 10000, W + 10000}}},
    };
    for(const Case& c : cases) {
        eTile* const t = at(c.x, c.y);
        if(c.blockTile) {
            t->setBuilding(makeSelfRef<eBuilding>(mBoard.get(), eBuildingType::timberMill, 1, 1, 0));
        }
        mLog.clear();
        mView->paintTile(t);
        std::vector<Pass> got;
        // Replays the log and carries the current clip along, as a pass entry does not hold its
        // clip; -1 means that none is set.
        int clipX = -1;
        int clipW = 0;
        for(const auto& op : mLog) {
            if(op.kind == eKind::clip) {
                clipX = op.x;
                clipW = op.w;
            } else if(op.kind == eKind::clearClip) {
                clipX = -1;
                clipW = 0;
            } else if(op.kind == eKind::characterPass) {
                got.push_back({op.x, op.y, op.flags == 1, clipX, clipW});
            }
        }
        ASSERT_EQ(got.size(), c.passes.size()) << c.name;
        for(size_t i = 0; i < got.size(); i++) {
            EXPECT_EQ(got[i].x, c.passes[i].x) << c.name << " " << i;
            EXPECT_EQ(got[i].y, c.passes[i].y) << c.name << " " << i;
            EXPECT_EQ(got[i].big, c.passes[i].big) << c.name << " " << i;
            EXPECT_EQ(got[i].clipX, c.passes[i].clipX) << c.name << " " << i;
            EXPECT_EQ(got[i].clipW, c.passes[i].clipW) << c.name << " " << i;
        }
        // Removes the building so that the next case starts from a flat tile.
        t->setBuilding(nullptr);
    }
    // A tile of the last rows draws the large characters of itself and the
    // two tiles up-left.
    eTile* const edge = mBoard->tileAtCell(8, mBoard->height() - 1);
    mLog.clear();
    mView->paintTile(edge);
    int big = 0;
    for(const auto& op : ops(eKind::characterPass)) big += op.flags == 1;
    // Three passes for the tile and the two up-left of it, plus the usual one three tiles up-left,
    // as (9, -1) is for (12, 2).
    EXPECT_EQ(big, 4);
}

} // namespace
