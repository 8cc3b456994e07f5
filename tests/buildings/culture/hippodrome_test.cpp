#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "buildings/buildingtestutil.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/eroad.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/eracinghorse.h"
#include "support/texturetestutil.h"
#include "textures/ebuildingtextures.h"

namespace {

using ePoint = eMissile::ePoint;

// A square track of four curves in a 2 x 2 block of pieces: kind 7 at
// (16, 0), 1 at (20, 0), 3 at (20, 4) and the start, kind 5, at (16, 4).
class eHippodromeTrackTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        square();
    }
    void TearDown() override {
        track.reset();
        roads.clear();
        pieces.clear();
        eBuildingFixture::TearDown();
    }

    std::shared_ptr<eHippodromePiece> piece(int kind, int x, int y) {
        auto p = place(makeSelfRef<eHippodromePiece>(board.get(), 0), x, y);
        p->setKind(kind);
        pieces.push_back(p);
        return p;
    }
    void square() {
        piece(7, 16, 0);
        piece(1, 20, 0);
        piece(3, 20, 4);
        piece(5, 16, 4);
        track = std::make_shared<eHippodrome>(0, board.get());
        track->buildLoop(pieces[0].get());
    }
    std::shared_ptr<eRoad> road(int x, int y) {
        auto r = place(makeSelfRef<eRoad>(board.get(), 0), x, y);
        roads.push_back(r);
        return r;
    }
    // The racing horses on the board's tiles.
    int horsesOnBoard() const {
        int n = 0;
        for(int x = 15; x <= 30; x++) {
            for(int y = 0; y <= 10; y++) {
                const eTile* const t = at(x, y);
                if(!t) continue;
                for(const auto& m : t->missiles()) n += m && m->type() == eMissileType::racingHorse;
            }
        }
        return n;
    }

    std::vector<std::shared_ptr<eHippodromePiece>> pieces;
    std::vector<std::shared_ptr<eRoad>> roads;
    std::shared_ptr<eHippodrome> track;
};

void expectPoint(const ePoint& p, double x, double y) {
    EXPECT_DOUBLE_EQ(p.x, x);
    EXPECT_DOUBLE_EQ(p.y, y);
    EXPECT_DOUBLE_EQ(p.z, 0.);
}

TEST_F(eHippodromeTrackTest, FourCurvesCloseALoopWithTwoLanesFromTheFinish) {
    ASSERT_TRUE(track->isComplete());
    EXPECT_EQ(track->finishIndex(), 3);
    // Start, then per piece the straight point and ten curve points; each
    // lane ends where it began.
    const auto& l0 = track->lane0();
    const auto& l1 = track->lane1();
    ASSERT_EQ(l0.size(), 45u);
    ASSERT_EQ(l1.size(), 45u);
    expectPoint(l0[0], 17, 4);
    expectPoint(l1[0], 18, 4);
    // The first piece after the finish (kind 7): up to its last row, then
    // round the corner (17, 1) to (19, 1).
    expectPoint(l0[1], 17, 3);
    // The Bezier's middle point with control points 60% towards the corner.
    expectPoint(l0[6], 17.55, 1.55);
    expectPoint(l0[11], 19, 1);
    expectPoint(l0[12], 20, 1);
    expectPoint(l0[22], 22, 3);
    expectPoint(l0[23], 22, 4);
    expectPoint(l0[33], 20, 6);
    expectPoint(l0[34], 19, 6);
    expectPoint(l0[44], 17, 4);
    expectPoint(l1[1], 18, 3);
    expectPoint(l1[11], 19, 2);
    expectPoint(l1[44], 18, 4);
}

