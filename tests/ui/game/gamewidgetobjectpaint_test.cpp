/*
 * Checks what the game view draws for the things standing on a tile: buildings, characters,
 * missiles, banners, markers and patrol guides. The shared fixture builds a small board with a
 * view and a painter that records its calls in mLog, then a test places objects, calls one painter
 * and reads the log. Sprites are separate texture objects, so a draw is traced to its owner by
 * pointer. Some painters take the tile as an argument, while others read it from mContext, so
 * current() has to run first, and after setRotation(). The log, the view mode and the hover tile
 * keep their state between calls, so tests clear or set them again before the next check.
 */
#include "tilepasstestutil.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/estdselfref.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "buildings/services/efountain.h"
#include "campaign/edifficulty.h"
#include "characters/echaracter.h"
#include "characters/emissile.h"
#include "characters/soldiers/esoldierbanner.h"
#include "textures/ebuildingtextures.h"
#include "textures/echaractertextures.h"
#include "textures/eeffecttextures.h"
#include "textures/eterraintextures.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidgetobjectpaint.h"
#include "ui/game/etilepaintcontext.h"
#include "ui/game/etilepainter.h"

// A named namespace: the unity build puts this file beside others with
// helpers of the same names.
namespace objectpainttest {

using eKind = eTilePaintOp::eKind;
using eTex = std::shared_ptr<eTexture>;

// The texture carries no picture; its address is its identity. Two objects sharing one would have
// their draws counted together by opsOf().
eTex sprite() { return std::make_shared<eTexture>(); }

// A building of any type whose sprite, overlays and tiles a test gives.
class eSpriteBuilding : public eBuilding {
public:
    // The size goes to the base class only. The tile rectangle and the links between tiles and
    // building are made afterwards by place().
    eSpriteBuilding(eGameBoard* board, eBuildingType type, int w, int h) : eBuilding(board, type, w, h, 0) {}
    // The argument is ignored, so one pointer is enough to find the building's draws, whichever
    // value the painter passes.
    std::shared_ptr<eTexture> getTexture(int) const override { return texture; }
    std::vector<eOverlay> getOverlays(int) const override { return overlays; }
    eTex texture = sprite();
    // Empty by default, so a building draws its sprite alone unless a test fills this before
    // painting.
    std::vector<eOverlay> overlays;
};

// A common house with a sprite of its own.
class eSpriteHouse : public eSmallHouse {
public:
    eSpriteHouse(eGameBoard* board, eCityId city) : eSmallHouse(board, city) {}
    std::shared_ptr<eTexture> getTexture(int) const override { return texture; }
    eTex texture = sprite();
};

// A character of any type with its own sprite and overlay.
class eSpriteCharacter : public eCharacter {
public:
    eSpriteCharacter(eGameBoard* board, int type) : eCharacter(board, type) {}
    std::shared_ptr<eTexture> texture(int) const override { return sprite; }
    eOverlay overlay(int) const override { return extra; }
    // The qualified name is needed: inside the class, plain sprite means this member and not the
    // helper function.
    eTex sprite = objectpainttest::sprite();
    eOverlay extra;
};

// A missile of a kind at a board position and height.
class eSpriteMissile : public eMissile {
public:
    // The base class is handed a single point, so the test fixes the exact position and height the
    // missile is drawn from.
    eSpriteMissile(eGameBoard* board, eMissileType type, double x, double y, double z)
        : eMissile(board, type, {{x, y, z}}) {}
    std::shared_ptr<eTexture> texture(int) const override { return sprite; }
    eTex sprite = objectpainttest::sprite();
};

// A view on a board of 20 x 40 tiles whose painters are called one tile at
// a time through a context of its own, every draw recorded.
class GameViewObjects : public eTilePassTest {
protected:
    // mEditorBoard is read here and passed to the board before the view is made, so a derived
    // fixture has to set it before calling this.
    void SetUp() override {
        makeBoard(20, 40);
        mBoard->setEditorMode(mEditorBoard);
        makeView();
        markEffectSheetsLoaded();
        markBuildingSheetsLoaded(buildings());
        markCharacterSheetsLoaded(characters());
        terrain().tileMarker = sprite();
        // Giving each tile a texture of its own keeps ground draws apart from the draws of
        // whatever stands on the tile.
        forEachTile([](eTile* t) {
            t->setTexture(sprite());
            t->setDirty(false);
        });
        mContext.characters = &characters();
        mContext.effects = &effects();
        // The context keeps the address of the vector, so the sprites pushed on the next line are
        // seen through it. Index n is the sprite of digit n.
        mContext.digits = &mDigits;
        for(int i = 0; i < 10; i++) mDigits.push_back(sprite());
        bindContext();
    }

    // This returns a reference into the global registry. What a test fills here is what the
    // painters read through the pointers that SetUp() put in the context.
    eCharacterTextures& characters() { return eGameTextures::characterTextures[1]; }
    eEffectTextures& effects() { return eGameTextures::effectTextures[1]; }
    int W() const { return mView->tileW(); }
    int H() const { return mView->tileH(); }

    // Board and context each hold a rotation, and both must agree. The view coordinates already in
    // the context are not recomputed, so current() has to be called again after a turn.
    void setRotation(int r) {
        mBoard->setRotation(r);
        mContext.rotation = r;
    }
    // Sets the current tile of the context as the tile pass does.
    void current(eTile* tile) {
        int vx = tile->x();
        int vy = tile->y();
        toViewCoordinates(vx, vy, mContext.rotation, mContext.width, mContext.height);
        // Integer division: altitude 3 gives 1, not 1.5. Halves are dropped toward zero.
        const int h = tile->altitude() / 2;
        mContext.tile = tile;
        mContext.vx = vx;
        mContext.vy = vy;
        mContext.h = h;
        // The draw point is half a tile right and one and a half down, less the height on both
        // axes. View place (6, 6) gives (6.5, 7.5) at altitude 0 and (4.5, 5.5) at altitude 4,
        // where h is 2.
        mContext.rx = vx + 0.5 - h;
        mContext.ry = vy + 1.5 - h;
    }

    // A building of the type over x..x+w-1, y..y+h-1, on its tiles.
    template <typename T = eSpriteBuilding, typename... Args>
    std::shared_ptr<T> place(int x, int y, int w, int h, Args&&... args) {
        // The extra arguments follow the board in the constructor of T: type and size for
        // eSpriteBuilding, just the city for a house. The rectangle is therefore given separately
        // from them.
        auto b = makeSelfRef<T>(mBoard.get(), std::forward<Args>(args)...);
        b->setTileRect({x, y, w, h});
        for(int i = 0; i < w; i++) {
            for(int j = 0; j < h; j++) {
                eTile* const t = at(x + i, y + j);
                EXPECT_NE(t, nullptr) << x + i << " " << y + j;
                // A tile off the board is reported as a failure but skipped, so the rest of the
                // building is still linked.
                if(!t) continue;
                // The link is made both ways: the building lists its tiles, which tests walk
                // through tiles(), and each tile leads back to the building.
                b->addUnderTile(t);
                t->setBuilding(b);
            }
        }
        return b;
    }
    std::shared_ptr<eSpriteBuilding> building(int x, int y, int w, int h, eBuildingType type) {
        // The size is passed twice, first for the tile rectangle and then for the constructor.
        return place(x, y, w, h, type, w, h);
    }
    // x and y are the place inside the tile, from 0 to 1, with 0.5 the middle.
    std::shared_ptr<eSpriteCharacter> walker(eTile* tile, int type, double x = 0.5, double y = 0.5) {
        auto c = makeSelfRef<eSpriteCharacter>(mBoard.get(), type);
        c->changeTile(tile);
        c->setX(x);
        c->setY(y);
        return c;
    }

