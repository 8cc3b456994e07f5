/*
 * Lays out pyramids of types 127 to 180 on a real board and checks the placement of their
 * elements, the stage order, the completion message and the drawn images. The layout fixture's
 * make() sets the geometry and then calls buildElements(), which puts one element on each tile.
 * Building a stage means raising the element's count, then calling stageBuilt() on it and
 * partBuilt() on the pyramid. The drawing tests mostly set the count alone, since finished images
 * depend on little else. All pyramids use the same corner, so a test usually erases one before it
 * makes the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "board/eevent.h"
#include "board/eeventdata.h"
#include "buildings/buildingtestutil.h"
#include "buildings/pyramids/epyramid.h"
#include "buildings/pyramids/epyramidelement.h"
#include "support/texturetestutil.h"

namespace {

// Pyramids are laid out with their corner at (15, 0): every footprint up
// to 9 x 11 lies on the fixture's board.
class ePyramidLayoutTest : public eBuildingFixture {
protected:
    // Pyramids are erased and released while the board still exists, and the board clears its
    // pending deletes before the base fixture tears it down.
    void TearDown() override {
        for(const auto& p : pyramids) p->erase();
        pyramids.clear();
        board->clearPendingDeletes();
        eBuildingFixture::TearDown();
    }

    // Rotation, rectangle and centre tile are set before buildElements(), which lays the elements
    // out from them. The returned reference is valid only while the pyramids list holds the
    // object, so it must not be used after that list is cleared.
    ePyramid& make(int type, const std::vector<bool>& materials = {}, bool flipped = false) {
        const auto [w, h] = pyramidFootprint(static_cast<eBuildingType>(type), flipped);
        const auto p = makeSelfRef<ePyramid>(board.get(), static_cast<eBuildingType>(type), w, h, 0);
        p->setRotated(flipped);
        p->setTileRect({15, 0, w, h});
        p->setCentreTile(at(15 + w / 2, h / 2));
        p->buildElements(materials);
        pyramids.push_back(p);
        return *p;
    }

    // The element on the tile at (dx, dy) from the pyramid's corner.
    template <typename T = ePyramidElement>
    T* element(int dx, int dy) const {
        // Gives null for a tile off the board, an empty tile and an element of another type alike,
        // so callers assert the result before using it.
        const eTile* const t = at(15 + dx, dy);
        return t ? dynamic_cast<T*>(t->building().get()) : nullptr;
    }

    static int stageTotal(const ePyramid& p) {
        int n = 0;
        for(const auto& e : p.parts()) n += e->stageCount();
        return n;
    }

    // Finishes the next stage of the element the way an artisan does.
    static void buildStage(ePyramid& p, ePyramidElement& e) {
        // The order matters: stageBuilt() works from the new count and raises the tile, and
        // partBuilt() then lets the pyramid update which elements are blocked and whether it is
        // complete.
        e.setStagesDone(e.stagesDone() + 1);
        e.stageBuilt();
        p.partBuilt();
    }

    std::vector<std::shared_ptr<ePyramid>> pyramids;
};

TEST_F(ePyramidLayoutTest, EveryTypeCoversItsFootprintWithOneElementPerTile) {
    // An element on level L has 4 x L stages plus its own. Type 127 is 8 walls with 1 stage and a
    // top with 5, so 13. Type 128 is 16 x 1 + 8 x 5 + 9 = 65.
    const std::map<int, int> stages = {{127, 13}, {128, 65},  {129, 189}, {130, 417},
                                       {131, 65}, {132, 116}, {133, 288}, {176, 275},
                                       {177, 285}, {178, 259}, {179, 353}, {180, 173}};
    for(int type = 127; type <= 180; type++) {
        SCOPED_TRACE(type);
        ePyramid& p = make(type);
        const auto [w, h] = pyramidSize(type - 127);
        ASSERT_EQ(static_cast<int>(p.parts().size()), w * h);
        std::set<std::pair<int, int>> covered;
        for(const auto& part : p.parts()) {
            const SDL_Rect r = part->tileRect();
            EXPECT_EQ(r.w, 1);
            EXPECT_EQ(r.h, 1);
            EXPECT_TRUE(r.x >= 15 && r.x < 15 + w && r.y >= 0 && r.y < h);
            EXPECT_EQ(at(r.x, r.y)->building().get(), part.get());
            EXPECT_EQ(part->centreTile(), at(r.x, r.y));
            EXPECT_EQ(part->monument(), &p);
            // The set drops duplicates. With each tile inside the footprint and w x h distinct
            // places, no tile is left out or used twice.
            covered.insert({r.x, r.y});
        }
        EXPECT_EQ(static_cast<int>(covered.size()), w * h);
        int expected = 0;
        // Types missing from the map belong to the three god families, 134 to 147, 148 to 161 and
        // 162 to 175, whose members share one stage count.
        if(const auto it = stages.find(type); it != stages.end()) expected = it->second;
        else if(type <= 147) expected = 13;
        else if(type <= 161) expected = 114;
        else expected = 222;
        EXPECT_EQ(stageTotal(p), expected);
        p.erase();
    }
    board->clearPendingDeletes();
    pyramids.clear();
}

TEST_F(ePyramidLayoutTest, RingsAreWalkedFromTheCornerWithEdgeShapesInWalkingOrder) {
    ePyramid& small = make(127);
    struct eWallAt {
        int x, y, direction, shape;
    };
    // Rows hold x, y, direction and shape. The walk goes right along the top, down, back left and
    // up again; corners get the odd directions and shape 0, edges the even ones and shape 1.
    const std::vector<eWallAt> ring = {{0, 0, 7, 0}, {1, 0, 0, 1}, {2, 0, 1, 0}, {2, 1, 2, 1},
                                       {2, 2, 3, 0}, {1, 2, 4, 1}, {0, 2, 5, 0}, {0, 1, 6, 1}};
    ASSERT_EQ(small.parts().size(), 9u);
    for(size_t i = 0; i < ring.size(); i++) {
        const auto* const w = dynamic_cast<const ePyramidWall*>(small.parts()[i].get());
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->tileRect().x, 15 + ring[i].x) << i;
        EXPECT_EQ(w->tileRect().y, ring[i].y) << i;
        EXPECT_EQ(w->direction(), ring[i].direction) << i;
        EXPECT_EQ(w->shape(), ring[i].shape) << i;
        EXPECT_EQ(w->level(), 0);
    }
    EXPECT_NE(dynamic_cast<const ePyramidTop*>(small.parts()[8].get()), nullptr);
    EXPECT_EQ(small.parts()[8]->tileRect().x, 16);

    // Apart top/bottom and right/left shapes, the bottom and left edges
    // walked backwards.
    ePyramid& altar = make(177);
    (void)altar;
    // Shapes follow the walk, not the coordinates: on the top edge x 3 has shape 2 and x 4 has
    // shape 3, while on the bottom edge x 4 comes first and has shape 2. The last three rows lie
    // on a ring two tiles further in.
    const std::vector<eWallAt> walls = {{3, 0, 0, 2}, {4, 0, 0, 3}, {7, 3, 2, 1}, {7, 4, 2, 3},
                                        {4, 7, 4, 2}, {3, 7, 4, 3}, {0, 4, 6, 1}, {0, 3, 6, 3},
                                        {2, 3, 6, 3}, {5, 3, 2, 1}, {3, 2, 0, 2}};
    // A second pyramid cannot share the tiles: look the walls up in the
    // altar pyramid's own list instead.
    for(const auto& c : walls) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const ePyramidWall* found = nullptr;
        for(const auto& e : altar.parts()) {
            if(e->tileRect().x == 15 + c.x && e->tileRect().y == c.y) {
                found = dynamic_cast<const ePyramidWall*>(e.get());
            }
        }
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->direction(), c.direction);
        EXPECT_EQ(found->shape(), c.shape);
    }
}

// What stands on each tile of a pyramid, by its place from the corner:
// the element's type, level and the way it faces (a wall's direction and
// shape, a statue's or monument's orientation, a part's role).
struct ePieceAt {
    // A value of -1 marks a property the element's type does not have, so comparing two pieces
    // also compares which properties they have.
    int type, level, direction, shape, orientation, role;
    bool operator==(const ePieceAt&) const = default;
};
std::map<std::pair<int, int>, ePieceAt> piecesOf(const ePyramid& p) {
    std::map<std::pair<int, int>, ePieceAt> out;
    for(const auto& part : p.parts()) {
        const auto* const e = dynamic_cast<const ePyramidElement*>(part.get());
        if(!e) continue;
        ePieceAt a{static_cast<int>(e->type()), e->level(), -1, -1, -1, -1};
        if(const auto* const w = dynamic_cast<const ePyramidWall*>(e)) {
            a.direction = w->direction();
            a.shape = w->shape();
        }
        if(const auto* const s = dynamic_cast<const ePyramidStatue*>(e)) a.orientation = s->orientation();
        if(const auto* const m = dynamic_cast<const ePyramidMonument*>(e)) a.orientation = m->orientation();
        if(const auto* const b = dynamic_cast<const ePyramidBuildingPart*>(e)) a.role = b->role();
        const SDL_Rect r = e->tileRect();
        // Places are counted from the pyramid's own corner, which lets layouts with different
        // footprints be compared.
        out[{r.x - p.tileRect().x, r.y - p.tileRect().y}] = a;
    }
    return out;
}

// A flipped pyramid is the layout mirrored across its corner's diagonal:
// the footprint turned, each piece at (y, x), walls facing the mirrored
// direction, statues and monuments the mirrored way; large elements keep
// their square of parts, each part with the role of its corner.
TEST_F(ePyramidLayoutTest, AFlippedPyramidIsItsLayoutMirrored) {
    for(int type = 127; type <= 180; type++) {
        SCOPED_TRACE(type);
        ePyramid& plain = make(type);
        EXPECT_FALSE(plain.rotated());
        // The pieces are copied out as plain values because the straight pyramid has to be erased
        // before the flipped one can take its tiles.
        const auto straight = piecesOf(plain);
        plain.erase();
        board->clearPendingDeletes();
        pyramids.clear();
        ePyramid& flipped = make(type, {}, true);
        EXPECT_TRUE(flipped.rotated());
        const auto [w, h] = pyramidSize(type - 127);
        EXPECT_EQ(flipped.tileRect().w, h);
        EXPECT_EQ(flipped.tileRect().h, w);
        const auto mirrored = piecesOf(flipped);
        ASSERT_EQ(mirrored.size(), straight.size());
        ASSERT_EQ(static_cast<int>(mirrored.size()), w * h);
        for(const auto& [at, piece] : straight) {
            ePieceAt expected = piece;
            // Mirroring swaps 0 with 6, 1 with 5 and 2 with 4, while the corners 3 and 7 on the
            // diagonal keep their direction. For instance, (14 - 1) % 8 = 5. Orientations swap as
            // 0 with 3 and 1 with 2.
            if(piece.direction >= 0) expected.direction = (14 - piece.direction) % 8;
            if(piece.orientation >= 0) expected.orientation = 3 - piece.orientation;
            // A part's role names its corner of the square: the two side
            // corners trade places.
            if(piece.role == 1 || piece.role == 3) expected.role = 4 - piece.role;
            const auto it = mirrored.find({at.second, at.first});
            ASSERT_NE(it, mirrored.end()) << at.first << "," << at.second;
            EXPECT_TRUE(it->second == expected) << at.first << "," << at.second;
        }
        flipped.erase();
        board->clearPendingDeletes();
        pyramids.clear();
    }
}

TEST_F(ePyramidLayoutTest, LargeElementsGetBuildingPartsWithRoles) {
    ePyramid& p = make(180);
    const auto* const museum = element<ePyramidMuseum>(6, 6);
    ASSERT_NE(museum, nullptr);
    EXPECT_EQ(museum->level(), 1);
    EXPECT_EQ(museum->size(), 6);
    int parts = 0;
    for(int x = 1; x <= 6; x++) {
        for(int y = 1; y <= 6; y++) {
            // The main element stands on the far corner (6, 6) of its 6 x 6 square, which leaves
            // 35 tiles for parts. Only the other three corners carry a role; the remaining parts
            // have role 0.
            if(x == 6 && y == 6) continue;
            const auto* const part = element<ePyramidBuildingPart>(x, y);
            ASSERT_NE(part, nullptr) << x << "," << y;
            parts++;
            EXPECT_EQ(part->mainElement(), museum);
            EXPECT_EQ(part->level(), 1);
            int role = 0;
            if(x == 1 && y == 6) role = 3;
            if(x == 6 && y == 1) role = 1;
            if(x == 1 && y == 1) role = 2;
            EXPECT_EQ(part->role(), role) << x << "," << y;
        }
    }
    EXPECT_EQ(parts, 35);
    // Parts follow their main element in the list.
    const auto& list = p.parts();
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& e) { return e.get() == museum; });
    ASSERT_NE(it, list.end());
    EXPECT_EQ((*(it + 1))->tileRect().x, 15 + 6);
    EXPECT_EQ((*(it + 1))->tileRect().y, 5);
}

TEST_F(ePyramidLayoutTest, StagesTakeEachLevelsMaterialFromTheGroundUp) {
    ePyramid& p = make(127, {false, true});
    const auto* const wall = element(0, 0);
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->stageCount(), 1);
    EXPECT_EQ(wall->stages()[0].marble, 2);
    EXPECT_EQ(wall->stages()[0].orichalc, 1);
    const auto* const top = element<ePyramidTop>(1, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->stageCount(), 5);
    // The top is on level 1: four stages in the white of level 0, then its own in black, so the
    // last entry has no marble.
    const int marble[5] = {1, 0, 1, 0, 0};
    for(int i = 0; i < 5; i++) EXPECT_EQ(top->stages()[i].marble, marble[i]) << i;
    EXPECT_EQ(top->stages()[4].blackMarble, 2);
    const eSanctCost total = p.totalMaterials();
    // Eight walls at 2 marble and 1 orichalc give 16 and 8; the two white stages of the top bring
    // marble to 18.
    EXPECT_EQ(total.marble, 18);
    EXPECT_EQ(total.orichalc, 8);
    EXPECT_EQ(total.blackMarble, 2);

    // The god monument's first group is of white marble, the second of
    // black: the family types add [white, black] to the given list.
    ePyramid& god = make(150);
    EXPECT_EQ(god.levelMaterials(), (std::vector<bool>{false, true}));
    const ePyramidMonument* monument = nullptr;
    for(const auto& e : god.parts()) {
        if(!monument) monument = dynamic_cast<const ePyramidMonument*>(e.get());
    }
    ASSERT_NE(monument, nullptr);
    // Stage 0 opens the group of level 0 and stage 4 that of level 1, so these two show the change
    // from white to black.
    EXPECT_EQ(monument->stages()[0].marble, 1);
    EXPECT_EQ(monument->stages()[4].blackMarble, 1);
    EXPECT_EQ(make(148, {false, true}).levelMaterials(),
              (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(pyramidGodType(eBuildingType::pyramid1), eGodType::koralith);
    EXPECT_EQ(pyramidGodType(static_cast<eBuildingType>(146)), eGodType::koralith);
}

// The four stages of a group each raise the tile by 1. After that the top waits, because its own
// stage belongs to level 1 while the walls on level 0 are unfinished.
TEST_F(ePyramidLayoutTest, LevelStagesRaiseTheTileAndUpperLayersWaitForLowerOnes) {
    ePyramid& p = make(127, {false, true});
    auto* const top = element<ePyramidTop>(1, 1);
    ASSERT_NE(top, nullptr);
    const int ground = at(16, 1)->altitude();
    for(int i = 1; i <= 4; i++) {
        buildStage(p, *top);
        EXPECT_EQ(at(16, 1)->altitude(), ground + i);
    }
    EXPECT_EQ(top->currentLevel(), 1);
    EXPECT_TRUE(top->blocked());
    std::vector<ePyramidElement*> walls;
    for(const auto& e : p.parts()) {
        if(auto* const w = dynamic_cast<ePyramidWall*>(e.get())) walls.push_back(w);
    }
    ASSERT_EQ(walls.size(), 8u);
    // The top stays blocked until the last of the eight walls is done; a single unfinished wall is
    // enough to hold it back.
    for(size_t i = 0; i < walls.size(); i++) {
        EXPECT_TRUE(top->blocked()) << i;
        EXPECT_FALSE(walls[i]->blocked());
        buildStage(p, *walls[i]);
    }
    EXPECT_FALSE(top->blocked());
    // The own stage raises nothing.
    buildStage(p, *top);
    EXPECT_EQ(at(16, 1)->altitude(), ground + 4);
    EXPECT_EQ(p.progress(), 100);
}

TEST_F(ePyramidLayoutTest, CompletionIsSignalledOnceWithTheTypesMessage) {
    struct eCase {
        int type;
        int code;
        eGodType god;
    };
    const eCase cases[] = {{127, 9, eGodType::koralith},
                           {130, 12, eGodType::koralith},
                           {150, 17, static_cast<eGodType>(2)}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<std::pair<int, eEventData>> messages;
        board->setEventHandler([&](eEvent e, eEventData& d) {
            messages.emplace_back(static_cast<int>(e), d);
        });
        ePyramid& p = make(c.type);
        // Read after make(), so that only changes caused by building are counted.
        const int changes = city->monumentChanges();
        // Lowest layers first, as the blocking allows.
        bool progress = true;
        // Each sweep builds one stage on every element that is neither finished nor blocked, and
        // the loop ends when a sweep builds nothing. If elements blocked each other for good, it
        // would end too, and the check for finished parts below would fail.
        while(progress) {
            progress = false;
            for(const auto& e : p.parts()) {
                auto* const el = dynamic_cast<ePyramidElement*>(e.get());
                if(el->finished() || el->blocked()) continue;
                buildStage(p, *el);
                progress = true;
            }
        }
        for(const auto& e : p.parts()) EXPECT_TRUE(e->finished());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].first, c.code);
        EXPECT_EQ(messages[0].second.god, c.god);
        EXPECT_EQ(messages[0].second.tile, p.centreTile());
        EXPECT_EQ(city->monumentChanges(), changes + 1);
        p.erase();
        board->clearPendingDeletes();
        pyramids.clear();
    }
}

// Fills the texture collections so that each image is a distinct object. Comparing the returned
// pointers then shows exactly which image was picked. The museum shares its texture with the last
// image of the first sheet.
class ePyramidDrawingTest : public ePyramidLayoutTest {
protected:
    void SetUp() override {
        ePyramidLayoutTest::SetUp();
        fillTextureCollection(t().koralithPyramid, 45);
        fillTextureCollection(t().koralithPyramid2, 38);
        fillTextureCollection(t().sanctuaryUnfinishedTiles, 6);
        fillTextureCollection(t().palaceTiles, 2);
        t().museum = t().koralithPyramid.getTexture(44);
    }
    eBuildingTextures& t() { return eGameTextures::buildingTextures[1]; }
    // Image numbers in these tests count from 1 and the collection counts from 0, so kp(26) is
    // entry 25.
    std::shared_ptr<eTexture> kp(int image) { return t().koralithPyramid.getTexture(image - 1); }
    std::shared_ptr<eTexture> kp2(int image) { return t().koralithPyramid2.getTexture(image - 1); }

    eTestTextureRegistry textures;
};

TEST_F(ePyramidDrawingTest, FinishedPiecesShowTheirSheetImages) {
    ePyramid& black = make(127, {true, false});
    auto* const wall = element<ePyramidWall>(1, 2);
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->direction(), 4);
    EXPECT_EQ(wall->getTexture(1), nullptr);
    // Only the count is set, without stageBuilt() or partBuilt(): an unfinished wall has no
    // texture of its own, and a full count is enough to give it one.
    wall->setStagesDone(wall->stageCount());
    // Direction 4 with shape 1: base 15, black 32, ground sheet 30.
    EXPECT_EQ(wall->getTexture(1), kp2(30));
    black.erase();
    board->clearPendingDeletes();
    pyramids.clear();

    ePyramid& museum = make(180, {true});
    // A ring-0 wall of direction 4, shape 3 on black ground: image 32.
    auto* const shaped = element<ePyramidWall>(2, 7);
    ASSERT_NE(shaped, nullptr);
    ASSERT_EQ(shaped->shape(), 3);
    shaped->setStagesDone(1);
    EXPECT_EQ(shaped->getTexture(1), kp2(32));
    (void)museum;
}

TEST_F(ePyramidDrawingTest, UpperWallsTopsAndTilesByLevelMaterial) {
    // Level 0 is black, level 1 white and level 2 black, so the wall on level 1 and the top on
    // level 2 draw from different materials.
    ePyramid& p = make(128, {true, false, true});
    auto* const upper = element<ePyramidWall>(2, 1);
    ASSERT_NE(upper, nullptr);
    ASSERT_EQ(upper->direction(), 0);
    ASSERT_EQ(upper->level(), 1);
    upper->setStagesDone(upper->stageCount());
    // The image follows the view as well as the wall: a quarter turn moves the direction 0 wall
    // from image 2 to image 4.
    board->setRotation(1);
    EXPECT_EQ(upper->getTexture(1), kp(4));
    board->setRotation(0);
    EXPECT_EQ(upper->getTexture(1), kp(2));
    auto* const top = element<ePyramidTop>(2, 2);
    top->setStagesDone(top->stageCount());
    EXPECT_EQ(top->getTexture(1), kp(26));
    (void)p;

    // A variant-0 tile on level 0 is paved whatever the ground's material.
    ePyramid& god = make(176, {true, true});
    auto* const tile = element<ePyramidTile>(0, 0);
    ASSERT_NE(tile, nullptr);
    tile->setStagesDone(tile->stageCount());
    EXPECT_EQ(tile->getTexture(1), t().palaceTiles.getTexture(0));
    auto* const raised = element<ePyramidTile>(3, 2);
    ASSERT_NE(raised, nullptr);
    raised->setStagesDone(raised->stageCount());
    EXPECT_EQ(raised->getTexture(1), kp2(33));
    auto* const patterned = element<ePyramidTile>(2, 2);
    patterned->setStagesDone(patterned->stageCount());
    EXPECT_EQ(patterned->getTexture(1), kp2(34));
    (void)god;
}

TEST_F(ePyramidDrawingTest, GroundAndBlocksWhileLevelsAreLaid) {
    ePyramid& p = make(127, {true});
    auto* const top = element<ePyramidTop>(1, 1);
    // The seed chooses the bare ground image: 9 gives entry 3 of the 6 available, which fits 9
    // modulo 6.
    at(16, 1)->setSeed(9);
    auto e = top->getTextureEntry(16, 1, 1);
    EXPECT_EQ(e.texture, t().sanctuaryUnfinishedTiles.getTexture(3));
    EXPECT_TRUE(e.lastFlag);
    EXPECT_FALSE(e.drawOverlays);
    EXPECT_EQ(top->getTextureEntry(17, 1, 1).texture, nullptr);
    struct eBlock {
        int done;
        int image;
        double offset;
    };
    // Level 0 is black: blocks 40-42, the finished one 44 (43 blocked).
    for(const eBlock c : {eBlock{1, 40, 0.}, eBlock{2, 41, 1.}, eBlock{3, 42, 1.},
                          eBlock{4, 44, 0.}}) {
        // stageBuilt() runs here without partBuilt(), so the pyramid has not yet recomputed
        // blocking. That is why the fourth stage shows the finished block, image 44, although the
        // walls of level 0 are still unbuilt.
        top->setStagesDone(c.done);
        top->stageBuilt();
        e = top->getTextureEntry(16, 1, 1);
        EXPECT_EQ(e.texture, kp(c.image)) << c.done;
        EXPECT_EQ(e.offsetX, c.offset) << c.done;
        EXPECT_EQ(e.offsetY, c.offset) << c.done;
    }
    // Now the pyramid notices the unfinished walls and blocks the top, which changes the image
    // from 44 to 43 and the offset from 0 to 2.
    p.partBuilt();
    ASSERT_TRUE(top->blocked());
    e = top->getTextureEntry(16, 1, 1);
    EXPECT_EQ(e.texture, kp(43));
    EXPECT_EQ(e.offsetX, 2.);
}

TEST_F(ePyramidDrawingTest, LargeElementsAreDrawnByTheCornerFacingTheView) {
    ePyramid& p = make(180);
    for(const auto& e : p.parts()) e->setStagesDone(e->stageCount());
    auto* const museum = element<ePyramidMuseum>(6, 6);
    auto* const role2 = element<ePyramidBuildingPart>(1, 1);
    auto* const role1 = element<ePyramidBuildingPart>(6, 1);
    // One element draws the picture for the whole square, moved from its corner tile towards the
    // middle. The shift of 2.5 is half of the five steps between two corners of a 6 x 6 square.
    auto e = museum->getTextureEntry(21, 6, 1);
    EXPECT_EQ(e.texture, t().museum);
    EXPECT_EQ(e.offsetX, -2.5);
    EXPECT_EQ(e.offsetY, 2.5);
    EXPECT_FALSE(e.lastFlag);
    EXPECT_EQ(role2->getTextureEntry(16, 1, 1).texture, nullptr);
    // After a half turn the opposite corner faces the view, so the part with role 2 takes over the
    // drawing from its own tile and the museum element returns nothing. Otherwise the picture
    // would appear twice.
    board->setRotation(2);
    EXPECT_EQ(museum->getTextureEntry(21, 6, 1).texture, nullptr);
    e = role2->getTextureEntry(16, 1, 1);
    EXPECT_EQ(e.texture, t().museum);
    EXPECT_EQ(e.rect.x, 16);
    EXPECT_EQ(e.rect.y, 1);
    EXPECT_EQ(e.offsetX, -2.5);
    EXPECT_EQ(role1->getTextureEntry(21, 1, 1).texture, nullptr);
}

}