// One piece's stretch from a lane's last point, for every row of the kinds.
TEST_F(eHippodromeTrackTest, AppendLaneByKindAndSide) {
    struct eCase {
        int kind;
        ePoint from;
        ePoint first;
        size_t added;
        ePoint last;
    };
    // The piece covers x 16..19, y 0..3.
    const eCase cases[] = {
        {0, {15, 1}, {19, 1}, 1, {19, 1}},  {4, {20, 2}, {16, 2}, 1, {16, 2}},
        {6, {17, -1}, {17, 3}, 1, {17, 3}}, {2, {18, 4}, {18, 0}, 1, {18, 0}},
        {1, {17, -1}, {17, 3}, 11, {16, 2}}, {1, {15, 2}, {16, 2}, 11, {17, 3}},
        {3, {18, 4}, {18, 0}, 11, {16, 2}},  {3, {15, 1}, {16, 1}, 11, {17, 0}},
        {5, {17, -1}, {17, 0}, 11, {19, 2}}, {5, {20, 2}, {19, 2}, 11, {17, 0}},
        {7, {18, 4}, {18, 3}, 11, {19, 2}},  {7, {20, 1}, {19, 1}, 11, {17, 3}},
    };
    eHippodromePiece& p = *pieces[0];
    for(const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        p.setKind(c.kind);
        std::vector<ePoint> lane{c.from};
        p.appendLane(lane);
        ASSERT_EQ(lane.size(), 1 + c.added);
        expectPoint(lane[1], c.first.x, c.first.y);
        expectPoint(lane.back(), c.last.x, c.last.y);
    }
    std::vector<ePoint> empty;
    p.appendLane(empty);
    EXPECT_TRUE(empty.empty());
    p.setKind(7);
}

TEST_F(eHippodromeTrackTest, RacesNeedTheHorsesAndPayEveryMonth) {
    const int before = player->treasury();
    track->setHorses(3);
    EXPECT_EQ(track->prize(), 0);
    track->nextMonth();
    EXPECT_EQ(player->treasury(), before);
    EXPECT_FALSE(track->isRacing());
    EXPECT_EQ(horsesOnBoard(), 0);

    track->setHorses(8);
    EXPECT_EQ(track->prize(), 10);
    track->nextMonth();
    EXPECT_EQ(player->treasury(), before + 10);
    ASSERT_TRUE(track->isRacing());
    ASSERT_EQ(track->racingHorses().size(), 8u);
    for(int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        const eRacingHorse* const h = track->racingHorses()[static_cast<size_t>(i)].get();
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->lane(), i);
        const auto& lane = i % 2 == 0 ? track->lane0() : track->lane1();
        ASSERT_EQ(h->points().size(), lane.size());
        EXPECT_DOUBLE_EQ(h->points()[1].x, lane[1].x);
        EXPECT_EQ(h->time(), (i / 2) * 50);
        EXPECT_DOUBLE_EQ(h->speed(), 0.5 + 0.05 * i);
    }
    EXPECT_EQ(horsesOnBoard(), 8);
    // A race under way is not started again; the prize is paid.
    track->nextMonth();
    EXPECT_EQ(player->treasury(), before + 20);
    EXPECT_EQ(track->racingHorses().size(), 8u);

    // Stopping takes the horses off the board and the pieces forget it.
    track->stopRace();
    EXPECT_FALSE(track->isRacing());
    EXPECT_EQ(horsesOnBoard(), 0);
    EXPECT_EQ(track->pieceCount(), 0);
    for(const auto& p : pieces) EXPECT_EQ(p->hippodrome(), nullptr);
}

TEST_F(eHippodromeTrackTest, HorseCartsFromPiecesWithRoadAccess) {
    const eResourceType horse = eResourceType::horse;
    eHippodromePiece& p = *pieces[1];
    EXPECT_EQ(p.spaceLeft(horse), 4);
    EXPECT_EQ(p.spaceLeft(eResourceType::wheat), 0);
    ASSERT_EQ(p.cartTasks().size(), 1u);
    EXPECT_EQ(p.cartTasks()[0].kind, 0);
    EXPECT_EQ(p.cartTasks()[0].amount, 4);
    EXPECT_EQ(p.add(eResourceType::wheat, 2), 0);
    EXPECT_EQ(p.add(horse, 3), 3);
    EXPECT_EQ(track->horses(), 3);
    EXPECT_EQ(p.spaceLeft(horse), 1);

    // Without road access nobody sends a cart.
    for(const auto& x : pieces) x->timeChanged(10);
    EXPECT_EQ(track->cart(), nullptr);

    road(24, 1);
    p.timeChanged(10);
    const auto cart = dynamic_cast<eCartTransporter*>(p.cart());
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(track->cart(), cart);
    EXPECT_EQ(cart->supportKind(), 7);
    // One cart at a time for the track.
    p.timeChanged(10);
    EXPECT_EQ(p.cart(), cart);

    // A cart gone is replaced at the next tick.
    {
        const auto keep = cart->ref<eCharacter>();
        cart->changeTile(nullptr);
        board->clearPendingDeletes();
    }
    EXPECT_EQ(track->cart(), nullptr);
    p.timeChanged(10);
    ASSERT_NE(p.cart(), nullptr);

    // A piece losing its road sends its cart off the board.
    for(eTile* const t : std::vector<eTile*>(roads[0]->tiles())) t->setBuilding(nullptr);
    roads.clear();
    const std::weak_ptr<eCharacter> second = p.cart()->ref<eCharacter>();
    p.timeChanged(10);
    board->clearPendingDeletes();
    EXPECT_TRUE(second.expired() || !second.lock()->tile());

    // Pieces of no track take nothing.
    track->stopRace();
    EXPECT_EQ(p.add(horse, 2), 0);
    EXPECT_EQ(p.spaceLeft(horse), 0);
    EXPECT_TRUE(p.cartTasks().empty());
}