    // Returns the draws of one texture in the order they were made. Tint operations carry the
    // texture too and would be counted as draws, so they are left out.
    std::vector<eTilePaintOp> opsOf(const eTexture* t) const {
        std::vector<eTilePaintOp> r;
        for(const auto& op : mLog) {
            if(op.texture == t && op.kind != eKind::tint && op.kind != eKind::clearTint) r.push_back(op);
        }
        return r;
    }
    // Gives the last tint put on the texture, or nothing if it had none. A later clearTint does
    // not reset the result, and tints logged by an earlier paint still count, so the log has to be
    // cleared between two checks.
    std::optional<SDL_Color> tintOf(const eTexture* t) const {
        std::optional<SDL_Color> c;
        for(const auto& op : mLog) {
            if(op.kind == eKind::tint && op.texture == t) c = op.colour;
        }
        return c;
    }

    std::vector<eTex> mDigits;
};

// A missing tint compares as false, so an absent colour fails an EXPECT_TRUE. Alpha is not
// compared.
bool sameColour(const std::optional<SDL_Color>& c, int r, int g, int b) {
    return c && c->r == r && c->g == g && c->b == b;
}

// ---- buildings ----

TEST_F(GameViewObjects, ATwoByTwoIsDrawnInThreeStripsWidenedAtItsOuterTiles) {
    const auto b = building(10, 0, 2, 2, eBuildingType::granary);
    const int w = W();
    struct Case {
        int x, y;
        bool draws;
        int clipX, clipW;
    };
    // Rotation 0: the back tile draws nothing; the right tile (11, 0) and
    // the left one (10, 1) draw half strips five tile widths wider, the
    // left one moved left; the corner (11, 1) a whole tile.
    const Case cases[] = {
        {10, 0, false, 0, 0},
        {11, 0, true, (11 - 0) * w / 2, w / 2 + 5 * w},
        {10, 1, true, (10 - 1 - 1) * w / 2 - 5 * w, w / 2 + 5 * w},
        {11, 1, true, (11 - 1 - 1) * w / 2, w},
    };
    // With a tile width of 60 the left strip runs from -60 for 330 pixels and ends at 270, the
    // corner covers 270 to 330, and the right strip starts at 330. The three meet without gap or
    // overlap, so each part of the sprite is drawn once.
    for(const Case& c : cases) {
        mLog.clear();
        mView->paintBuilding(at(c.x, c.y));
        const auto draws = opsOf(b->texture.get());
        ASSERT_EQ(draws.size(), c.draws ? 1u : 0u) << c.x << " " << c.y;
        if(!c.draws) continue;
        const auto clips = ops(eKind::clip);
        ASSERT_EQ(clips.size(), 1u);
        EXPECT_EQ(clips[0].x, mPainter.x() + c.clipX) << c.x << " " << c.y;
        EXPECT_EQ(clips[0].w, c.clipW) << c.x << " " << c.y;
        // A clip left in place would also cut whatever is drawn next.
        EXPECT_EQ(ops(eKind::clearClip).size(), 1u);
        EXPECT_EQ(draws[0].flags, 0x20);
        // Every strip draws the whole sprite from one anchor.
        EXPECT_DOUBLE_EQ(draws[0].tx, 11);
        EXPECT_DOUBLE_EQ(draws[0].ty, 3);
    }

    // Turned once, the right tile moves its strip left instead.
    setRotation(1);
    // Right and left are meant as seen on screen, so the footprint is turned into view coordinates
    // first and the outer tiles are found there.
    const SDL_Rect v = rotateRect(b->tileRect(), 1, mContext.width, mContext.height);
    const int lastCol = v.x + v.w - 1;
    const int lastRow = v.y + v.h - 1;
    bool right = false;
    bool left = false;
    for(eTile* const t : b->tiles()) {
        int vx = t->x();
        int vy = t->y();
        toViewCoordinates(vx, vy, 1, mContext.width, mContext.height);
        mLog.clear();
        mView->paintBuilding(t);
        const auto clips = ops(eKind::clip);
        // The right tile is in the last column and first row, the left one in the first column and
        // last row. Now the right strip starts five tile widths earlier and the left one stays,
        // the reverse of rotation 0.
        if(vx == lastCol && vy == v.y) {
            right = true;
            ASSERT_EQ(clips.size(), 1u);
            EXPECT_EQ(clips[0].x, mPainter.x() + (vx - vy) * w / 2 - 5 * w);
        } else if(vy == lastRow && vx == v.x) {
            left = true;
            ASSERT_EQ(clips.size(), 1u);
            EXPECT_EQ(clips[0].x, mPainter.x() + (vx - 1 - vy) * w / 2);
        }
    }
    // Without this the test would pass with nothing checked if neither branch of the loop had
    // matched a tile.
    EXPECT_TRUE(right && left);
}

TEST_F(GameViewObjects, TheAnchorIsTheSquaresDrawPointLessHalfTheExactAltitude) {
    // The tile of the square whose draw point the sprite stands on.
    const std::pair<int, int> anchorTile[7] = {{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 2}};
    // The table is indexed by the side of the square and entry 0 is only a filler. Side 4, for
    // example, has the offset (1, 2), so its anchor is the draw point of tile (13, 4).
    for(int s = 1; s <= 6; s++) {
        const auto b = building(12, 2, s, s, eBuildingType::granary);
        eTile* const corner = at(12 + s - 1, 2 + s - 1);
        // An odd altitude tells the two ways of halving apart: the anchor moves by 1.5, where the
        // integer halving in current() would give 1.
        corner->setAltitude(3);
        mLog.clear();
        mView->paintBuilding(corner);
        const auto draws = opsOf(b->texture.get());
        ASSERT_EQ(draws.size(), 1u) << s;
        double x = 0;
        double y = 0;
        mView->tileDrawPoint(12 + anchorTile[s].first, 2 + anchorTile[s].second, x, y, s, s, 0);
        EXPECT_DOUBLE_EQ(draws[0].tx, x - 1.5) << s;
        EXPECT_DOUBLE_EQ(draws[0].ty, y - 1.5) << s;
        corner->setAltitude(0);
        // The squares all start at (12, 2) and overlap, so the altitude and the tile links are
        // reset before the next size is placed.
        for(eTile* const t : b->tiles()) t->setBuilding(nullptr);
    }
}

TEST_F(GameViewObjects, OverlaysFollowTheEntryAndTheBuildingsPredicate) {
    const auto b = building(4, 4, 1, 1, eBuildingType::granary);
    // The first two values are offsets in tiles from the draw point. The last flag decides the
    // kind of draw: true is recorded as draw, false as drawCorner.
    eBuilding::eOverlay aligned{0.5, -1, sprite(), true};
    eBuilding::eOverlay corner{-0.25, 0.5, sprite(), false};
    b->overlays = {aligned, corner};
    mView->paintBuilding(at(4, 4));
    // No activity test is set yet, and the overlay stays away. It appears once the predicate
    // returns true.
    EXPECT_TRUE(opsOf(aligned.texture.get()).empty());
    b->setActivityTest([] { return true; });
    mLog.clear();
    mView->paintBuilding(at(4, 4));
    const auto a = opsOf(aligned.texture.get());
    const auto c = opsOf(corner.texture.get());
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(a[0].kind, eKind::draw);
    EXPECT_EQ(a[0].flags, 0x20);
    EXPECT_EQ(c[0].kind, eKind::drawCorner);
    // Tile (4, 4) has its draw point at (4.5, 5.5), and each overlay adds its own offset to that.
    EXPECT_DOUBLE_EQ(a[0].tx, 4.5 + 0.5);
    EXPECT_DOUBLE_EQ(a[0].ty, 5.5 - 1);
    EXPECT_DOUBLE_EQ(c[0].tx, 4.5 - 0.25);
    EXPECT_DOUBLE_EQ(c[0].ty, 5.5 + 0.5);
}

TEST_F(GameViewObjects, HiddenBuildingsShowTheirFootprintExceptInTheAestheticsView) {
    // The returned pointer is dropped here; the building is reached again through its tile further
    // down.
    building(8, 4, 2, 2, eBuildingType::granary);
    for(int i = 0; i < 10; i++) terrain().overlays5.addTexture() = sprite();
    // The expected piece comes from the same helper that picks border pieces, so the test does not
    // depend on which of the ten sprites it chooses.
    const eTex piece = tileBorderPiece(8, 5, *at(8, 5)->building(), terrain(), 0, 20, 40);
    // A null piece must stop the test, since opsOf(nullptr) would look for operations without a
    // texture and prove nothing.
    ASSERT_TRUE(piece);
    struct Case {
        int view;
        bool footprint;
    };
    for(const Case c : {Case{2, true}, Case{23, false}, Case{0, false}}) {
        mView->setViewMode(c.view);
        mLog.clear();
        mView->paintBuilding(at(8, 5));
        const auto draws = opsOf(piece.get());
        EXPECT_EQ(draws.size(), c.footprint ? 1u : 0u) << c.view;
        if(c.footprint) {
            EXPECT_DOUBLE_EQ(draws[0].tx, 8.5);
            EXPECT_DOUBLE_EQ(draws[0].ty, 6.5);
            EXPECT_EQ(draws[0].flags, 0x20);
        }
    }
}

TEST_F(GameViewObjects, FlatBuildingsBurnOnEveryTileAndOrchardsAreBlessedOnOddTiles) {
    // Three collections of four frames, the two moduli used in the example below.
    fillTextureList(effects().fire, 4, 3);
    fillTextureCollection(effects().blessed, 5);
    mBoard->setFrameCounter(7);
    // A burning park of 2 x 2: each of its tiles draws the fire of all four.
    const auto park = building(8, 4, 2, 2, eBuildingType::park);
    park->setOnFire(true);
    mLog.clear();
    mView->paintBuilding(at(8, 4));
    int fires = 0;
    // Fires are recognised by their draw flags, and the comparison adds 1 for each match.
    for(const auto& op : ops(eKind::draw)) fires += op.flags == 0x24;
    EXPECT_EQ(fires, 4);
    // The fire of (9, 5): collection (9 + 5) % 3 = 2, frame (45 + 7) % 4 =
    // 0, one tile right of its draw point.
    const eTexture* const fire = effects().fire[2].getTexture(0).get();
    const auto at95 = opsOf(fire);
    // One draw is expected because no other tile of the park uses collection 2: (8, 4) gives 12 %
    // 3 = 0, while (9, 4) and (8, 5) both give 13 % 3 = 1.
    ASSERT_EQ(at95.size(), 1u);
    EXPECT_DOUBLE_EQ(at95[0].tx, 9 + 0.5 + 1);
    EXPECT_DOUBLE_EQ(at95[0].ty, 5 + 1.5);

    struct Case {
        int x, y;
        bool blessed;
    };
    // Both coordinates have to be odd: (7, 7) is drawn, while (8, 7) and (9, 8), with one even
    // coordinate each, are not.
    for(const Case c : {Case{7, 7, true}, Case{8, 7, false}, Case{9, 8, false}}) {
        const auto orchard = building(c.x, c.y, 1, 1, static_cast<eBuildingType>(21));
        // A positive value takes the blessed collection. The cursed one goes with a negative
        // value, as in the front corner test.
        orchard->setBlessing(0.5, 0);
        mLog.clear();
        mView->paintBuilding(at(c.x, c.y));
        const auto draws = ops(eKind::draw);
        ASSERT_EQ(draws.size(), c.blessed ? 1u : 0u) << c.x << " " << c.y;
        if(c.blessed) {
            EXPECT_DOUBLE_EQ(draws[0].tx, c.x + 0.5 + 0.75);
            EXPECT_EQ(draws[0].flags, 0x40);
        }
    }
}

TEST_F(GameViewObjects, TintsEraseFirstThenPatrolHoverThenTheEditorsPlayers) {
    const auto b = building(4, 4, 1, 1, eBuildingType::granary);
    mView->paintBuilding(at(4, 4));
    // Painted before any hover tile is set, this is the baseline: no tint at all, not a white one.
    EXPECT_FALSE(tintOf(b->texture.get()));

    mView->setHoverTile(4, 4);
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    mLog.clear();
    mView->paintBuilding(at(4, 4));
    EXPECT_TRUE(sameColour(tintOf(b->texture.get()), 255, 175, 175));
    // The tint has to be taken off again after the draw, or other buildings drawn with the same
    // texture would keep the colour.
    EXPECT_EQ(ops(eKind::clearTint).size(), 1u);
}

TEST_F(GameViewObjects, TheFrontCornerDrawsPlagueFireAndBlessingOnce) {
    fillTextureCollection(effects().plague, 6);
    fillTextureList(effects().fire, 5, 2);
    fillTextureCollection(effects().cursed, 4);
    mBoard->setFrameCounter(11);
    // The house covers (10, 6) to (11, 7), so its front corner is (11, 7).
    const auto house = place<eSpriteHouse>(10, 6, 2, 2, 0);
    house->setPeople(8);
    house->setPlague(true);
    house->setOnFire(true);
    house->setBlessing(-0.5, 0);
    // Each building offsets its animations by its own shift, so the expected frames are computed
    // from it. A shift of 3 would give frame 14 % 6 = 2 for the plague and 14 % 4 = 2 for the
    // curse.
    const int shift = house->frameShift();
    for(eTile* const t : house->tiles()) {
        mLog.clear();
        mView->paintBuilding(t);
        const bool corner = t->x() == 11 && t->y() == 7;
        const auto plague = opsOf(effects().plague.getTexture((11 + shift) % 6).get());
        ASSERT_EQ(plague.size(), corner ? 1u : 0u);
        const auto cursed = opsOf(effects().cursed.getTexture((11 + shift) % 4).get());
        ASSERT_EQ(cursed.size(), corner ? 1u : 0u);
        int fires = 0;
        for(const auto& op : ops(eKind::draw)) fires += op.flags == 0x24;
        // The corner draws the fires of all four tiles and the others draw none, so painting the
        // whole house yields each fire once. The burning park above differs: painting its tile (8,
        // 4), which is not the front corner, draws all four.
        EXPECT_EQ(fires, corner ? 4 : 0);
        if(!corner) continue;
        // The plague at the anchor + (3, 1); the curse over the sprite.
        EXPECT_DOUBLE_EQ(plague[0].tx, 11 + 3);
        EXPECT_DOUBLE_EQ(plague[0].ty, 9 + 1);
        // The anchor of the house is (11, 9). The curse stays in its column and is moved up by 2.
        EXPECT_DOUBLE_EQ(cursed[0].tx, 11);
        EXPECT_DOUBLE_EQ(cursed[0].ty, 9 - 2);
    }
    // Without people no cloud.
    house->setPeople(0);
    mLog.clear();
    mView->paintBuilding(at(11, 7));
    EXPECT_TRUE(opsOf(effects().plague.getTexture((11 + shift) % 6).get()).empty());
}

TEST_F(GameViewObjects, EmptyEffectCollectionsDrawNothing) {
    // The test registry's collections start empty.
    ASSERT_TRUE(effects().fire.empty() && effects().plague.empty() && effects().blessed.empty());
    const auto house = place<eSmallHouse>(10, 6, 2, 2, 0);
    house->setPeople(8);
    house->setPlague(true);
    house->setOnFire(true);
    house->setBlessing(0.5, 0);
    const auto park = building(2, 2, 1, 1, eBuildingType::park);
    park->setOnFire(true);
    park->setBlessing(0.5, 0);
    // A frame number is taken modulo the size of its collection, so an empty one has to be ruled
    // out before the division. Getting through both calls is part of the check.
    mView->paintBuilding(at(11, 7));
    mView->paintBuilding(at(2, 2));
    for(const auto& op : ops(eKind::draw)) EXPECT_NE(op.flags, 0x24);
}

TEST_F(GameViewObjects, AdvisorColumnsByViewAndValue) {
    const auto house = place<eSmallHouse>(10, 6, 2, 2, 0);
    const auto elite = place<eEliteHousing>(14, 10, 4, 4, 0);
    const auto granary = building(2, 2, 1, 1, eBuildingType::granary);
    // The population comes first because a house without people shows no column, as the last rows
    // of the table check.
    house->setPeople(8);
    elite->setPeople(6);
    const eDifficulty d = mBoard->playerDifficulty(mBoard->activePlayerId());
    struct Case {
        const char* what;
        // Runs just before its row is checked, and its changes stay for the rows after it. The
        // order of the rows therefore matters: "counters above 0" expects 3 because drama,
        // athletics and philosophy were set by earlier rows and only competition is put back to 0.
        std::function<void()> set;
        const eBuilding* b;
        int view;
        bool shown;
        int segments;
        // Number of the sprite set the column is built from; 3 stands for interfaceSprites3, used
        // below. The underscore avoids a clash with the callback named set.
        int set_;
    };
    // The columns do not all grow the same way: health has more segments as hygiene rises, from 0
    // at 10 to 6 at 100, while maintenance has more as the value falls, from none at 94 to 6 at 0.
    // At 96 there is no column at all. The row "no people" empties the house, so rows that need
    // people must stand before it.
    const Case cases[] = {
        {"health 45", [&] { house->setHygiene(45); }, house.get(), 7, true, 3, 2},
        {"health 100", [&] { house->setHygiene(100); }, house.get(), 7, true, 6, 1},
        {"health 10", [&] { house->setHygiene(10); }, house.get(), 7, true, 0, 4},
        {"water 5", [&] { house->setWater(5); }, house.get(), 6, true, 2, 5},
        {"elite has no water", [] {}, elite.get(), 6, false, 0, 0},
        {"safety 100", [&] { house->setSatisfaction(40); }, house.get(), 9, true, 4, 4},
        {"drama", [&] { house->setDrama(5); }, house.get(), 10, true, 2, 1},
        {"athletics", [&] { house->setAthletics(7); }, house.get(), 16, true, 3, 1},
        {"philosophy", [&] { house->setPhilosophy(8); }, house.get(), 12, true, 4, 1},
        {"competition", [&] { house->setCompetition(3); }, house.get(), 18, true, 1, 1},
        {"counters above 0", [&] { house->setCompetition(0); }, house.get(), 14, true, 3, 1},
        {"taxed", [&] { house->setTaxesPaidThisMonth(12); }, house.get(), 20, true, 4, 1},
        {"untaxed", [&] { house->setTaxesPaidThisMonth(0); }, house.get(), 20, true, 0, 1},
        {"maintenance 96", [&] { granary->setMaintenance(96); }, granary.get(), 8, false, 0, 0},
        {"maintenance 94", [&] { granary->setMaintenance(94); }, granary.get(), 8, true, 0, 1},
        {"maintenance 50", [&] { granary->setMaintenance(50); }, granary.get(), 8, true, 3, 3},
        {"maintenance 0", [&] { granary->setMaintenance(0); }, granary.get(), 8, true, 6, 4},
        {"other views", [] {}, house.get(), 3, false, 0, 0},
        {"no people", [&] { house->setPeople(0); }, house.get(), 10, false, 0, 0},
        {"empty house, view 8", [&] { house->setMaintenance(0); }, house.get(), 8, false, 0, 0},
    };
    // The granary rows of view 8 rest on this building having some risk at the current difficulty.
    // A change in the risk values stops the test here instead of showing up as odd column
    // mismatches.
    ASSERT_NE(buildingFireRisk(d, eBuildingType::granary) + buildingCollapseRisk(d, eBuildingType::granary), 0);
    for(const Case& c : cases) {
        c.set();
        const eColumnChoice r = viewModeColumn(c.view, *c.b, d);
        EXPECT_EQ(r.shown, c.shown) << c.what;
        EXPECT_FALSE(r.supplies) << c.what;
        // Segments and set mean nothing for a hidden column, so they are not compared.
        if(!c.shown) continue;
        EXPECT_EQ(r.segments, c.segments) << c.what;
        EXPECT_EQ(r.set, c.set_) << c.what;
    }
    // The column drawn over the corner tile's draw point.
    const eTextureCollection& set3 = buildings().interfaceSprites3;
    fillTextureCollection(buildings().interfaceSprites3, 3);
    // The rows above left maintenance at 0. The value 50 gives 3 segments of set 3, the only set
    // filled for this part.
    granary->setMaintenance(50);
    mView->setViewMode(8);
    mLog.clear();
    mView->paintBuilding(at(2, 2));
    // Texture 1 is the repeated segment, drawn once for each of the three, and texture 2 is the
    // base, drawn once.
    EXPECT_EQ(opsOf(set3.getTexture(1).get()).size(), 3u);
    const auto base = opsOf(set3.getTexture(2).get());
    ASSERT_EQ(base.size(), 1u);
    // The corner tile (2, 2) has its draw point at (2.5, 3.5). Both axes lose 0.65 and the base
    // then moves one tile along x.
    EXPECT_DOUBLE_EQ(base[0].tx, 2.5 - 0.65 + 1);
    EXPECT_DOUBLE_EQ(base[0].ty, 3.5 - 0.65);
}

TEST_F(GameViewObjects, SupplyIconsAreQueuedAvailableOrLacking) {
    // Pointers to the registry entries let one loop give every icon its own sprite, so a wrong
    // choice of icon is told apart by pointer.
    std::array<eTex*, 12> icons{&buildings().supplyIcon1,  &buildings().supplyIcon2,  &buildings().supplyIcon3,
                                &buildings().supplyIcon4,  &buildings().supplyIcon5,  &buildings().supplyIcon6,
                                &buildings().supplyIcon7,  &buildings().supplyIcon8,  &buildings().supplyIcon9,
                                &buildings().supplyIcon10, &buildings().supplyIcon11, &buildings().supplyIcon12};
    for(eTex* const i : icons) *i = sprite();
    buildings().suppliesPanel1 = sprite();
    buildings().suppliesPanel2 = sprite();
    const auto house = place<eSmallHouse>(10, 6, 2, 2, 0);
    house->setPeople(10);
    house->setFood(2);
    house->setFleece(2);
    house->setOil(1);
    mView->setViewMode(2);
    mView->paintBuilding(at(11, 7));
    const auto& queued = mTiles->queued();
    // One panel followed by one icon each for food, fleece and oil.
    ASSERT_EQ(queued.size(), 4u);
    EXPECT_EQ(queued[0].texture, buildings().suppliesPanel1);
    const double rx = 11.5;
    const double ry = 8.5;
    EXPECT_DOUBLE_EQ(queued[0].x, rx - 2.5);
    EXPECT_DOUBLE_EQ(queued[0].y, ry - 2);
    // 10 people need round(2.5) = 3 food: 2 lacks; fleece 2 is enough,
    // oil 1 is not.
    EXPECT_EQ(queued[1].texture, buildings().supplyIcon7);
    // An available good uses the icon of its own number and a lacking one the icon six further on:
    // food is first and lacking, so 7; fleece is second and available, so 2; oil is third and
    // lacking, so 9.
    EXPECT_EQ(queued[2].texture, buildings().supplyIcon2);
    EXPECT_EQ(queued[3].texture, buildings().supplyIcon9);
    EXPECT_DOUBLE_EQ(queued[1].x, rx - 2.5 + 0.49);
    EXPECT_DOUBLE_EQ(queued[1].y, ry - 2 + 0.15);
    // The third icon lies 0.86 further along x and as much less along y. Screen height follows x +
    // y, so the sum stays equal and the icons stand in one level row.
    EXPECT_DOUBLE_EQ(queued[3].x, rx - 2.5 + 0.49 + 0.86);
    EXPECT_DOUBLE_EQ(queued[3].y, ry - 2 + 0.15 - 0.86);
    // Panel and icons go through the queue and not straight to the painter, which leaves at most
    // the house sprite as a direct draw.
    EXPECT_TRUE(ops(eKind::draw).size() <= 1u);

    // Elite houses count people and horses.
    const auto elite = place<eEliteHousing>(14, 10, 4, 4, 0);
    // The need is a quarter of people and horses together, with halves rounded up: 10 heads give
    // 2.5 and need 3, not the 2 that rounding to even would give.
    struct Case {
        int people, horses, food;
        bool lacks;
    };
        // 6 people eat round(1.5) = 2, with 4 horses round(2.5) = 3.
    for(const Case c : {Case{6, 0, 1, true}, Case{6, 0, 2, false}, Case{6, 4, 2, true}, Case{6, 4, 3, false},
                        Case{6, 4, 0, true}}) {
        elite->setPeople(c.people);
        elite->setHorses(c.horses);
        elite->setFood(c.food);
        // A fresh array for each case, so no flag is carried over from the case before. The return
        // value is the number of goods the house asks for.
        std::array<bool, 6> lacks{};
        ASSERT_EQ(supplyLacks(*elite, lacks), 6);
        EXPECT_EQ(lacks[0], c.lacks) << c.people << " " << c.horses << " " << c.food;
        // The last entry is about horses themselves: a house with none is lacking them, whatever
        // its food.
        EXPECT_EQ(lacks[5], c.horses == 0);
    }
    // No people: nothing queued.
    house->setPeople(0);
    // The queue is not emptied between the two paints, so a count still at 4 means that nothing
    // was added.
    mView->paintBuilding(at(11, 7));
    EXPECT_EQ(mTiles->queued().size(), 4u);
}

TEST_F(GameViewObjects, AnEliteHouseDrawsItsIconsOnceAtItsOwnCorner) {
    buildings().suppliesPanel2 = sprite();
    const auto elite = place<eEliteHousing>(14, 10, 4, 4, 0);
    elite->setPeople(6);
    mView->setViewMode(2);
    // All sixteen tiles are painted, yet the panel may be queued just once, by the corner (17,
    // 13).
    for(eTile* const t : elite->tiles()) mView->paintBuilding(t);
    int panels = 0;
    for(const auto& q : mTiles->queued()) panels += q.texture == buildings().suppliesPanel2;
    EXPECT_EQ(panels, 1);
    ASSERT_FALSE(mTiles->queued().empty());
    // Measured from the corner's draw point (17.5, 14.5), with offsets that differ from those of
    // the common house.
    EXPECT_DOUBLE_EQ(mTiles->queued()[0].x, 17.5 - 3.5);
    EXPECT_DOUBLE_EQ(mTiles->queued()[0].y, 14.5 - 1.5);
}

// ---- characters ----

TEST_F(GameViewObjects, CharactersAreSkippedByVisibilityCartsSizeAndView) {
    eTile* const site = at(4, 4);
    const auto sanctuarySite = building(4, 4, 1, 1, static_cast<eBuildingType>(100));
    (void)sanctuarySite;
    eTile* const road = at(6, 6);
    road->setBuilding(makeSelfRef<eRoad>(mBoard.get(), 0));
    struct Case {
        const char* what;
        eTile* tile;
        int type;
        // Selects the pass. A character belongs to either the small or the large pass and is
        // skipped by the other, so nobody is drawn twice.
        bool big;
        int view;
        bool visible;
        bool drawn;
    };
    // Several rows form pairs that differ in one field: type 19 is skipped on the site and drawn
    // on the road, type 121 is skipped in the small pass and drawn in the large one.
    const Case cases[] = {
        {"ox cart on a sanctuary site", site, 19, false, 0, true, false},
        {"cart on a sanctuary site", site, 76, false, 0, true, false},
        {"ox cart on a road", road, 19, false, 0, true, true},
        {"invisible", road, 5, false, 0, false, false},
        {"trireme in the small pass", road, 121, false, 0, true, false},
        {"trireme in the large pass", road, 121, true, 0, true, true},
        {"walker in the large pass", road, 5, true, 0, true, false},
        {"filtered out by the view", road, 5, false, 6, true, false},
    };
    for(const Case& c : cases) {
        const auto w = walker(c.tile, c.type);
        w->setVisible(c.visible);
        mView->setViewMode(c.view);
        mLog.clear();
        mView->paintCharacters(c.tile, c.big, false);
        EXPECT_EQ(opsOf(w->sprite.get()).size(), c.drawn ? 1u : 0u) << c.what;
        // The character leaves its tile here, so the next row finds only its own one there.
        w->changeTile(nullptr);
    }
    // On a standing building nobody is drawn.
    const auto granary = building(8, 8, 1, 1, eBuildingType::granary);
    const auto w = walker(at(8, 8), 5);
    mView->paintCharacters(at(8, 8), false, false);
    EXPECT_TRUE(opsOf(w->sprite.get()).empty());
}

TEST_F(GameViewObjects, ASubTilePlaceTurnsWithTheViewAndIsDrawnTruncated) {
    // The two values differ from each other and are not mirror images around 0.5, so a swapped or
    // unmirrored axis gives a visibly different place.
    const double sx = 0.2;
    const double sy = 0.7;
    struct Case {
        int rotation;
        double ox, oy;
    };
    // With these values the place becomes (0.2, 0.7), (0.3, 0.2), (0.8, 0.3) and (0.7, 0.8) for
    // the four rotations.
    const Case cases[] = {{0, sx, sy}, {1, 1 - sy, sx}, {2, 1 - sx, 1 - sy}, {3, sy, 1 - sx}};
    eTile* const t = at(6, 6);
    const auto w = walker(t, 5, sx, sy);
    // The sprite offset is subtracted after being scaled by H / 30, so the negative y offset moves
    // the sprite down.
    w->sprite->setOffset(7, -11);
    for(const Case& c : cases) {
        setRotation(c.rotation);
        int vx = 6;
        int vy = 6;
        toViewCoordinates(vx, vy, c.rotation, mContext.width, mContext.height);
        mLog.clear();
        mView->paintCharacters(t, false, false);
        const auto raw = opsOf(w->sprite.get());
        ASSERT_EQ(raw.size(), 1u) << c.rotation;
        EXPECT_EQ(raw[0].kind, eKind::raw);
        const double a = vx + 0.25 + c.ox;
        const double b = vy + 0.25 + c.oy;
        // The position is cut toward zero, not rounded down: -3.5 becomes -3. This matters left of
        // the origin, where view x is smaller than view y.
        EXPECT_EQ(raw[0].x, static_cast<int>(std::trunc((a - b) * W() / 2 - 7 * H() / 30.0))) << c.rotation;
        EXPECT_EQ(raw[0].y, static_cast<int>(std::trunc((a + b) * H() / 2 + 11 * H() / 30.0))) << c.rotation;
    }
}

TEST_F(GameViewObjects, WalkersRiseOnSlopesAndRaisedRoads) {
    eTile* const t = at(6, 6);
    // Paints one tile and returns the screen y of the first sprite. The large negative value
    // stands for no draw and makes the comparison fail instead of reading an empty list.
    const auto y = [&](eTile* tile) {
        mLog.clear();
        mView->paintCharacters(tile, false, false);
        const auto raw = ops(eKind::raw);
        return raw.empty() ? -99999 : raw[0].y;
    };
    const auto w = walker(t, 5, 0.5, 0.5);
    // Two baselines on level ground, at the middle and at the edge of the tile. Moving along x
    // alone already changes screen y, so each slope check needs the baseline of the same place.
    const int flat = y(t);
    w->setX(1.0);
    const int flatEdge = y(t);
    w->setX(0.5);
    // The lower-right neighbour (x + 1) 4 higher: half-way, a lift of
    // 0.5 x 4 x 0.5 = 1 in both axes, one tile height on screen; next to
    // it the lift equals standing on it (half of 4). Between the heights.
    at(7, 6)->setAltitude(4);
    EXPECT_EQ(y(t), flat - H());
    w->setX(1.0);
    // At the edge the lift is 0.5 x 4 x 1 = 2 on both axes. A lift of 1 on both axes moves the
    // sprite up by (1 + 1) x H / 2 = H pixels, hence 2 x H here.
    EXPECT_EQ(y(t), flatEdge - 2 * H());
    w->setX(0.5);
    // A lower neighbour changes nothing.
    at(7, 6)->setAltitude(-2);
    EXPECT_EQ(y(t), flat);
    // Level ground again, so the lift measured next comes from the road alone.
    at(7, 6)->setAltitude(0);
    // A road raised by 2 lifts its walkers by half of it.
    auto road = makeSelfRef<eRoad>(mBoard.get(), 0);
    road->raise();
    t->setBuilding(road);
    EXPECT_EQ(y(t), flat - H());
}

TEST_F(GameViewObjects, TheHoveredTileTintsItsWalkersAndOverlaysFollow) {
    eTile* const t = at(6, 6);
    const auto w = walker(t, 5, 0.5, 0.5);
    w->setHasOverlay(true);
    // An offset in tiles from the character's place. The overlay has a sprite of its own, so its
    // tint and position are checked apart from the body's.
    w->extra = {0.3, -0.6, sprite(), false};
    mView->setHoverTile(6, 6);
    mView->paintCharacters(t, false, false);
    EXPECT_TRUE(sameColour(tintOf(w->sprite.get()), 200, 200, 255));
    EXPECT_TRUE(sameColour(tintOf(w->extra.texture.get()), 200, 200, 255));
    const auto body = opsOf(w->sprite.get());
    const auto extra = opsOf(w->extra.texture.get());
    ASSERT_EQ(body.size(), 1u);
    ASSERT_EQ(extra.size(), 1u);
    // The same sum as for the body, view place plus 0.25 plus the place in the tile, with the
    // overlay's offset added: 7.05 along x and 6.15 along y.
    const double a = 6 + 0.25 + 0.5 + 0.3;
    const double b = 6 + 0.25 + 0.5 - 0.6;
    EXPECT_EQ(extra[0].x, static_cast<int>(std::trunc((a - b) * W() / 2)));
    EXPECT_EQ(extra[0].y, static_cast<int>(std::trunc((a + b) * H() / 2)));
    mView->setHoverTile(-1, -1);
    mLog.clear();
    mView->paintCharacters(t, false, false);
    EXPECT_FALSE(tintOf(w->sprite.get()));
}

TEST_F(GameViewObjects, ATriremeIsDrawnByTheTileThreeRowsFurtherDown) {
    eTile* const water = at(14, 8);
    const auto boat = walker(water, 121);
    const auto walkerOnIt = walker(water, 5);
    // The tile whose pass draws the large characters of (8, 8).
    eTile* drawer = nullptr;
    // Finds the drawing tile by search: for each tile it follows the links back to the one whose
    // large characters it draws and keeps the tile that ends at the boat.
    forEachTile([&](eTile* t) {
        eTile* const left = upperLeftLink(0, t);
        eTile* const far = left ? eTile::tileRelRotated(left, -2, -3, 0) : nullptr;
        if(far == water) drawer = t;
    });
    ASSERT_NE(drawer, nullptr);
    int vx = drawer->x();
    int vy = drawer->y();
    toViewCoordinates(vx, vy, 0, 20, 40);
    // Screen height grows by half a tile height for each step in vx + vy, so a difference of 6 is
    // three tile heights further down.
    EXPECT_EQ(vx + vy - (14 + 8), 6);
    mView->paintTile(drawer);
    EXPECT_EQ(opsOf(boat->sprite.get()).size(), 1u);
    // The character standing on the boat's own tile is of the small pass, so this later tile must
    // leave it out.
    EXPECT_TRUE(opsOf(walkerOnIt->sprite.get()).empty());
}

TEST_F(GameViewObjects, AHippodromesCharactersAreDrawnFromItsFrontCornerInViewOrder) {
    // The tiles will hold roads, not the piece itself, and each road refers to the piece it
    // crosses. The local pointer keeps the piece alive while the roads are painted.
    auto piece = makeSelfRef<eSpriteBuilding>(mBoard.get(), static_cast<eBuildingType>(191), 4, 4);
    piece->setTileRect({12, 8, 4, 4});
    // Maps each walker's sprite back to its board tile, so the order of the draws can be read as
    // an order of tiles. The name hides the fixture's place() in this test.
    std::map<const eTexture*, std::pair<int, int>> place;
    std::vector<std::shared_ptr<eSpriteCharacter>> walkers;
    for(int x = 12; x < 16; x++) {
        for(int y = 8; y < 12; y++) {
            auto road = makeSelfRef<eRoad>(mBoard.get(), 0);
            road->setCrossedPiece(piece.get());
            at(x, y)->setBuilding(road);
            walkers.push_back(walker(at(x, y), 5));
            place[walkers.back()->sprite.get()] = {x, y};
        }
    }
    struct Case {
        int rotation;
        std::pair<int, int> first, second, last;
    };
    // In view coordinates the order is the same each time: from the back corner, along view x
    // first, then down the rows. In rotation 1 view x rises as board y falls, so (12, 11) is
    // followed by (12, 10).
    const Case cases[] = {
        {0, {12, 8}, {13, 8}, {15, 11}},
        {1, {12, 11}, {12, 10}, {15, 8}},
        {2, {15, 11}, {14, 11}, {12, 8}},
        {3, {15, 8}, {15, 9}, {12, 11}},
    };
    for(const Case& c : cases) {
        setRotation(c.rotation);
        const SDL_Rect v = rotateRect(piece->tileRect(), c.rotation, 20, 40);
        for(int x = 12; x < 16; x++) {
            for(int y = 8; y < 12; y++) {
                // The painter takes no tile and reads it from the context, whose view coordinates
                // depend on the rotation set above.
                current(at(x, y));
                mLog.clear();
                mView->paintHippodromeCharacters();
                const bool corner = mContext.vx == v.x + v.w - 1 && mContext.vy == v.y + v.h - 1;
                const auto raw = ops(eKind::raw);
                // One tile draws all sixteen walkers and the other fifteen draw none, so a full
                // pass shows each walker once.
                ASSERT_EQ(raw.size(), corner ? 16u : 0u) << c.rotation;
                if(!corner) continue;
                EXPECT_EQ(place[raw[0].texture], c.first) << c.rotation;
                EXPECT_EQ(place[raw[1].texture], c.second) << c.rotation;
                EXPECT_EQ(place[raw[15].texture], c.last) << c.rotation;
            }
        }
        // The ordinary pass skips the track's walkers.
        mLog.clear();
        mView->paintCharacters(at(13, 9), false, false);
        EXPECT_TRUE(ops(eKind::raw).empty());
    }
}

// ---- missiles ----

TEST_F(GameViewObjects, MissilesByRotationLessTheirHeight) {
    eTile* const t = at(6, 6);
    const double mx = 0.3;
    const double my = 0.6;
    const double h = 0.5;
    // The position is given in board coordinates, so the tile's own (6, 6) is part of it. The tile
    // still has to be set separately.
    auto arrow = makeSelfRef<eSpriteMissile>(mBoard.get(), eMissileType::arrow, 6 + mx, 6 + my, h);
    arrow->setTile(t);
    struct Case {
        int rotation;
        double x, y;  // relative to the tile's view coordinates
    };
    // The same turn as for characters, with 0.25 added on both axes: rotation 1 gives 1 - 0.6 +
    // 0.25 = 0.65 and 0.3 + 0.25 = 0.55.
    const Case cases[] = {{0, mx + 0.25, my + 0.25},
                          {1, -my + 1.25, mx + 0.25},
                          {2, -mx + 1.25, -my + 1.25},
                          {3, my + 0.25, -mx + 1.25}};
    for(const Case& c : cases) {
        setRotation(c.rotation);
        current(t);
        mLog.clear();
        mView->paintMissiles();
        const auto d = opsOf(arrow->sprite.get());
        ASSERT_EQ(d.size(), 1u) << c.rotation;
        EXPECT_EQ(d[0].kind, eKind::drawCorner);
        // Taking the height off both axes moves the missile straight up on screen, here by half a
        // tile height. A tolerance is used because 6 + 0.3 less 6 is not exactly 0.3 in floating
        // point.
        EXPECT_NEAR(d[0].tx, mContext.vx + c.x - h, 1e-9) << c.rotation;
        EXPECT_NEAR(d[0].ty, mContext.vy + c.y - h, 1e-9) << c.rotation;
    }
}

TEST_F(GameViewObjects, DisasterEffectsAreDrawnLateAndOnlyWhileADisasterRuns) {
    eTile* const t = at(10, 6);
    std::vector<std::shared_ptr<eSpriteMissile>> ms;
    // Types 4 to 6 belong to the late pass. Type 7 is included to show that neither of the two
    // calls below draws it.
    for(int type = 4; type <= 7; type++) {
        ms.push_back(makeSelfRef<eSpriteMissile>(mBoard.get(), static_cast<eMissileType>(type), 10.5, 6.5, 0));
        ms.back()->setTile(t);
    }
    current(t);
    mView->paintMissiles();
    // The ordinary pass skips all four, so the counts after the next call come from that call
    // alone, although the log is not cleared in between.
    for(const auto& m : ms) EXPECT_TRUE(opsOf(m->sprite.get()).empty());
    mView->paintDisasterMissiles(t);
    for(int i = 0; i < 4; i++) EXPECT_EQ(opsOf(ms[i]->sprite.get()).size(), i < 3 ? 1u : 0u) << i + 4;

    // The tile pass draws them from two tiles further on, only while a
    // wave, lava flow or landslide is under way.
    eTile* const later = at(12, 8);
    ASSERT_NE(later, nullptr);
    mLog.clear();
    mView->paintTile(later);
    EXPECT_TRUE(opsOf(ms[0]->sprite.get()).empty());
    // One entry in the list is enough to switch the late pass on, even with nothing filled in.
    mBoard->tidalWaves().push_back(std::make_shared<eGameBoard::eTidalWave>());
    mLog.clear();
    mView->paintTile(later);
    EXPECT_EQ(opsOf(ms[0]->sprite.get()).size(), 1u);
    mBoard->tidalWaves().clear();
}

// ---- banners, guides, markers ----

TEST_F(GameViewObjects, TheSoldierBannerDrawsPoleFlagAndTop) {
    eBannerTextures& b = characters().banners;
    fillTextureCollection(b.rods, 21);
    // Emptied first, so the list ends up with exactly the 23 collections that the modulo below
    // relies on.
    b.flags.clear();
    fillTextureList(b.flags, 7, 23);
    fillTextureCollection(b.tops, 3);
    fillTextureCollection(b.koralithTops, 3);
    eTile* const t = at(6, 6);
    auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::horseman, mBoard.get());
    banner->setCityId(0);
    t->setSoldierBanner(banner.get());
    current(t);
    mView->paintSoldierBanner();
    const double rx = mContext.rx;
    const double ry = mContext.ry;
    const auto pole = opsOf(b.rods.getTexture(0).get());
    ASSERT_EQ(pole.size(), 1u);
    EXPECT_DOUBLE_EQ(pole[0].tx, rx);
    EXPECT_DOUBLE_EQ(pole[0].ty, ry - 1);
    EXPECT_EQ(pole[0].flags, 0x24);
    // At home the flag hangs still: frame 6 of collection id % 23.
    const eTextureCollection& flag = b.flags[static_cast<size_t>(banner->flagIndex() % 23)];
    // Each flag collection has seven frames: 0 to 5 are the waving ones used further down, and 6
    // is the still one.
    const auto still = opsOf(flag.getTexture(6).get());
    ASSERT_EQ(still.size(), 1u);
    EXPECT_DOUBLE_EQ(still[0].tx, rx - 1);
    EXPECT_DOUBLE_EQ(still[0].ty, ry - 2.6);
    // Top 1 here and top 0 of the second set later agree with the row for kind 1 in the table of
    // the next test.
    const auto top = opsOf(b.tops.getTexture(1).get());
    ASSERT_EQ(top.size(), 1u);
    EXPECT_DOUBLE_EQ(top[0].tx, rx - 2.5);
    EXPECT_DOUBLE_EQ(top[0].ty, ry - 3.5);
    EXPECT_FALSE(tintOf(b.rods.getTexture(0).get()));

