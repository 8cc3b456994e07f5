/*
 * Checks how a god's cast becomes a flying missile and what that missile does on landing. The path
 * under test starts at spawnMissile, which turns the caster, sets its pose and starts a wait; the
 * wait's finish callback then launches a missile carrying the act, or runs the act at once when
 * the target is the caster's own tile. spawnMultipleMissiles joins such casts through a link
 * callback that starts the next one. Some tests build these callbacks by hand and call them, so no
 * pose has to run out first. Results are read from the board's missile list, so a missile left
 * over from one step counts in the next.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <vector>

#include "audio/esounds.h"
#include "board/etile.h"
#include "characters/actions/efightingaction.h"
#include "characters/actions/egodmonsteraction.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/ewaitaction.h"
#include "characters/gods/egodact.h"
#include "characters/missiles/egodmissile.h"
#include "support/audiorecorder.h"
#include "support/charactertestutil.h"

namespace {
// A missile cast.
constexpr auto kGodMissileCast = eCharacterActionType::fight2;
// An act that counts how often it runs and can say when.
class eGmsCountingAct : public eGodAct {
public:
    explicit eGmsCountingAct(eGameBoard* board) : eGodAct(board, 2) {}
    // Targets are chosen by the tests and handed to the cast, so this act has none of its own to
    // offer.
    eGodActTarget find(eTile*) override { return {}; }
    void act() override {
        fActs++;
        if(fProbe) fProbe();
    }
    int fActs = 0;
    std::function<void()> fProbe;
};

class GodMissileTest : public ::testing::Test {
protected:
    std::shared_ptr<eGameBoard> fBoard = makeCharacterTestBoard(16, 32);

    // Tile (x, y) of a block of tiles that all lie on the board.
    eTile* tile(int x, int y) {
        // Test tile (3, 3) is looked up as board (11, 3). Since x is shifted, expectations on x
        // compare with tile()->x(), while y is passed through unchanged and is compared with plain
        // numbers.
        eTile* const t = tileAtXY(fBoard.get(), x + 8, y);
        // Not an ASSERT, because gtest's fatal checks need a function returning void. A null tile
        // is reported here and still returned to the caller.
        EXPECT_TRUE(t) << x << ", " << y;
        return t;
    }
    std::shared_ptr<eTestWalker> at(int type, int x, int y) {
        auto c = makeWalker(*fBoard, type);
        c->changeTile(tile(x, y));
        return c;
    }
    std::shared_ptr<eCountingCallback> callback() {
        return std::make_shared<eCountingCallback>(*fBoard);
    }
    static eGodActTarget onTile(eTile* t) {
        eGodActTarget target;
        target.tile = t;
        return target;
    }
    static eGodActTarget onCharacter(eCharacter* c) {
        eGodActTarget target;
        target.character = c;
        return target;
    }
    // The missiles flying on the board, owned for the test.
    std::vector<std::shared_ptr<eGodMissile>> missiles() {
        std::vector<std::shared_ptr<eGodMissile>> result;
        for(eMissile* const m : fBoard->missiles()) {
            // The cast is unchecked, so it holds only while a test puts nothing but god missiles
            // on the board. The references in the result also keep a landed missile alive, so
            // tests clear the vector when they are done with it.
            result.push_back(std::static_pointer_cast<eGodMissile>(m->ref()));
        }
        return result;
    }
};
}

TEST_F(GodMissileTest, AngleToOrientationSectors) {
    // Values on and just past a boundary are listed beside sector centres: 22.5 still gives 2 and
    // 22.6 gives 3. The sector of orientation 2 lies across 0 degrees, so 0 and 359.9 both belong
    // to it.
    const struct {
        double degrees;
        int orientation;
    } cases[] = {{0., 2},   {22.5, 2},  {22.6, 3},  {45., 3},    {67.5, 2},  {90., 4},
                 {135., 5}, {180., 6},  {225., 7},  {270., 0},   {315., 1},  {337.5, 2},
                 {337.6, 2}, {359.9, 2}};
    for(const auto& k : cases) {
        EXPECT_EQ(static_cast<int>(angleToOrientation(k.degrees)), k.orientation) << k.degrees;
    }
}

TEST_F(GodMissileTest, CastTurnsToTheTargetAndHoldsThePose) {
    const struct {
        int dx, dy;
        // The eight offsets agree with the angle table: (2, 0) is 0 degrees and gives 2, (0, 2) is
        // 90 degrees and gives 4, (0, -2) is 270 degrees and gives 0.
        int orientation;
    } cases[] = {{2, 0, 2}, {2, 2, 3}, {0, 2, 4}, {-2, 2, 5},
                 {-2, 0, 6}, {-2, -2, 7}, {0, -2, 0}, {2, -2, 1}};
    for(const auto& k : cases) {
        // A fresh god for each direction, so an orientation left by the previous case cannot
        // satisfy the check.
        const auto god = at(83, 3, 3);
        const auto a = makeGodMonsterActionInd(god.get());
        const auto act = std::make_shared<eGmsCountingAct>(fBoard.get());
        const auto finish = callback();
        a->spawnMissile(kGodMissileCast, 83, 420, onTile(tile(3 + k.dx, 3 + k.dy)), nullptr, act, finish);
        EXPECT_EQ(god->actionType(), eCharacterActionType::fight2);
        EXPECT_EQ(god->orientation(), k.orientation) << k.dx << ", " << k.dy;
        const auto w = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
        ASSERT_TRUE(w);
        EXPECT_EQ(w->time(), 420);
        const auto end = std::dynamic_pointer_cast<eGMA_spawnMissileFinish>(w->finishAction());
        ASSERT_TRUE(end);
        // Finish and fail share one callback object, so a wait that fails ends the cast in the
        // same way as one that runs out.
        EXPECT_EQ(w->failAction(), end);
        EXPECT_EQ(end->character(), god.get());
        EXPECT_EQ(end->actionType(), eCharacterActionType::fight2);
        EXPECT_EQ(end->characterType(), 83);
        EXPECT_EQ(end->target(), tile(3 + k.dx, 3 + k.dy));
        EXPECT_EQ(end->act(), act);
        EXPECT_EQ(end->finish(), finish);
        god->changeTile(nullptr);
    }

    // No tile to aim at: only the action type changes.
    const auto god = at(83, 3, 3);
    const auto a = makeGodMonsterActionInd(god.get());
    // This wait is a marker: finding the same object afterwards shows that the cast without a tile
    // started no sub-action.
    const auto walk = makeSelfRef<eWaitAction>(god.get());
    a->setCurrentAction(walk);
    god->setActionType(eCharacterActionType::walk);
    a->spawnMissile(kGodMissileCast, 83, 420, eGodActTarget(), nullptr, nullptr, callback());
    EXPECT_EQ(god->actionType(), eCharacterActionType::fight2);
    EXPECT_EQ(a->currentAction(), walk);
    // A target character that is gone: its stored tile is used.
    auto gone = at(17, 5, 3);
    eGodActTarget target = onCharacter(gone.get());
    // Both fields are set on purpose. While the character exists its own tile (5, 3) wins over the
    // stored (3, 5); the stored one is the fallback.
    target.tile = tile(3, 5);
    EXPECT_EQ(target.resolvedTile(), tile(5, 3));
    // Leaving the tile, dropping the test's reference and flushing the pending deletes together
    // get rid of the character. The target has to notice this rather than follow its old pointer.
    gone->changeTile(nullptr);
    gone.reset();
    fBoard->clearPendingDeletes();
    EXPECT_EQ(target.resolvedTile(), tile(3, 5));
}

TEST_F(GodMissileTest, CastSoundIsTheCallbackOrTheAttackSoundAndOnlyInView) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.god(2).set(10)->addFile("/nonexistent/attack.wav");
    bool visible = false;
    // The lambda reads the flag by reference, so changing visible later switches the view without
    // installing a new function.
    fBoard->setTileVisible([&](eTile*) { return visible; });
    const auto ares = at(83, 3, 3);
    const auto a = makeGodMonsterActionInd(ares.get());
    const auto sound = callback();

    a->spawnMissile(kGodMissileCast, 83, 100, onTile(tile(5, 5)), sound, nullptr, nullptr);
    a->spawnMissile(kGodMissileCast, 83, 100, onTile(tile(5, 5)), nullptr, nullptr, nullptr);
    EXPECT_EQ(sound->fCalls, 0);
    EXPECT_TRUE(recorder.fSounds.empty());

    visible = true;
    // A given callback replaces the attack sound: it runs once and the recorder stays empty. The
    // same cast with a null callback then plays set 10 of the god.
    a->spawnMissile(kGodMissileCast, 83, 100, onTile(tile(5, 5)), sound, nullptr, nullptr);
    EXPECT_EQ(sound->fCalls, 1);
    EXPECT_TRUE(recorder.fSounds.empty());
    a->spawnMissile(kGodMissileCast, 83, 100, onTile(tile(5, 5)), nullptr, nullptr, nullptr);
    ASSERT_EQ(recorder.fSounds.size(), 1u);
    EXPECT_EQ(recorder.fSounds[0].set, sounds.god(2).set(10));
}

TEST_F(GodMissileTest, CastEndsWithAMissileOrAnActOnTheCastersTile) {
    const auto god = at(84, 2, 2);
    const auto act = std::make_shared<eGmsCountingAct>(fBoard.get());
    const auto finish = callback();
    int actsAtFinish = -1;
    // Notes how many acts had run at the moment the finish is called, which is what later proves
    // the order of the two.
    finish->fProbe = [&] { actsAtFinish = act->fActs; };

    // Elsewhere: a missile carrying the act flies; the finish runs now.
    eGMA_spawnMissileFinish(*fBoard, god.get(), kGodMissileCast, 84, tile(6, 2), act, finish).call();
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_EQ(act->fActs, 0);
    auto flying = missiles();
    ASSERT_EQ(flying.size(), 1u);
    const auto m = flying[0];
    EXPECT_EQ(m->type(), eMissileType::god);
    EXPECT_EQ(m->characterType(), 84);
    EXPECT_EQ(m->actionType(), eCharacterActionType::fight2);
    EXPECT_EQ(m->arrivalAct(), act);
    EXPECT_EQ(m->tile(), tile(2, 2));
    ASSERT_FALSE(m->points().empty());
    EXPECT_EQ(m->points().back().x, tile(6, 2)->x());
    flying.clear();
    // It lands after 4 tiles (40 ms a tile) and runs the act once.
    for(int i = 0; i < 10 && !m->arrived(); i++) m->incTime(40);
    EXPECT_TRUE(m->arrived());
    EXPECT_EQ(act->fActs, 1);
    EXPECT_FALSE(m->tile());

    // On the caster's own tile: no missile; the finish, then the act.
    eGMA_spawnMissileFinish(*fBoard, god.get(), kGodMissileCast, 84, tile(2, 2), act, finish).call();
    EXPECT_EQ(finish->fCalls, 2);
    EXPECT_EQ(act->fActs, 2);
    // The flight brought the count to 1. The finish still saw 1 and the count afterwards is 2, so
    // the finish ran before the act.
    EXPECT_EQ(actsAtFinish, 1);
    // Only the landed missile the test still holds.
    EXPECT_EQ(fBoard->missiles().size(), 1u);

    // The caster died meanwhile: nothing at all.
    const size_t before = fBoard->missiles().size();
    auto dead = at(84, 3, 3);
    const auto end = std::make_shared<eGMA_spawnMissileFinish>(
            *fBoard, dead.get(), eCharacterActionType::fight2, 84, tile(6, 6), act, finish);
    dead->changeTile(nullptr);
    dead.reset();
    fBoard->clearPendingDeletes();
    end->call();
    EXPECT_EQ(finish->fCalls, 2);
    EXPECT_EQ(act->fActs, 2);
    EXPECT_EQ(fBoard->missiles().size(), before);
}

TEST_F(GodMissileTest, LaunchHeightDependsOnShooterAndPose) {
    // Launch heights start from half the tile's altitude, here 2, and the target tile adds
    // nothing. For type 82 with action 5, h is -0.5, so the path starts at 1.5 and ends at -0.5: h
    // applies at both ends.
    tile(1, 1)->setAltitude(4);
    const struct {
        int characterType, actionType;
        double h;
    } cases[] = {{82, 5, -0.5}, {82, 4, -0.5}, {82, 17, 0.}, {113, 4, -0.5}, {113, 18, 0.},
                 {95, 5, -1.0}, {95, 4, -1.0},  {95, 3, 0.},  {83, 5, 0.},    {110, 5, 0.}};
    for(const auto& k : cases) {
        const auto shooter = at(k.characterType, 1, 1);
        eGMA_spawnMissileFinish(*fBoard, shooter.get(),
                                static_cast<eCharacterActionType>(k.actionType), k.characterType,
                                tile(5, 1), nullptr, nullptr).call();
        auto flying = missiles();
        ASSERT_EQ(flying.size(), 1u);
        // A reference into the missile, so it must not be used after the missile is released at
        // the end of the pass.
        const auto& p = flying[0]->points();
        ASSERT_FALSE(p.empty());
        EXPECT_DOUBLE_EQ(p.front().z, 2. + k.h) << k.characterType << " " << k.actionType;
        EXPECT_DOUBLE_EQ(p.back().z, k.h) << k.characterType << " " << k.actionType;
        // Out of the way for the next case.
        flying[0]->setTile(nullptr);
        flying.clear();
        shooter->changeTile(nullptr);
    }
}

TEST_F(GodMissileTest, FlightPathHasFivePointsFromHalvedAltitudes) {
    // Odd altitudes of both signs show how halving rounds: integer division drops the fraction
    // towards zero, so 3 gives 1 and -3 gives -1. Rounding down would give -2 and move the end
    // point to -1.75.
    tile(1, 1)->setAltitude(3);
    tile(5, 3)->setAltitude(-3);
    const auto m = createGodMissile(fBoard.get(), tile(1, 1)->x(), 1, 0.5, tile(5, 3)->x(), 3,
                                    0.25, 2.0);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->type(), eMissileType::god);
    const double x0 = tile(1, 1)->x();
    const double x1 = tile(5, 3)->x();
    // s = 1 + 0.5, e = -1 + 0.25.
    const double s = 1.5;
    const double e = -0.75;
    // The arc adds nothing at the ends, the full height 2.0 in the middle and three quarters of
    // it, 1.5, at the quarter points. The second point thus has z = 1.125 - 0.1875 + 1.5 = 2.4375.
    const struct {
        double x, y, z;
    } expected[] = {{x0, 1, s},
                    {0.75 * x0 + 0.25 * x1, 0.75 * 1 + 0.25 * 3, 0.75 * s + 0.25 * e + 1.5},
                    {0.5 * x0 + 0.5 * x1, 2, 0.5 * s + 0.5 * e + 2.0},
                    {0.25 * x0 + 0.75 * x1, 0.25 * 1 + 0.75 * 3, 0.25 * s + 0.75 * e + 1.5},
                    {x1, 3, e}};
    ASSERT_EQ(m->points().size(), 5u);
    for(size_t i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(m->points()[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(m->points()[i].y, expected[i].y) << i;
        EXPECT_DOUBLE_EQ(m->points()[i].z, expected[i].z) << i;
    }
    // Advanced by 0 ms: on its first tile and in the board's list.
    EXPECT_EQ(m->tile(), tile(1, 1));
    EXPECT_EQ(m->time(), 0);
    ASSERT_EQ(fBoard->missiles().size(), 1u);
    EXPECT_EQ(fBoard->missiles()[0], m.get());

    // Either end off the board: no missile.
    EXPECT_FALSE(createGodMissile(fBoard.get(), -50, 1, 0., tile(5, 3)->x(), 3, 0., 0.));
    EXPECT_FALSE(createGodMissile(fBoard.get(), tile(1, 1)->x(), 1, 0., 500, 3, 0., 0.));
    EXPECT_EQ(fBoard->missiles().size(), 1u);
}

TEST_F(GodMissileTest, ChainsCastCountTimesAtWhereTheTargetStandsEachTime) {
    const auto god = at(86, 1, 1);
    const auto a = makeGodMonsterActionInd(god.get());
    const auto finish = callback();

    // Count 0: only the finish.
    god->setActionType(eCharacterActionType::walk);
    a->spawnMultipleMissiles(kGodMissileCast, 86, 100, onTile(tile(4, 4)), nullptr, nullptr, finish, 0);
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_FALSE(a->currentAction());
    EXPECT_EQ(god->actionType(), eCharacterActionType::walk);

    // Count 1: one cast that ends with the finish itself.
    a->spawnMultipleMissiles(kGodMissileCast, 86, 100, onTile(tile(4, 4)), nullptr, nullptr, finish, 1);
    ASSERT_TRUE(a->currentAction());
    const auto single = std::dynamic_pointer_cast<eGMA_spawnMissileFinish>(
            a->currentAction()->finishAction());
    ASSERT_TRUE(single);
    EXPECT_EQ(single->finish(), finish);

    // Count 3 at a walker who moves after each cast begins.
    const auto walker = at(17, 5, 1);
    const auto act = std::make_shared<eGmsCountingAct>(fBoard.get());
    a->spawnMultipleMissiles(kGodMissileCast, 86, 100, onCharacter(walker.get()), nullptr, act, finish, 3);
    const auto link = std::dynamic_pointer_cast<eGMA_spawnMultipleMissilesFinish>(
            std::static_pointer_cast<eGMA_spawnMissileFinish>(a->currentAction()->finishAction())
                    ->finish());
    ASSERT_TRUE(link);
    // The link reads 3 while the first of three casts is running, so its count includes the cast
    // under way.
    EXPECT_EQ(link->count(), 3);
    EXPECT_EQ(link->owner(), a.get());
    EXPECT_EQ(link->target(), walker.get());
    EXPECT_EQ(link->act(), act);
    std::vector<int> aimedAtY;
    for(int cast = 0; cast < 3; cast++) {
        walker->changeTile(tile(5, 2 + cast));
        // The step equals the cast's length, so each round ends one cast, launches its missile and
        // begins the next cast in the same call.
        a->increment(100);
        const auto flying = missiles();
        // Only the action is advanced here and not the missiles, so none lands and the list grows
        // by one each round.
        ASSERT_EQ(flying.size(), static_cast<size_t>(cast + 1));
        aimedAtY.push_back(static_cast<int>(flying.back()->points().back().y));
    }
    // Each cast aimed where the walker stood when the previous one ended
    // and it began: y 1, then 2, then 3.
    EXPECT_EQ(aimedAtY, (std::vector<int>{1, 2, 3}));
    // One call came from count 0 and one from the end of the volley of three. The single cast was
    // replaced before its wait ended, so its finish did not run.
    EXPECT_EQ(finish->fCalls, 2);

    // A link with a count no volley makes (a damaged save): only the finish.
    for(const int count : {0, -5, INT_MIN}) {
        const int before = finish->fCalls;
        eGMA_spawnMultipleMissilesFinish(*fBoard, a.get(), eCharacterActionType::fight2, 86, 100,
                                         tile(4, 4), nullptr, nullptr, nullptr, finish, count)
                .call();
        EXPECT_EQ(finish->fCalls, before + 1) << count;
    }
}