TEST_F(eHippodromeTrackTest, IdleAnimationVisitsOnePieceAfterAnother) {
    track->setHorses(4);
    board->setFrameCounter(1000);
    const int shift = pieces[0]->frameShift();
    pieces[0]->timeChanged(10);
    EXPECT_EQ(pieces[0]->idleTimer(), -(1000 + shift));
    board->setFrameCounter(1200);
    pieces[0]->timeChanged(10);
    EXPECT_EQ(track->idlePiece(), 0);
    board->setFrameCounter(1201);
    pieces[0]->timeChanged(10);
    EXPECT_EQ(pieces[0]->idleTimer(), 0);
    EXPECT_EQ(track->idlePiece(), 1);
    // Other pieces wait their turn.
    pieces[2]->timeChanged(10);
    EXPECT_EQ(pieces[2]->idleTimer(), 0);
}

TEST_F(eHippodromeTrackTest, TextureByKindAndRotation) {
    const int table[8][4] = {{0, 6, 0, 6}, {1, 3, 5, 7}, {2, 4, 2, 4}, {3, 5, 7, 1},
                             {4, 2, 4, 2}, {5, 7, 1, 3}, {6, 0, 6, 0}, {7, 1, 3, 5}};
    eTestTextureRegistry registry;
    eBuildingTextures* const texs = buildingTexturesOfSize(0);
    ASSERT_NE(texs, nullptr);
    // No images: nothing drawn.
    EXPECT_EQ(pieces[0]->getTexture(0), nullptr);
    EXPECT_TRUE(pieces[0]->getOverlays(0).empty());
    fillTextureCollection(texs->hippodrome, 14);
    for(int kind = 0; kind < 8; kind++) {
        for(int r = 0; r < 4; r++) {
            SCOPED_TRACE(kind * 10 + r);
            board->setRotation(r);
            pieces[0]->setKind(kind);
            EXPECT_EQ(pieces[0]->getTexture(0), texs->hippodrome.getTexture(table[kind][r]));
        }
    }
    board->setRotation(0);
    pieces[0]->setKind(7);
}