    // Out in the field it waves; selected it is red, hovered cyan; an
    // Atlantean city takes the second tops.
    banner->setHome(false);
    banner->setSelected(true);
    mBoard->boardCity(0)->setAtlantean(true);
    // Painting whole frames advances the frame counter, which the waving flag is timed by.
    for(int i = 0; i < 12; i++) mView->paintEvent(mPainter);
    // The full paints ran over the whole view, so the test's context is bound again before a
    // single painter is called. It still holds the tile set by current(t).
    mView->setPaintContext(&mContext);
    // Each picture lasts five counts: a counter of 12 gives 12 / 5 = 2, so frame 2. It is read
    // after the paints, since they change it.
    const int frame = (mView->frameCount() / 5) % 6;
    mLog.clear();
    mView->paintSoldierBanner();
    EXPECT_EQ(opsOf(flag.getTexture(frame).get()).size(), 1u);
    EXPECT_TRUE(sameColour(tintOf(b.rods.getTexture(0).get()), 255, 125, 125));
    EXPECT_EQ(opsOf(b.koralithTops.getTexture(0).get()).size(), 1u);
    mView->setHoverTile(6, 6);
    mLog.clear();
    mView->paintSoldierBanner();
    // The banner is still selected, so this also shows that the hover colour wins over the
    // selection colour.
    EXPECT_TRUE(sameColour(tintOf(b.rods.getTexture(0).get()), 175, 255, 255));
    // The banner is a local object and goes away at the end of the test, before the fixture's
    // board, so its pointer is taken off the tile first.
    t->setSoldierBanner(nullptr);
}

