#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "textures/ecolumntextures.h"
#include "textures/eterraintextures.h"
#include "textures/etexture.h"
#include "ui/epainter.h"
#include "ui/game/etilepainter.h"
#include "support/sdltestutil.h"

namespace {

std::shared_ptr<eTexture> offsetTexture(int ox, int oy) {
    auto t = std::make_shared<eTexture>();
    t->setOffset(ox, oy);
    return t;
}

// A painter without a renderer whose every operation is recorded.
struct eRecordingPainter {
    explicit eRecordingPainter(int size = 1, int w = 60, int h = 30) : tiles(painter, size, w, h) {
        tiles.setLog(&log);
    }
    ePainter painter{nullptr};
    eTilePainter tiles;
    eTilePaintLog log;
};

TEST(TilePainter, DrawingPointsTurnIntoPixelsWithTheOffsetsScaledByTheTileHeight) {
    struct Case {
        int w, h;
        double x, y;
        int ox, oy;
        int px, py;
    };
    const Case cases[] = {
        // Tile (0, 0)'s drawing point at 60 x 30.
        {60, 30, 0.5, 1.5, 0, 0, -30, 30},
        // Altitude 2 lifts it 60 pixels, not sideways.
        {60, 30, -1.5, -0.5, 0, 0, -30, -30},
        // Offsets (7, 11) at H 45 shift by 10.5 and 16.5 before rounding
        // (halves away from zero).
        {90, 45, 0, 0, 7, 11, -11, -17},
        {90, 45, 1, 0, 7, 11, 35, 6},
        {30, 15, 0.5, 1.5, 0, 0, -15, 15},
    };
    for(const Case& c : cases) {
        eRecordingPainter p(1, c.w, c.h);
        p.tiles.drawAt(c.x, c.y, offsetTexture(c.ox, c.oy), 0x20);
        ASSERT_EQ(p.log.size(), 1u);
        EXPECT_EQ(p.log[0].x, c.px) << c.x << " " << c.y << " " << c.ox;
        EXPECT_EQ(p.log[0].y, c.py) << c.x << " " << c.y << " " << c.oy;
        EXPECT_EQ(p.log[0].flags, 0x20);
    }
    eRecordingPainter p;
    p.tiles.drawAt(0, 0, nullptr, 0x20);
    p.tiles.drawAtCorner(0, 0, nullptr);
    EXPECT_TRUE(p.log.empty());
}

TEST(TilePainter, ColumnsClimbAThirdOfATilePerSegment) {
    const eColumnTextures set{offsetTexture(0, 0), offsetTexture(0, 0), offsetTexture(0, 0)};
    for(const int segments : {0, 3}) {
        eRecordingPainter p;
        p.tiles.drawColumn(segments, 2, 5, set);
        ASSERT_EQ(p.log.size(), static_cast<size_t>(segments + 2));
        EXPECT_EQ(p.log.front().texture, set.base.get());
        EXPECT_DOUBLE_EQ(p.log.front().tx, 3);
        EXPECT_DOUBLE_EQ(p.log.front().ty, 5);
        const eTilePaintOp& top = p.log.back();
        EXPECT_EQ(top.texture, set.top.get());
        const double c = segments == 0 ? 0.75 : 1.74;
        EXPECT_NEAR(top.tx, 2 + 1 - c, 1e-9);
        EXPECT_NEAR(top.ty, 5 - c, 1e-9);
        for(const auto& op : p.log) EXPECT_EQ(op.flags, 4 | 0x20);
    }
}

TEST(TilePainter, TheQueueDrawsByTheTopLeftCornerInQueueOrderAndEmpties) {
    eRecordingPainter p;
    p.tiles.flushQueue();
    EXPECT_TRUE(p.log.empty());
    const auto a = offsetTexture(0, 0);
    const auto b = offsetTexture(3, 0);
    p.tiles.queue(2, 1, a);
    p.tiles.queue(0, 0, b);
    p.tiles.queue(1, 1, a);
    EXPECT_TRUE(p.log.empty());
    p.tiles.flushQueue();
    ASSERT_EQ(p.log.size(), 3u);
    EXPECT_EQ(p.log[0].texture, a.get());
    EXPECT_EQ(p.log[1].texture, b.get());
    EXPECT_EQ(p.log[1].x, -3);
    for(const auto& op : p.log) EXPECT_EQ(op.kind, eTilePaintOp::eKind::drawCorner);
    EXPECT_TRUE(p.tiles.queued().empty());
}

TEST(TilePainter, PolylinesFillsAndClipsUseThePainterOrigin) {
    eRecordingPainter p;
    p.painter.translate(100, 50);
    p.tiles.drawPolyline({{0, 0}, {2, 1}, {0, 0}}, {0, 0, 0, 255});
    ASSERT_EQ(p.log.size(), 1u);
    ASSERT_EQ(p.log[0].points.size(), 3u);
    EXPECT_EQ(p.log[0].points[1].x, 30);
    EXPECT_EQ(p.log[0].points[1].y, 45);
    p.tiles.fillRectAt(1, 0, 6, 6, {255, 255, 255, 255});
    EXPECT_EQ(p.log[1].x, 30);
    EXPECT_EQ(p.log[1].y, 15);
    // Clips are window pixels.
    p.tiles.clipStrip(-30, 60);
    EXPECT_EQ(p.log[2].kind, eTilePaintOp::eKind::clip);
    EXPECT_EQ(p.log[2].x, 70);
    EXPECT_EQ(p.log[2].w, 60);
    EXPECT_EQ(p.log[2].y, -10000);
    EXPECT_EQ(p.log[2].h, 20000);
}

TEST(TilePainter, SpritesReachingIntoTheViewAreDrawnWhereverTheirAnchorLies) {
    // A 40 x 30 target and an 8 x 8 white sprite; sprites wholly outside
    // the target are left out, those that reach into it by a pixel are
    // drawn, placed by their alignment.
    constexpr uint32_t white = 0xFFFFFFFF;
    constexpr uint32_t black = 0xFF000000;
    eSoftwareCanvas canvas(40, 30);
    const auto sprite = makeTestTexture(canvas.renderer(), 8, 8, [](int, int) -> uint32_t { return white; });
    ASSERT_TRUE(sprite);
    const auto paint = [&](int dx, int dy, const auto& draw) {
        canvas.clear();
        ePainter painter(canvas.renderer());
        painter.translate(dx, dy);
        eTilePainter tiles(painter, 1, 60, 30);
        eTilePaintLog log;
        tiles.setLog(&log);
        draw(tiles);
        // The log keeps every draw, shown or not.
        EXPECT_EQ(log.size(), 1u);
    };

    // Anchored below the target, aligned upwards into it: x 6-13, y 25-32.
    paint(10, 18, [&](eTilePainter& t) { t.drawAt(0.5, 0.5, sprite, 0x24); });
    EXPECT_EQ(canvas.pixel(6, 25), white);
    EXPECT_EQ(canvas.pixel(13, 29), white);
    EXPECT_EQ(canvas.pixel(5, 29), black);
    // Aligned away from the target: above it, nothing shows.
    paint(10, -3, [&](eTilePainter& t) { t.drawAt(0.5, 0.5, sprite, 0x24); });
    for(int x = 0; x < 40; x++) EXPECT_EQ(canvas.pixel(x, 0), black) << x;

    // By the corner, over the left edge: x -5 to 2.
    paint(-35, 0, [&](eTilePainter& t) { t.drawAtCorner(1, 0, sprite); });
    EXPECT_EQ(canvas.pixel(0, 17), white);
    EXPECT_EQ(canvas.pixel(2, 22), white);
    EXPECT_EQ(canvas.pixel(3, 17), black);

    struct Case {
        int x, y;
        int shownX, shownY;  // a pixel it covers, -1 for none
    };
    const Case cases[] = {
        {37, -6, 39, 1}, {-7, 22, 0, 29}, {32, 29, 39, 29}, {-7, -7, 0, 0},
        {-8, 0, -1, -1}, {40, 0, -1, -1}, {0, -8, -1, -1}, {0, 30, -1, -1},
    };
    for(const Case& c : cases) {
        paint(0, 0, [&](eTilePainter& t) { t.renderRaw(sprite, c.x, c.y, false); });
        int shown = 0;
        for(int y = 0; y < 30; y++) {
            for(int x = 0; x < 40; x++) shown += canvas.pixel(x, y) == white;
        }
        if(c.shownX < 0) {
            EXPECT_EQ(shown, 0) << c.x << " " << c.y;
        } else {
            EXPECT_EQ(canvas.pixel(c.shownX, c.shownY), white) << c.x << " " << c.y;
            EXPECT_GT(shown, 0);
        }
    }
}

TEST(TilePainter, StripsCutTheCopiesAndReachTheRendererOnlyForOtherDraws) {
    constexpr uint32_t white = 0xFFFFFFFF;
    constexpr uint32_t black = 0xFF000000;
    eSoftwareCanvas canvas(40, 30);
    SDL_Renderer* const r = canvas.renderer();
    const auto sprite = makeTestTexture(r, 8, 8, [](int, int) -> uint32_t { return white; });
    ASSERT_TRUE(sprite);
    // A clip left on the renderer by an earlier painter.
    const SDL_Rect earlier{0, 0, 1, 1};
    SDL_RenderSetClipRect(r, &earlier);
    ePainter painter(r);
    {
        eTilePainter tiles(painter, 1, 60, 30);
        // Strips of tiles with nothing to draw: the first clear still
        // clears the renderer's clip, later ones send nothing.
        for(int i = 0; i < 3; i++) {
            tiles.clipStrip(0, 4);
            tiles.clearClip();
        }
        EXPECT_EQ(tiles.clipCalls(), 1);
        EXPECT_EQ(SDL_RenderIsClipEnabled(r), SDL_FALSE);

        // The last strip set before a draw cuts it: x 2-5 of the sprite at
        // 0-7, cut here without a clip of the renderer.
        tiles.clipStrip(20, 4);
        tiles.clipStrip(2, 4);
        tiles.renderRaw(sprite, 0, 0, false);
        tiles.clearClip();
        tiles.renderRaw(sprite, 20, 10, false);
        EXPECT_EQ(tiles.clipCalls(), 1);
        // A fill (x 10-17, y 18-25) gets the renderer's clip.
        tiles.clipStrip(12, 3);
        tiles.fillRectAt(29.0 / 30, 0.5, 8, 8, {255, 255, 255, 255});
        EXPECT_EQ(tiles.clipCalls(), 2);
        // The copy after it is cut by its strip alone.
        tiles.renderRaw(sprite, 12, 0, false);
        EXPECT_EQ(tiles.clipCalls(), 3);
        // A strip set last and never drawn into is on the renderer when
        // the painter ends, as if sent at once.
        tiles.clipStrip(30, 5);
    }
    SDL_Rect left{};
    SDL_RenderGetClipRect(r, &left);
    EXPECT_EQ(left.x, 30);
    EXPECT_EQ(left.w, 5);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
    for(int x = 0; x < 8; x++) {
        EXPECT_EQ(canvas.pixel(x, 4), x >= 2 && x <= 5 ? white : black) << x;
    }
    for(int x = 20; x < 28; x++) EXPECT_EQ(canvas.pixel(x, 14), white) << x;
    for(int x = 8; x < 20; x++) {
        EXPECT_EQ(canvas.pixel(x, 21), x >= 12 && x <= 14 ? white : black) << x;
        EXPECT_EQ(canvas.pixel(x, 1), x >= 12 && x <= 14 ? white : black) << x;
    }
}

TEST(TilePainter, CutCopiesKeepThePixelsUnderTheClip) {
    // A copy of 10 x 6 at (20, 30) from (100, 200) of its page.
    struct Case {
        SDL_Rect clip;
        bool flip;
        bool left;
        SDL_Rect src, dst;
    };
    const Case cases[] = {
        // Wholly inside: unchanged.
        {{0, 0, 100, 100}, false, true, {100, 200, 10, 6}, {20, 30, 10, 6}},
        // Its right four columns, the source's right four; mirrored, the
        // source's left four.
        {{26, -10000, 50, 20000}, false, true, {106, 200, 4, 6}, {26, 30, 4, 6}},
        {{26, -10000, 50, 20000}, true, true, {100, 200, 4, 6}, {26, 30, 4, 6}},
        // Columns 22-23 and rows 33-35.
        {{22, 33, 2, 10}, false, true, {102, 203, 2, 3}, {22, 33, 2, 3}},
        {{22, 33, 2, 10}, true, true, {106, 203, 2, 3}, {22, 33, 2, 3}},
        // Touching its edges only, or empty: nothing left.
        {{30, 0, 5, 100}, false, false, {}, {}},
        {{0, 0, 20, 100}, true, false, {}, {}},
        {{20, 36, 10, 4}, false, false, {}, {}},
        {{22, 30, 0, 6}, false, false, {}, {}},
    };
    for(const Case& c : cases) {
        eTextureCopy copy{nullptr, {100, 200, 10, 6}, {20, 30, 10, 6}, c.flip};
        const std::string at = std::to_string(c.clip.x) + " " + std::to_string(c.clip.w) + (c.flip ? " flip" : "");
        ASSERT_EQ(cutCopy(copy, c.clip), c.left) << at;
        if(!c.left) continue;
        EXPECT_EQ(copy.flip, c.flip);
        EXPECT_TRUE(SDL_RectEquals(&copy.src, &c.src)) << at << ": " << copy.src.x << " " << copy.src.w;
        EXPECT_TRUE(SDL_RectEquals(&copy.dst, &c.dst)) << at << ": " << copy.dst.x << " " << copy.dst.w;
    }
}

// Four pages of 32 x 32 in their own half-transparent patterns, each cut
// into four sprites of 16 x 16, and a mirror of each sprite: blended
// copies show their order wherever they overlap.
struct eGroupingScene {
    explicit eGroupingScene(SDL_Renderer* r) {
        uint32_t (*const patterns[])(int, int) = {
            [](int x, int) -> uint32_t { return 0x80FF0000u | static_cast<uint32_t>(x * 8) << 8; },
            [](int x, int y) -> uint32_t { return ((x + y) % 3 ? 0xC000FF00u : 0x40000000u) | static_cast<uint32_t>(y * 8); },
            [](int x, int y) -> uint32_t { return x < y ? 0xFF2020FFu : 0x60FFFF00u; },
            [](int x, int y) -> uint32_t { return static_cast<uint32_t>((x * y) & 0xFF) << 24 | 0xFFFFFFu; },
        };
        for(const auto pattern : patterns) {
            pages.push_back(makeTestTexture(r, 32, 32, pattern));
            for(int i = 0; i < 4; i++) {
                auto sprite = std::make_shared<eTexture>();
                sprite->setParentTexture(pages.back(), i % 2 * 16, i / 2 * 16, 16, 16);
                auto mirror = std::make_shared<eTexture>();
                mirror->setFlipTexture(sprite);
                sprites.push_back(sprite);
                sprites.push_back(mirror);
            }
        }
    }
    // A crowd of 600 copies over a 120 x 100 canvas as the board paints:
    // strips of clips, tints of a page over one copy or several, mirrored
    // copies and a fill now and then.
    void paint(eTilePainter& tiles) const {
        uint32_t seed = 12345;
        const auto next = [&seed](uint32_t n) {
            seed = seed * 1103515245u + 12345u;
            return static_cast<int>((seed >> 16) % n);
        };
        std::shared_ptr<eTexture> tinted;
        for(int k = 0; k < 600; k++) {
            if(k % 60 == 20) tiles.clipStrip(next(100) - 10, 20 + next(40));
            if(k % 60 == 45) tiles.clearClip();
            if(k % 97 == 50) tiles.fillRectAt(1 + next(3), 1 + next(3), 6, 4, {10, 200, 30, 160});
            const auto& sprite = sprites[static_cast<size_t>(next(static_cast<uint32_t>(sprites.size())))];
            if(k % 23 == 0) {
                tinted = sprite;
                tiles.tint(tinted, 255, next(256), 64);
            }
            tiles.renderRaw(sprite, next(120) - 12, next(100) - 12, next(5) == 0);
            if(k % 23 == 0 && next(2) == 0) tiles.clearTint(tinted);
            if(k % 23 == 5 && tinted) tiles.clearTint(tinted);
        }
        if(tinted) tiles.clearTint(tinted);
    }
    std::vector<std::shared_ptr<eTexture>> pages;
    std::vector<std::shared_ptr<eTexture>> sprites;
};

// The logged painting sent straight to the renderer, each strip as the
// renderer's own clip.
void replayOnRenderer(SDL_Renderer* r, const eTilePaintLog& log) {
    const auto pageOf = [](const eTexture* t) {
        eTextureCopy c;
        return textureCopyAt(*t, 0, 0, false, c) ? c.page : nullptr;
    };
    for(const eTilePaintOp& op : log) {
        const SDL_Rect rect{op.x, op.y, op.w, op.h};
        switch(op.kind) {
        case eTilePaintOp::eKind::clip: SDL_RenderSetClipRect(r, &rect); break;
        case eTilePaintOp::eKind::clearClip: SDL_RenderSetClipRect(r, nullptr); break;
        case eTilePaintOp::eKind::tint:
            SDL_SetTextureColorMod(pageOf(op.texture), op.colour.r, op.colour.g, op.colour.b);
            break;
        case eTilePaintOp::eKind::clearTint: SDL_SetTextureColorMod(pageOf(op.texture), 255, 255, 255); break;
        case eTilePaintOp::eKind::raw: op.texture->render(r, op.x, op.y, op.flags & 1); break;
        case eTilePaintOp::eKind::fill: {
            const SDL_Rect fill{op.x - op.w / 2, op.y - op.h / 2, op.w, op.h};
            SDL_SetRenderDrawColor(r, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
            SDL_RenderFillRect(r, &fill);
            break;
        }
        default: ADD_FAILURE() << "not in the scene: " << static_cast<int>(op.kind);
        }
    }
}

TEST(TilePainter, CopiesGroupedByPageDrawTheSamePixelsWithFewerChangesOfPage) {
    eSoftwareCanvas canvas(120, 100);
    SDL_Renderer* const r = canvas.renderer();
    const eGroupingScene scene(r);
    ePainter painter(r);
    // Sent at once, grouped, and replayed with the renderer's clips.
    std::vector<uint32_t> pictures[3];
    int switches[2] = {0, 0};
    eTilePaintLog log;
    for(const bool grouped : {false, true}) {
        canvas.clear();
        {
            eTilePainter tiles(painter, 1, 60, 30);
            tiles.setGrouping(grouped);
            if(!grouped) tiles.setLog(&log);
            scene.paint(tiles);
            tiles.clearClip();
            tiles.flushCopies();
            switches[grouped] = tiles.pageSwitches();
        }
        SDL_RenderFlush(r);
        for(int y = 0; y < 100; y++) {
            for(int x = 0; x < 120; x++) pictures[grouped].push_back(canvas.pixel(x, y));
        }
        // The pages are left untinted, as the painting left them.
        for(const auto& page : scene.pages) {
            Uint8 cr = 0, cg = 0, cb = 0;
            SDL_GetTextureColorMod(page->sdlTexture(), &cr, &cg, &cb);
            EXPECT_EQ(cr & cg & cb, 255);
        }
    }
    canvas.clear();
    replayOnRenderer(r, log);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderFlush(r);
    for(int y = 0; y < 100; y++) {
        for(int x = 0; x < 120; x++) pictures[2].push_back(canvas.pixel(x, y));
    }
    for(const int other : {1, 2}) {
        ASSERT_EQ(pictures[0].size(), pictures[other].size());
        size_t differing = 0;
        for(size_t i = 0; i < pictures[0].size(); i++) differing += pictures[0][i] != pictures[other][i];
        EXPECT_EQ(differing, 0u) << other;
    }
    // A crowd this dense leaves fewer copies free to move: still a third
    // fewer changes.
    EXPECT_LT(switches[1] * 3, switches[0] * 2) << switches[0] << " " << switches[1];
}

TEST(TilePainter, ACopyWaitsOnlyForTheEarlierCopiesItOverlaps) {
    // A row of ground tiles from three pages in turn, none overlapping: one
    // run per page. Then a sprite of the first page over the last tile of
    // the second page and another beside it: the first waits for that
    // tile, the second joins the first page's run.
    eSoftwareCanvas canvas(200, 40);
    SDL_Renderer* const r = canvas.renderer();
    const eGroupingScene scene(r);
    ePainter painter(r);
    eTilePainter tiles(painter, 1, 60, 30);
    for(int i = 0; i < 12; i++) tiles.renderRaw(scene.sprites[static_cast<size_t>(i % 3 * 8)], i * 16, 0, false);
    EXPECT_EQ(tiles.pageSwitches(), 0);
    tiles.flushCopies();
    EXPECT_EQ(tiles.pageSwitches(), 2);

    tiles.renderRaw(scene.sprites[8], 100, 20, false);
    tiles.renderRaw(scene.sprites[0], 108, 22, false);
    tiles.renderRaw(scene.sprites[0], 180, 22, false);
    tiles.flushCopies();
    // From the row's last page to the second, then the first for both.
    EXPECT_EQ(tiles.pageSwitches(), 4);
}

TEST(TilePainter, BorderPiecesFollowTheTilesPlaceOnTheFootprint) {
    eGameBoard board(nullptr);
    board.resize(10, 20);
    eTerrainTextures terrain(60, 30, nullptr);
    for(int i = 0; i < 10; i++) {
        terrain.overlays4.addTexture() = offsetTexture(i, 0);
        terrain.overlays5.addTexture() = offsetTexture(i, 1);
    }
    auto one = makeSelfRef<eBuilding>(&board, eBuildingType::timberMill, 1, 1, 0);
    one->setTileRect({4, 4, 1, 1});
    EXPECT_EQ(tileBorderPiece(4, 4, *one, terrain, 0, 10, 20), terrain.overlays5.getTexture(0));
    auto house = makeSelfRef<eBuilding>(&board, eBuildingType::commonHouse, 2, 2, 0);
    house->setTileRect({4, 4, 2, 2});
    const int expected[2][2] = {{2, 8}, {4, 6}};
    for(int dx = 0; dx < 2; dx++) {
        for(int dy = 0; dy < 2; dy++) {
            EXPECT_EQ(tileBorderPiece(4 + dx, 4 + dy, *house, terrain, 0, 10, 20),
                      terrain.overlays4.getTexture(expected[dx][dy]));
        }
    }
    // A 3 x 3 footprint: the edges and the middle.
    const SDL_Rect r{0, 0, 3, 3};
    EXPECT_EQ(tileBorderPieceIndex(1, 0, r), 3);
    EXPECT_EQ(tileBorderPieceIndex(2, 1, r), 5);
    EXPECT_EQ(tileBorderPieceIndex(1, 2, r), 7);
    EXPECT_EQ(tileBorderPieceIndex(0, 1, r), 9);
    EXPECT_EQ(tileBorderPieceIndex(1, 1, r), 1);
}

} // namespace