// The anchor draws the piece; the other tiles only overlays, by which
// neighbours would be drawn over them.
TEST_F(eHippodromeTrackTest, TextureEntries) {
    struct eCase {
        int piece;
        int rotation;
        int x;
        int y;
        bool texture;
        bool overlays;
        SDL_Rect rect;
        double ox;
        double oy;
        bool last;
    };
    // Piece 0 (16..19, 0..3) has neighbours on sides 1 and 2; piece 1
    // (20..23, 0..3) on sides 2 and 3.
    const eCase cases[] = {
        // Anchors by rotation.
        {0, 0, 16, 0, true, false, {16, 0, 1, 1}, 1.5, 4.5, true},
        {0, 1, 16, 3, true, false, {16, 3, 1, 1}, 1.5, 4.5, true},
        {0, 2, 19, 3, true, false, {19, 3, 1, 1}, 1.5, 4.5, true},
        {0, 3, 19, 0, true, false, {19, 0, 1, 1}, 1.5, 4.5, true},
        // Rotation 0, piece 0: A (side 2) and B (side 1) both set.
        {0, 0, 19, 3, false, true, {19, 3, 1, 1}, -1.5, 1.5, false},
        {0, 0, 17, 2, false, false, {0, 0, 0, 0}, 0., 0., true},
        // Rotation 1, piece 1: A needs side 1 (none), B side 0 (none).
        {1, 1, 21, 1, false, true, {20, 0, 4, 4}, 0., 0., true},
        // Rotation 3, piece 1: A side 3 and B side 2 set.
        {1, 3, 20, 3, false, true, {20, 3, 1, 1}, -1.5, 1.5, false},
        // Rotation 2, piece 0: A side 0 (none), B side 3 (none).
        {0, 2, 17, 1, false, true, {16, 0, 4, 4}, 0., 0., true},
        // Rotation 1, piece 0: A side 1 set, B side 0 not: column X2.
        {0, 1, 19, 1, false, true, {19, 0, 1, 4}, -2., 2., true},
        {0, 1, 17, 1, false, false, {0, 0, 0, 0}, 0., 0., true},
        // Rotation 2, piece 1: A side 0 (none), B side 3 set: row Y.
        {1, 2, 21, 0, false, true, {20, 0, 4, 1}, -2., 2., true},
        {1, 2, 21, 2, false, false, {0, 0, 0, 0}, 0., 0., true},
    };
    eTestTextureRegistry registry;
    fillTextureCollection(buildingTexturesOfSize(0)->hippodrome, 14);
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.piece) + " r" + std::to_string(c.rotation) + " " +
                     std::to_string(c.x) + "," + std::to_string(c.y));
        board->setRotation(c.rotation);
        const auto e = pieces[static_cast<size_t>(c.piece)]->getTextureEntry(c.x, c.y, 0);
        EXPECT_EQ(e.texture != nullptr, c.texture);
        EXPECT_EQ(e.drawOverlays, c.overlays);
        EXPECT_EQ(e.rect.x, c.rect.x);
        EXPECT_EQ(e.rect.y, c.rect.y);
        EXPECT_EQ(e.rect.w, c.rect.w);
        EXPECT_EQ(e.rect.h, c.rect.h);
        EXPECT_DOUBLE_EQ(e.offsetX, c.ox);
        EXPECT_DOUBLE_EQ(e.offsetY, c.oy);
        EXPECT_EQ(e.lastFlag, c.last);
    }
    board->setRotation(0);
}

TEST_F(eHippodromeTrackTest, OverlaysInDrawingOrder) {
    eTestTextureRegistry registry;
    eBuildingTextures* const texs = buildingTexturesOfSize(0);
    fillTextureCollection(texs->hippodrome, 14);
    texs->hippodromeFinish2.assign(4, eTextureCollection(nullptr));
    texs->hippodromeFinish1.assign(4, eTextureCollection(nullptr));
    for(auto& c : texs->hippodromeFinish2) fillTextureCollection(c, 2);
    for(auto& c : texs->hippodromeFinish1) fillTextureCollection(c, 3);
    texs->hippodromeFeces1.assign(2, eTextureCollection(nullptr));
    texs->hippodromeFeces2.assign(2, eTextureCollection(nullptr));
    fillTextureCollection(texs->hippodromeFeces1[1], 5);
    fillTextureCollection(texs->hippodromeFeces2[1], 7);
    board->setFrameCounter(0);
    eHippodromePiece& finish = *pieces[3];
    const int t = finish.frameShift();

    // Not stocked: nothing.
    EXPECT_TRUE(finish.getOverlays(0).empty());
    // Ready, idle: the idle finish, then the idle animation on the idle
    // piece (piece 0); the finish piece shows only its finish.
    track->setHorses(4);
    auto o = finish.getOverlays(0);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].texture, texs->hippodromeFinish2[0].getTexture(t % 2));
    EXPECT_DOUBLE_EQ(o[0].x, -1.0);
    EXPECT_DOUBLE_EQ(o[0].y, -5.5);
    track->setIdlePiece(3);
    o = finish.getOverlays(0);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[1].texture, t < 5 ? texs->hippodromeFeces1[1].getTexture(t)
                                  : texs->hippodromeFeces2[1].getTexture(t % 7));
    EXPECT_DOUBLE_EQ(o[1].x, -0.5);
    EXPECT_DOUBLE_EQ(o[1].y, -4.5);
    // Past the first part the looping part follows.
    board->setFrameCounter(100);
    o = finish.getOverlays(0);
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(o[1].texture, texs->hippodromeFeces2[1].getTexture((100 + t) % 7));

    // Racing at rotation 2: the racing finish at its offset, no idle
    // animation, then the horses on the piece's tiles.
    board->setFrameCounter(0);
    board->setRotation(2);
    track->startRace();
    o = finish.getOverlays(0);
    ASSERT_GE(o.size(), 1u);
    EXPECT_EQ(o[0].texture, texs->hippodromeFinish1[2].getTexture(t % 3));
    EXPECT_DOUBLE_EQ(o[0].x, 2.0);
    EXPECT_DOUBLE_EQ(o[0].y, -1.5);
    board->setRotation(0);
    track->stopRace();
}