TEST_F(GameViewObjects, BannerTopsAndMarkerIconsByKind) {
    struct Top {
        int kind;
        int normal;
        int alternative;  // in the second set, -1 none
        int alternativeNormal;  // a normal top with the alternative banner
    };
    const Top tops[] = {{0, 0, 2, -1}, {1, 1, 0, -1}, {2, 2, 1, -1}, {3, -1, -1, -1},
                        {4, 0, -1, 0}, {5, -1, -1, -1}, {6, -1, -1, -1}, {-1, -1, -1, -1}};
    // Covers each kind twice, without and with the alternative set, and includes -1 as an input
    // that must give no top.
    for(const Top& t : tops) {
        const eBannerTopChoice n = bannerTopOf(t.kind, false);
        EXPECT_FALSE(n.alternative) << t.kind;
        EXPECT_EQ(n.index, t.normal) << t.kind;
        const eBannerTopChoice a = bannerTopOf(t.kind, true);
        // Kinds with a top in the second set take that one, others fall back: kind 1 gives 0 of
        // the second set, kind 4 keeps normal top 0, and kind 3 has none either way.
        EXPECT_EQ(a.index, t.alternative >= 0 ? t.alternative : t.alternativeNormal) << t.kind;
        EXPECT_EQ(a.alternative, t.alternative >= 0) << t.kind;
    }
    // Icons: bannerTop n (images 28 + n), 12 the deer top.
    const std::pair<int, int> icons[] = {{0, 9},  {1, 12}, {2, 1},  {3, 2},  {4, 3},  {5, 10}, {6, 0}, {7, 8},
                                         {8, 1},  {9, 11}, {10, -1}, {11, 4}, {12, 5}, {13, 0}, {14, -1}, {-1, -1}};
    // The result -1 means no icon. It is expected for kind 10 and for 14 and -1, the values just
    // outside the listed range.
    for(const auto& [kind, icon] : icons) EXPECT_EQ(markerIconOf(kind), icon) << kind;
}

