/*
 * Flies missiles over a small board and checks where they are, which picture they show and what
 * they save. incTime drives the flight: it moves a missile along its points by speed times
 * milliseconds / 40 tiles, puts it on the tile it has reached and runs its arrival act at the last
 * point. The tile owns the missile, so one the test does not hold itself is gone once it leaves
 * its tile. Pictures follow from heading, board rotation and elapsed time. The tests of the saved
 * form write a missile to bytes, patch these at known offsets and read them back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/eracinghorse.h"
#include "characters/gods/egodact.h"
#include "characters/missiles/earrowmissile.h"
#include "characters/missiles/edustmissile.h"
#include "characters/missiles/egodmissile.h"
#include "characters/missiles/elavamissile.h"
#include "characters/missiles/erockmissile.h"
#include "characters/missiles/espearmissile.h"
#include "characters/missiles/ewavemissile.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {
using ePoints = std::vector<eMissile::ePoint>;

// An act that counts how often it runs and may run a probe.
class eMissileCountingAct : public eGodAct {
public:
    explicit eMissileCountingAct(eGameBoard* board) : eGodAct(board, 0) {}
    // Answers an empty target, so that whatever a test sees happen comes from act alone.
    eGodActTarget find(eTile*) override { return {}; }
    // Counts before it probes, so a probe finds its own run already counted.
    void act() override {
        fRuns++;
        if(fProbe) fProbe();
    }
    int fRuns = 0;
    // Runs inside act, in the middle of the missile's arrival, which lets a test look at or change
    // the board at that very moment. Left empty, the act only counts.
    std::function<void()> fProbe;
};

class MissileTest : public ::testing::Test {
protected:
    MissileTest() : fBoard(makeCharacterTestBoard(40, 80)) {}
    // Runs after the locals of the test body are gone, so missiles a test held are released before
    // the board is cleared.
    ~MissileTest() override { fBoard->clear(); }

    // A plain missile along the points, on its first tile.
    std::shared_ptr<eMissile> flying(const ePoints& points, double speed = 1.) {
        // The speed is set only after the constructor has taken its own small step, so that step
        // is the same for every speed a test asks for.
        auto m = makeSelfRef<eMissile>(fBoard.get(), eMissileType::arrow, points);
        m->setSpeed(speed);
        // A step of 0 ms covers no ground but puts the missile on its tile, which then keeps it
        // alive after the caller lets go.
        m->incTime(0);
        return m;
    }

    // Counts living missiles, on a tile or not: one taken off its tile but still held by a test
    // counts until its last reference goes.
    int missileCount() const { return static_cast<int>(fBoard->missiles().size()); }

    // Writes into a buffer with ample room and cuts it to the bytes written, so that sizes,
    // offsets from the end and whole saves can be compared exactly.
    std::vector<char> save(const eMissile& m) {
        std::vector<char> buffer(4096);
        eWriteStream dst(buffer.data(), buffer.size());
        writeMissile(dst, m);
        EXPECT_FALSE(dst.failed());
        buffer.resize(dst.length());
        return buffer;
    }

    std::shared_ptr<eGameBoard> fBoard;
};
}

// createMissile gets only the saved number. 0 to 7 must each give the exact class with an empty
// path; the numbers just outside, -1 and 8, give null.
TEST_F(MissileTest, KindsBySavedTypeWithTheirSpeeds) {
    eTestTextureRegistry textures;
    struct eCase {
        int type;
        const std::type_info* cls;
        double speed;
    };
    const eCase cases[] = {
        {0, &typeid(eArrowMissile), 1.},  {1, &typeid(eGodMissile), 1.},
        {2, &typeid(eRockMissile), 1.},   {3, &typeid(eSpearMissile), 1.},
        {4, &typeid(eWaveMissile), 0.1},  {5, &typeid(eLavaMissile), 0.02},
        {6, &typeid(eDustMissile), 0.02}, {7, &typeid(eRacingHorse), 1.},
    };
    for(const auto& c : cases) {
        const auto m = createMissile(fBoard.get(), static_cast<eMissileType>(c.type));
        ASSERT_NE(m, nullptr) << c.type;
        // Compares the type of the object itself, so a plain base missile would fail here.
        EXPECT_EQ(typeid(*m), *c.cls);
        EXPECT_EQ(static_cast<int>(m->type()), c.type);
        EXPECT_DOUBLE_EQ(m->speed(), c.speed);
        EXPECT_TRUE(m->points().empty());
    }
    EXPECT_EQ(createMissile(fBoard.get(), static_cast<eMissileType>(-1)), nullptr);
    EXPECT_EQ(createMissile(fBoard.get(), static_cast<eMissileType>(8)), nullptr);
    // The kinds that load their sheet when made, in every enabled size.
    for(const auto& e : eGameTextures::effectTextures) {
        EXPECT_TRUE(e.arrowLoaded);
        EXPECT_TRUE(e.rockLoaded);
        EXPECT_TRUE(e.spearLoaded);
        EXPECT_TRUE(e.waveLoaded);
        EXPECT_TRUE(e.lavaLoaded);
        EXPECT_TRUE(e.dustLoaded);
    }
}

// ---- flight ----

TEST_F(MissileTest, SpeedTimesMillisecondsMovesAlongTheGround) {
    struct eCase {
        double speed;
        int ms;
    };
    // Speed times milliseconds is 40 in each case, which is one tile: 0.1 * 400 / 40 = 1. The path
    // climbs by 3 over its 10 tiles, yet x gains a whole tile, since only the distance along the
    // ground is measured.
    for(const eCase c : {eCase{1., 40}, eCase{0.1, 400}, eCase{0.02, 2000}}) {
        const auto m = flying({{20, 5, 0}, {30, 5, 3}}, c.speed);
        // The constructor's first step is 0.011 tiles.
        EXPECT_DOUBLE_EQ(m->x(), 20.011);
        m->incTime(c.ms);
        EXPECT_NEAR(m->x(), 21.011, 1e-9) << c.speed;
        EXPECT_EQ(m->tile(), tileAtXY(fBoard.get(), 21, 5));
        EXPECT_EQ(m->time(), c.ms);
    }
}

// 19 ms at speed 0.02 make 0.0095 tiles, under the limit of 0.01, so x stays while the time still
// counts. The next 20 ms make 0.01 and move it. The skipped distance is not made up for: x becomes
// 20.021, not 20.0305.
TEST_F(MissileTest, AStepBelowAHundredthOfATileDoesNotMove) {
    const auto m = flying({{20, 5, 0}, {30, 5, 0}}, 0.02);
    m->incTime(19);
    EXPECT_DOUBLE_EQ(m->x(), 20.011);
    EXPECT_EQ(m->time(), 19);
    m->incTime(20);
    EXPECT_NEAR(m->x(), 20.021, 1e-9);
}

TEST_F(MissileTest, OneTickPastSeveralPointsLandsOnTheRightSegmentAndArrivesOnce) {
    const auto act = std::make_shared<eMissileCountingAct>(fBoard.get());
    std::weak_ptr<eMissile> weak;
    {
        const auto m = flying({{20, 5, 0}, {21, 5, 0}, {21, 7, 2}, {24, 7, 0}});
        m->setArrivalAct(act);
        weak = m;
        // 2.5 tiles: past (21, 5), then 1.511 of the 2 to (21, 7).
        m->incTime(100);
        // nextPoint is the index of the point being flown to, here (21, 7). Height follows the
        // share of the segment covered: z climbs from 0 to 2 over 2 tiles, so it equals the 1.511
        // tiles flown on it.
        EXPECT_EQ(m->nextPoint(), 2);
        EXPECT_DOUBLE_EQ(m->x(), 21.);
        EXPECT_NEAR(m->y(), 6.511, 1e-9);
        EXPECT_NEAR(m->z(), 1.511, 1e-9);
        EXPECT_EQ(act->fRuns, 0);
        // Raw pointers, because the missile holds the act and the act holds the probe: a shared
        // pointer in the probe would close a circle and the missile would never expire.
        eMissile* const raw = m.get();
        eGameBoard* const board = fBoard.get();
        // The act must run while the missile is still on its last tile; it leaves that tile only
        // afterwards.
        act->fProbe = [raw, board] { EXPECT_EQ(raw->tile(), tileAtXY(board, 24, 7)); };
    }
    ASSERT_FALSE(weak.expired());
    // 25 tiles is far more than the 3.489 left, and still the act may run only once. The temporary
    // from lock() holds the missile just until this statement ends.
    weak.lock()->incTime(1000);
    EXPECT_EQ(act->fRuns, 1);
    // Its tile held it last: it is gone.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(missileCount(), 0);
}

// The test keeps a reference here, so the missile outlives its arrival and can be looked at: off
// its tile and exactly on the end point, although 400 ms are worth 10 tiles. A further step adds
// to its time but neither moves it nor runs the act again.
TEST_F(MissileTest, AnArrivedMissileStaysPutAndActsNoMore) {
    const auto act = std::make_shared<eMissileCountingAct>(fBoard.get());
    const auto m = flying({{20, 5, 0}, {21, 5, 0}});
    m->setArrivalAct(act);
    m->incTime(400);
    EXPECT_TRUE(m->arrived());
    EXPECT_EQ(m->tile(), nullptr);
    EXPECT_EQ(tileAtXY(fBoard.get(), 21, 5)->missiles().size(), 0u);
    m->incTime(400);
    EXPECT_EQ(act->fRuns, 1);
    EXPECT_EQ(m->time(), 800);
    EXPECT_DOUBLE_EQ(m->x(), 21.);
}

TEST_F(MissileTest, TheBoardTickHoldsEachMissileWhileItAdvances) {
    // The first to land frees the second through its act: the pass must
    // neither touch the freed one nor keep it.
    const auto act = std::make_shared<eMissileCountingAct>(fBoard.get());
    std::weak_ptr<eMissile> first;
    std::weak_ptr<eMissile> second;
    {
        const auto a = flying({{20, 5, 0}, {21, 5, 0}});
        const auto b = flying({{20, 8, 0}, {30, 8, 0}});
        a->setArrivalAct(act);
        first = a;
        second = b;
    }
    // The block above let go of both missiles, so only their tiles own them. 100 ms are 2.5 tiles:
    // a has 1 tile to fly and arrives, b has 10 and is still in the air when the probe takes it
    // off its tile.
    act->fProbe = [&] {
        if(const auto b = second.lock()) b->setTile(nullptr);
    };
    ASSERT_EQ(missileCount(), 2);
    fBoard->incTime(100);
    EXPECT_EQ(act->fRuns, 1);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(missileCount(), 0);
}

// ---- launch ----

TEST_F(MissileTest, LaunchBuildsAFivePointArcFromHalvedAltitudes) {
    // Altitudes are halved as whole numbers, toward zero: 3 gives 1 and -3 gives -1. The ends thus
    // lie at 0.5 + 1 = 1.5 and 1.5 - 1 = 0.5.
    tileAtXY(fBoard.get(), 20, 5)->setAltitude(3);
    tileAtXY(fBoard.get(), 24, 9)->setAltitude(-3);
    const auto m = eMissile::launch<eRockMissile>(fBoard.get(), 20, 5, 0.5, 24, 9, 1.5, 2.);
    ASSERT_NE(m, nullptr);
    // The points sit at quarters of the way. Each blends the two end heights and adds its part of
    // the arc height 2: all of it in the middle, three quarters (1.5) beside it, none at the ends.
    // So z runs 1.5, 2.75, 3, 2.25, 0.5.
    const ePoints expected = {{20, 5, 1.5},
                              {21, 6, 1.5 * 0.75 + 0.5 * 0.25 + 1.5},
                              {22, 7, 1. + 2.},
                              {23, 8, 1.5 * 0.25 + 0.5 * 0.75 + 1.5},
                              {24, 9, 0.5}};
    ASSERT_EQ(m->points().size(), expected.size());
    for(size_t i = 0; i < expected.size(); i++) {
        EXPECT_DOUBLE_EQ(m->points()[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(m->points()[i].y, expected[i].y) << i;
        EXPECT_DOUBLE_EQ(m->points()[i].z, expected[i].z) << i;
    }
    // Advanced by 0 ms: on its first tile, which owns it.
    EXPECT_EQ(m->tile(), tileAtXY(fBoard.get(), 20, 5));
    EXPECT_EQ(m->time(), 0);
    EXPECT_EQ(missileCount(), 1);
}

// One end off the board is enough to refuse. No missile is left behind, and the caller gets null,
// which it must check before it sets anything on the result.
TEST_F(MissileTest, NoLaunchWithAnEndOffTheBoard) {
    EXPECT_EQ(eMissile::launch<eArrowMissile>(fBoard.get(), 20, 5, 0.5, 500, 5, 0.5, 1.), nullptr);
    EXPECT_EQ(eMissile::launch<eArrowMissile>(fBoard.get(), -50, 5, 0.5, 20, 5, 0.5, 1.), nullptr);
    EXPECT_EQ(missileCount(), 0);
}

// ---- pictures ----

TEST_F(MissileTest, ArrowAndSpearIndexByHeadingAndRotation) {
    struct eCase {
        double heading;
        int rotation;
        int index;
    };
    // The 32 pictures are 11.25 degrees apart, number 0 at heading 225, and each rotation step
    // adds 90 degrees: heading 0 at rotation 3 is 270, 45 past 225, so 4. Halves round away from
    // zero: 230.625 is 0.5 steps on and gives 1, 219.375 is -0.5 and gives -1, which wraps to 31.
    // Rotation -1 counts as 0: 7 - 225 is -19.4 steps, so 13.
    const eCase cases[] = {{225., 0, 0},   {236.25, 0, 1}, {213.75, 0, 31}, {230.625, 0, 1},
                           {219.375, 0, 31}, {45., 0, 16},  {135., 1, 0},    {45., 2, 0},
                           {315., 3, 0},   {0., 3, 4},     {0., 0, 12},     {7., -1, 13}};
    for(const auto& c : cases) {
        EXPECT_EQ(eArrowSpearBase::headingIndex(c.heading, c.rotation), c.index)
                << c.heading << " at " << c.rotation;
    }
}

TEST_F(MissileTest, ArrowPictureComesFromItsSetInTheView) {
    eTestTextureRegistry textures;
    markEffectSheetsLoaded();
    fillTextureCollection(eGameTextures::effectTextures[1].arrow, 32);
    // Ten spears are too few on purpose: heading 45 at rotation 0 asks for picture 16.
    fillTextureCollection(eGameTextures::effectTextures[1].spear, 10);
    // Flying towards -x and -y: heading 225.
    const auto arrow = eMissile::launch<eArrowMissile>(fBoard.get(), 25, 10, 0., 20, 5, 0., 0.);
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->heading(), 225., 1e-9);
    const auto& set = eGameTextures::effectTextures[1].arrow;
    EXPECT_EQ(arrow->texture(1), set.getTexture(0));
    fBoard->setRotation(1);
    // One rotation step is 90 degrees, or 8 pictures of 11.25, so the same arrow moves from
    // picture 0 to 8 without a change of its heading.
    EXPECT_EQ(arrow->texture(1), set.getTexture(8));
    // A size without sprites, a size out of range and an index beyond a
    // short set draw nothing.
    EXPECT_EQ(arrow->texture(2), nullptr);
    EXPECT_EQ(arrow->texture(7), nullptr);
    fBoard->setRotation(0);
    const auto spear = eMissile::launch<eSpearMissile>(fBoard.get(), 20, 5, 0., 25, 10, 0., 0.);
    EXPECT_NEAR(spear->heading(), 45., 1e-9);
    EXPECT_EQ(spear->texture(1), nullptr);
}

TEST_F(MissileTest, RockAndWavePictures) {
    eTestTextureRegistry textures;
    markEffectSheetsLoaded();
    fillTextureCollection(eGameTextures::effectTextures[0].rock, 3);
    fillTextureCollection(eGameTextures::effectTextures[0].wave, 4);
    const auto wave = makeSelfRef<eWaveMissile>(fBoard.get(), ePoints{{20, 5, 0}, {30, 5, 0}});
    const auto r = makeSelfRef<eRockMissile>(fBoard.get(), ePoints{{20, 5, 0}, {30, 5, 0}});
    const auto& waves = eGameTextures::effectTextures[0].wave;
    // These are absolute times, so each pass adds only the difference, to both missiles alike. The
    // wave changes its picture every 20 ms and wraps after 4: at 130 ms it shows 6 % 4 = 2. The
    // rock keeps picture 0 of its 3 throughout.
    for(const int t : {0, 19, 20, 79, 80, 130}) {
        const int before = wave->time();
        wave->incTime(t - before);
        r->incTime(t - before);
        EXPECT_EQ(wave->texture(0), waves.getTexture((t / 20) % 4)) << t;
        EXPECT_EQ(r->texture(0), eGameTextures::effectTextures[0].rock.getTexture(0));
    }
    EXPECT_EQ(r->texture(3), nullptr);
}

TEST_F(MissileTest, GodMissileSetsInOrderOfTests) {
    eTestTextureRegistry textures;
    using S = eEffectSet;
    struct eCase {
        int characterType;
        int actionType;
        S set;
    };
    // The action is tested before the character: 81 gets bless with action 17 but its own blue
    // missile with 4. Characters without a set of their own, such as 0, fall back to
    // monsterMissile.
    const eCase cases[] = {
        {81, 17, &eEffectTextures::bless},            {100, 18, &eEffectTextures::curse},
        {81, 4, &eEffectTextures::godBlueMissile},    {82, 5, &eEffectTextures::godOrangeArrow},
        {83, 4, &eEffectTextures::godOrangeMissile},  {84, 5, &eEffectTextures::godBlueArrow},
        {85, 4, &eEffectTextures::godRedMissile},     {86, 4, &eEffectTextures::godPinkMissile},
        {87, 4, &eEffectTextures::godGreenMissile},   {88, 4, &eEffectTextures::godPurpleMissile},
        {89, 4, &eEffectTextures::godOrangeMissile},  {90, 4, &eEffectTextures::godOrangeMissile},
        {91, 4, &eEffectTextures::godRedMissile},     {92, 4, &eEffectTextures::godBlueMissile},
        {93, 4, &eEffectTextures::godBlueMissile},    {94, 4, &eEffectTextures::godBlueMissile},
        {113, 5, &eEffectTextures::godBlueArrow},     {112, 5, &eEffectTextures::monsterMissile},
        {95, 4, &eEffectTextures::monsterMissile},    {0, 0, &eEffectTextures::monsterMissile},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(eGodMissile::spriteSet(c.characterType,
                                         static_cast<eCharacterActionType>(c.actionType)),
                  c.set)
                << c.characterType << " / " << c.actionType;
    }
    // spriteSet also loads the sheet it answers. It is given no size, so the sheet must be there
    // in the last size too.
    EXPECT_TRUE(eGameTextures::effectTextures[3].blessLoaded);
    EXPECT_TRUE(eGameTextures::effectTextures[3].monsterMissileLoaded);
}

TEST_F(MissileTest, GodMissileRowTurnsWithTheViewAndAnimates) {
    struct eCase {
        double heading;
        int rotation;
        int row;
    };
    // The row is heading / 45 + 2 * rotation + 2, modulo 8. Heading 270 at rotation 3 makes 6 + 6
    // + 2 = 14, so row 6; heading 0 at rotation 3 makes 8, so row 0.
    const eCase cases[] = {{45., 0, 3}, {45., 1, 5}, {45., 2, 7}, {45., 3, 1},
                           {270., 3, 6}, {0., 3, 0}, {315., 2, 5}, {0., 0, 2}};
    for(const auto& c : cases) {
        EXPECT_EQ(eGodMissile::directionRow(c.heading, c.rotation), c.row)
                << c.heading << " at " << c.rotation;
    }
    eTestTextureRegistry textures;
    markEffectSheetsLoaded();
    auto& rows = eGameTextures::effectTextures[0].monsterMissile;
    fillTextureList(rows, 6);
    const auto m = eMissile::launch<eGodMissile>(fBoard.get(), 20, 5, 0., 25, 10, 0., 0.);
    ASSERT_NE(m, nullptr);
    m->setCharacterType(100);
    m->setActionType(eCharacterActionType::fight);
    // Heading 45 at rotation 3: row 1; 130 ms: frame 6 of 6 wraps to 0.
    fBoard->setRotation(3);
    m->incTime(130);
    EXPECT_EQ(m->texture(0), rows[1].getTexture(0));
    // 170 ms in all: frame 8 of 6 wraps to 2. Only 4.25 of the path's 7.07 tiles are flown, so the
    // missile is still in the air.
    m->incTime(40);
    EXPECT_EQ(m->texture(0), rows[1].getTexture(2));
    // Sets without rows draw nothing.
    EXPECT_EQ(m->texture(1), nullptr);
}

TEST_F(MissileTest, DustPlaysAVariantToItsLastFrameThenStartsAnother) {
    eTestTextureRegistry textures;
    markEffectSheetsLoaded();
    auto& variants = eGameTextures::effectTextures[0].dust;
    fillTextureList(variants, 5, 3);
    seedRandom(7);
    const auto m = makeSelfRef<eDustMissile>(fBoard.get(), ePoints{{20, 5, 0}, {30, 5, 0}});
    EXPECT_DOUBLE_EQ(m->speed(), 0.02);
    // variant() is a raw random number that is reduced to the variants at hand, 3 here, when a
    // picture is picked; the test has to do the same.
    const int first = m->variant() % 3;
    for(const int t : {0, 20, 40, 60, 79}) {
        m->incTime(t - m->time());
        EXPECT_EQ(m->texture(0), variants[static_cast<size_t>(first)].getTexture(t / 20)) << t;
        EXPECT_EQ(m->frameOffset(), 0);
    }
    m->incTime(1);
    // Asking for the picture changes the missile here. At 80 ms this call returns the last frame,
    // 4, then draws a new variant and sets the offset to -4, so a second call at the same time
    // gives frame 4 - 4 = 0 of the new one. Offset and variant must be read after it.
    EXPECT_EQ(m->texture(0), variants[static_cast<size_t>(first)].getTexture(4));
    EXPECT_EQ(m->frameOffset(), -4);
    const int next = m->variant() % 3;
    EXPECT_EQ(m->texture(0), variants[static_cast<size_t>(next)].getTexture(0));
    // 120 ms is frame 6, and the offset of -4 turns it into frame 2 of the new variant; the
    // missile's own time runs on unchanged.
    m->incTime(40);
    EXPECT_EQ(m->texture(0), variants[static_cast<size_t>(next)].getTexture(2));
    // No variants: nothing.
    EXPECT_EQ(m->texture(1), nullptr);
}

// ---- saved form ----

TEST_F(MissileTest, SavedBodyFieldsInOrder) {
    const auto m = eMissile::launch<eGodMissile>(fBoard.get(), 20, 5, 0., 25, 5, 0., 0.);
    ASSERT_NE(m, nullptr);
    m->setCharacterType(95);
    m->setActionType(eCharacterActionType::fight2);
    m->incTime(80);
    const auto bytes = save(*m);
    // type, heading, x, y, z, next, count, 5 points, time, speed, act, tile,
    // the two god missile fields.
    ASSERT_EQ(bytes.size(), 4u + 8 * 4 + 4 + 4 + 5 * 24 + 4 + 8 + 1 + 9 + 8);
    // Reads the fields one by one in the order they were written. A field that is added or moved
    // shifts everything after it, so older saves would no longer load.
    eReadStream src(bytes.data(), bytes.size());
    int32_t type = 0;
    double heading = 0.;
    double x = 0.;
    double y = 0.;
    double z = 0.;
    int32_t next = 0;
    src.readInt(type);
    src.readDouble(heading);
    src.readDouble(x);
    src.readDouble(y);
    src.readDouble(z);
    src.readInt(next);
    EXPECT_EQ(type, 1);
    EXPECT_DOUBLE_EQ(heading, m->heading());
    EXPECT_DOUBLE_EQ(x, m->x());
    EXPECT_DOUBLE_EQ(y, m->y());
    EXPECT_EQ(next, m->nextPoint());
    // A point is three doubles, 24 bytes, so the 5 points are the 15 doubles skipped below to get
    // to the time.
    EXPECT_EQ(src.readCount(24), 5);
    double skipped = 0.;
    for(int i = 0; i < 15; i++) src.readDouble(skipped);
    int32_t time = 0;
    double speed = 0.;
    // Starts as true, so that the false of a missile without an arrival act is seen to come from
    // the bytes.
    bool act = true;
    src.readInt(time);
    src.readDouble(speed);
    src.readBool(act);
    eTile* const t = src.readTile(fBoard.get());
    int32_t shooter = 0;
    int32_t pose = 0;
    src.readInt(shooter);
    src.readInt(pose);
    EXPECT_EQ(time, 80);
    EXPECT_DOUBLE_EQ(speed, 1.);
    EXPECT_FALSE(act);
    EXPECT_EQ(t, m->tile());
    EXPECT_EQ(shooter, 95);
    EXPECT_EQ(pose, 5);
}

TEST_F(MissileTest, ALoadedMissileIsBackOnItsTileAndFliesOn) {
    const auto m = eMissile::launch<eGodMissile>(fBoard.get(), 20, 5, 0., 30, 5, 0., 0.);
    m->setCharacterType(84);
    m->setActionType(eCharacterActionType::bless);
    m->incTime(100);
    const auto bytes = save(*m);
    eTile* const at = m->tile();
    // Takes the original off the tile, so that the loaded missile must be the only one found
    // there.
    m->setTile(nullptr);

    eReadStream src(bytes.data(), bytes.size());
    const auto back = readMissile(src, fBoard.get());
    ASSERT_FALSE(src.failed()) << src.error();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(src.position(), bytes.size());
    EXPECT_EQ(back->tile(), at);
    ASSERT_EQ(at->missiles().size(), 1u);
    EXPECT_EQ(at->missiles().front(), back);
    const auto* const god = dynamic_cast<const eGodMissile*>(back.get());
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->characterType(), 84);
    EXPECT_EQ(god->actionType(), eCharacterActionType::bless);
    // Saving the loaded missile must give the very same bytes, which also covers fields that have
    // no check of their own here.
    EXPECT_EQ(save(*back), bytes);
    back->incTime(40);
    // The flight goes on from the saved 22.511 by one tile. The constructor's small step is in
    // there once, so loading must not add it again.
    EXPECT_NEAR(back->x(), 20.011 + 2.5 + 1., 1e-9);
    EXPECT_EQ(back->time(), 140);
}

TEST_F(MissileTest, DamagedSavesFailTheLoadCleanly) {
    const auto m = flying({{20, 5, 0}, {22, 5, 0}});
    const auto good = save(*m);
    m->setTile(nullptr);
    // m is off its tile but still held, so it is the one missile counted. Each failed load below
    // must leave the count at 1, with nothing of the half-read missile remaining.
    ASSERT_EQ(missileCount(), 1);
    // Offsets: type 0, next point 36, point count 40.
    const auto patched = [&](size_t at, int32_t v) {
        auto b = good;
        std::memcpy(b.data() + at, &v, sizeof v);
        return b;
    };
    struct eCase {
        std::vector<char> bytes;
        const char* why;
    };
    // The save has two points, so a next point of 0 to 2 is valid and 3 is not. A count of 1000
    // would need 24000 bytes, far more than follow it.
    const std::vector<eCase> cases = {
        {patched(0, 8), "unknown type"},
        {patched(0, -1), "negative type"},
        {patched(36, 3), "next point past the end"},
        {patched(36, -1), "negative next point"},
        {patched(40, -2), "negative point count"},
        {patched(40, 1000), "more points than bytes"},
        {std::vector<char>(good.begin(), good.end() - 3), "truncated"},
    };
    for(const auto& c : cases) {
        eReadStream src(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(readMissile(src, fBoard.get()), nullptr) << c.why;
        EXPECT_TRUE(src.failed()) << c.why;
        EXPECT_EQ(missileCount(), 1) << c.why;
    }
    // A position no tile coordinate can hold is on no tile.
    auto far = good;
    const double huge = 1e300;
    // Offset 12 is x, behind the 4 bytes of the type and the 8 of the heading. The load itself
    // succeeds; it is the step of 0 ms that looks for the tile and must find none.
    std::memcpy(far.data() + 12, &huge, sizeof huge);
    eReadStream farSrc(far.data(), far.size());
    const auto lost = readMissile(farSrc, fBoard.get());
    ASSERT_NE(lost, nullptr) << farSrc.error();
    lost->incTime(0);
    EXPECT_EQ(lost->tile(), nullptr);
    // The point count itself is a next point: the missile has arrived.
    const auto atEnd = patched(36, 2);
    eReadStream src(atEnd.data(), atEnd.size());
    const auto arrived = readMissile(src, fBoard.get());
    ASSERT_NE(arrived, nullptr) << src.error();
    EXPECT_TRUE(arrived->arrived());
}