TEST_F(eHippodromeTrackTest, StraightsShowSpectatorsWhileRacing) {
    eTestTextureRegistry registry;
    eBuildingTextures* const texs = buildingTexturesOfSize(0);
    texs->hippodromeSpectators.assign(4, eTextureCollection(nullptr));
    for(auto& c : texs->hippodromeSpectators) fillTextureCollection(c, 1);
    // A straight piece apart, joined to the track only for the test.
    auto straight = place(makeSelfRef<eHippodromePiece>(board.get(), 0), 24, 4);
    straight->setHippodrome(track.get());
    straight->setIndex(9);
    track->setHorses(4);
    track->startRace();
    struct eCase {
        int kind;
        int rotation;
        eTextureCollection* far;
        double fx;
        double fy;
        eTextureCollection* near;
        double n1x;
        double n1y;
        double n2x;
        double n2y;
    };
    const eCase cases[] = {
        {0, 0, &texs->hippodromeSpectators[1], 0.0, -5.5, &texs->hippodromeSpectators[2], -0.5,
         -2.5, 1.5, -2.5},
        {6, 0, &texs->hippodromeSpectators[0], -1.25, -4.0, &texs->hippodromeSpectators[3], 1.75,
         -5.0, 1.75, -2.5},
        {6, 1, &texs->hippodromeSpectators[1], 0.0, -5.5, &texs->hippodromeSpectators[2], -0.5,
         -2.5, 1.5, -2.5},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.rotation);
        straight->setKind(c.kind);
        board->setRotation(c.rotation);
        const auto o = straight->getOverlays(0);
        ASSERT_EQ(o.size(), 3u);
        EXPECT_EQ(o[0].texture, c.far->getTexture(0));
        EXPECT_DOUBLE_EQ(o[0].x, c.fx);
        EXPECT_DOUBLE_EQ(o[0].y, c.fy);
        EXPECT_EQ(o[1].texture, c.near->getTexture(0));
        EXPECT_DOUBLE_EQ(o[1].x, c.n1x);
        EXPECT_DOUBLE_EQ(o[1].y, c.n1y);
        EXPECT_DOUBLE_EQ(o[2].x, c.n2x);
        EXPECT_DOUBLE_EQ(o[2].y, c.n2y);
    }
    board->setRotation(0);
    track->stopRace();
    straight->setHippodrome(nullptr);
    for(eTile* const t : std::vector<eTile*>(straight->tiles())) t->setBuilding(nullptr);
}

TEST_F(eHippodromeTrackTest, RemovedPieceLeavesNoTrackOrRoadPointingAtIt) {
    auto r = road(24, 2);
    r->setCrossedPiece(pieces[1].get());
    track->setHorses(4);
    track->startRace();
    ASSERT_EQ(horsesOnBoard(), 4);
    std::weak_ptr<eHippodromePiece> gone = pieces[1];
    for(eTile* const t : std::vector<eTile*>(pieces[1]->tiles())) t->setBuilding(nullptr);
    pieces.erase(pieces.begin() + 1);
    board->clearPendingDeletes();
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(r->crossedPiece(), nullptr);
    EXPECT_EQ(track->pieceCount(), 0);
    EXPECT_EQ(horsesOnBoard(), 0);
    EXPECT_TRUE(pieces[0]->neighbours().size() == 1u);
}

// Pieces freed with the board's tiles have their city rebuild its tracks
// while the grid goes; nothing may look at a tile already deleted.
TEST_F(eHippodromeTrackTest, ClearingTheBoardFreesTheTrack) {
    track.reset();
    city->rebuildHippodromes();
    ASSERT_EQ(city->hippodromes().size(), 1u);
    std::vector<std::weak_ptr<eHippodromePiece>> weak(pieces.begin(), pieces.end());
    pieces.clear();
    board->clear();
    for(const auto& w : weak) EXPECT_TRUE(w.expired());
}