TEST_F(GameViewObjects, EditorMarkersShowFlagDigitAndIcon) {
    fillTextureCollection(buildings().bannerRod, 8);
    buildings().bannerTop2 = sprite();
    buildings().deerTop = sprite();
    eTile* const t = at(6, 6);
    // The last argument is the kind: markerIconOf(3) is 2, which is why bannerTop2 is expected
    // below.
    createBanner(13, t, mBoard.get(), 3);
    current(t);
    mView->paintEditorMarkers();
    // The edit menu is not marked visible in the context yet, and then not even the flag is drawn.
    EXPECT_TRUE(mLog.empty());
    mContext.editMenuVisible = true;
    mView->paintEditorMarkers();
    const auto icon = opsOf(buildings().bannerTop2.get());
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_DOUBLE_EQ(icon[0].tx, mContext.rx - 2.5);
    EXPECT_DOUBLE_EQ(icon[0].ty, mContext.ry - 3.5);
    const auto digit = opsOf(mDigits[3].get());
    ASSERT_EQ(digit.size(), 1u);
    EXPECT_DOUBLE_EQ(digit[0].tx, mContext.rx - 1.65);
    EXPECT_DOUBLE_EQ(digit[0].ty, mContext.ry - 2.6);
    // A deer spawner shows the deer top; kind 10 no icon.
    eTile* const d = at(7, 6);
    createBanner(1, d, mBoard.get(), 1);
    // The marker painter reads the tile from the context, so moving to the second banner needs a
    // new call.
    current(d);
    mLog.clear();
    mView->paintEditorMarkers();
    EXPECT_EQ(opsOf(buildings().deerTop.get()).size(), 1u);
}

// The same on a board of the scenario editor.
class GameViewEditorObjects : public GameViewObjects {
protected:
    void SetUp() override {
        // Set before the base SetUp() runs, because that passes the flag to the board and then
        // builds the view; setting it afterwards would be too late.
        mEditorBoard = true;
        GameViewObjects::SetUp();
    }
};

TEST_F(GameViewEditorObjects, TheEditorTintsByPlayerAndTheEraseTintWins) {
    ASSERT_TRUE(mView->editorMode());
    const auto own = building(4, 4, 1, 1, eBuildingType::granary);
    mView->paintBuilding(at(4, 4));
    // Which player owns the building is not fixed by this test, so it asks and expects the
    // greenish tint for the editor's own player and the reddish one for another.
    const bool ownPlayer = own->playerId() == mBoard->editorPlayer();
    if(ownPlayer) EXPECT_TRUE(sameColour(tintOf(own->texture.get()), 200, 255, 200));
    else EXPECT_TRUE(sameColour(tintOf(own->texture.get()), 255, 200, 200));
    mView->setHoverTile(4, 4);
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    mLog.clear();
    mView->paintBuilding(at(4, 4));
    // tintOf() returns the last tint, so this proves that the erase colour is the one in force
    // when both apply.
    EXPECT_TRUE(sameColour(tintOf(own->texture.get()), 255, 175, 175));
}