TEST_F(eHippodromeTrackTest, SavedTrackAndPiecesComeBack) {
    road(24, 1);
    pieces[1]->timeChanged(10);
    ASSERT_NE(pieces[1]->cart(), nullptr);
    track->setHorses(6);
    board->assignIoIds();

    const auto pieceBytes = buildingBytesOf(*pieces[1]);
    std::vector<char> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    track->write(dst);
    buffer.resize(dst.length());

    // A piece read back keeps its kind and its cart.
    auto copy = makeSelfRef<eHippodromePiece>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, pieceBytes));
    EXPECT_EQ(copy->kind(), 1);
    EXPECT_EQ(copy->cart(), pieces[1]->cart());
    for(eTile* const t : std::vector<eTile*>(copy->tiles())) t->setBuilding(pieces[1]);
    copy.reset();

    // The track read back re-appends its pieces and rebuilds its lanes.
    const auto lane0 = track->lane0();
    track.reset();
    auto read = std::make_shared<eHippodrome>(0, board.get());
    eReadStream src(buffer.data(), buffer.size());
    read->read(src);
    src.handleFixups();
    ASSERT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(read->pieceCount(), 4);
    EXPECT_EQ(read->finishIndex(), 3);
    EXPECT_EQ(read->horses(), 6);
    EXPECT_FALSE(read->isRacing());
    for(int i = 0; i < 4; i++) {
        EXPECT_EQ(read->pieces()[static_cast<size_t>(i)].piece, pieces[static_cast<size_t>(i)].get());
        EXPECT_EQ(pieces[static_cast<size_t>(i)]->hippodrome(), read.get());
        EXPECT_EQ(pieces[static_cast<size_t>(i)]->index(), i);
    }
    EXPECT_EQ(read->lane0().size(), lane0.size());
    // The piece's cart was taken off the board when its piece was read in.
    const eCharacter* const cart = pieces[1]->cart();
    EXPECT_TRUE(!cart || !cart->tile());
    track = read;
}

// Values later play follows are checked when a track is read; the board
// plays on after the failed load.
TEST_F(eHippodromeTrackTest, DamagedTrackFailsNamingTheField) {
    board->assignIoIds();
    const int first = pieces[0]->ioId();
    struct eCase {
        std::vector<int32_t> values;
        std::string error;
    };
    const eCase cases[] = {
        {{0, 25, -1, 1, 0, first}, "hippodrome horses 25 outside 0-24"},
        {{1, 4, -1, 1, 0, first}, "hippodrome finish index 1 outside -1-0"},
        {{-2, 4, -1, 0}, "hippodrome finish index -2 outside -1--1"},
        {{0, 4, -1, 1, 4, first}, "hippodrome piece direction 4 outside 0-3"},
        {{0, 4, -1, 1, 0, 999}, "hippodrome piece names no building"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<char> buffer(256);
        eWriteStream dst(buffer.data(), buffer.size());
        for(const int32_t v : c.values) dst.writeInt(v);
        buffer.resize(dst.length());
        eHippodrome read(0, board.get());
        eReadStream src(buffer.data(), buffer.size());
        read.read(src);
        if(!src.failed()) src.handleFixups();
        ASSERT_TRUE(src.failed());
        EXPECT_EQ(src.error(), c.error);
        read.nextMonth();
        for(int i = 0; i < 5; i++) board->incTime(20);
    }
    // A piece of a kind outside 0-7.
    auto bytes = buildingBytesOf(*pieces[0]);
    const int32_t bad = 8;
    std::memcpy(bytes.data() + bytes.size() - 8, &bad, 4);
    auto copy = makeSelfRef<eHippodromePiece>(board.get(), 0);
    eReadStream src(bytes.data(), bytes.size());
    copy->read(src);
    ASSERT_TRUE(src.failed());
    EXPECT_EQ(src.error(), "hippodrome piece kind 8 outside 0-7");
    for(eTile* const t : std::vector<eTile*>(copy->tiles())) t->setBuilding(pieces[0]);
    for(int i = 0; i < 5; i++) board->incTime(20);
}

}