TEST_F(GameViewObjects, PatrolGuidesAreNumberedFromOneAndRedOffTheRoutes) {
    fillTextureCollection(buildings().bannerRod, 8);
    const auto fountain = place<eFountain>(6, 2, 2, 2, 0);
    std::vector<std::pair<int, int>> guides;
    // Ten guides on tiles (5, 2) to (14, 2), so the numbering gets past 9.
    for(int i = 0; i < 10; i++) guides.emplace_back(5 + i, 2);
    fountain->setPatrolGuides(guides);
    mView->setSelectedObject(fountain.get());
    // The painter works from the selected object, so the test stops here if the selection does not
    // lead back to the fountain.
    ASSERT_EQ(mView->liveSelectedObject(), fountain.get());
    struct Case {
        int x;
        int digit;  // -1: no flag
    };
    // The digit is the guide's position counted from one, modulo ten: x = 5 is the first and shows
    // 1, x = 14 is the tenth and shows 0. No guide lies at x = 15.
    for(const Case c : {Case{5, 1}, Case{9, 5}, Case{14, 0}, Case{15, -1}}) {
        current(at(c.x, 2));
        mLog.clear();
        mView->paintPatrolGuides();
        if(c.digit < 0) {
            EXPECT_TRUE(mLog.empty()) << c.x;
            continue;
        }
        ASSERT_EQ(opsOf(mDigits[static_cast<size_t>(c.digit)].get()).size(), 1u) << c.x;
        const auto flags = ops(eKind::draw);
        // The flag comes first, then its digit, so entry 0 is the flag whose place and colour are
        // checked.
        ASSERT_EQ(flags.size(), 2u);
        EXPECT_DOUBLE_EQ(flags[0].tx, mContext.rx);
        EXPECT_DOUBLE_EQ(flags[0].ty, mContext.ry - 1);
        // No computed route passes there yet.
        EXPECT_TRUE(sameColour(tintOf(flags[0].texture), 255, 125, 125)) << c.x;
    }
    // The view was given a plain pointer, so the selection is dropped while the fountain is still
    // alive.
    mView->setSelectedObject(nullptr);
}

} // namespace objectpainttest
