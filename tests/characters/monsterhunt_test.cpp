#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/erandom.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/emonsteraction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"
#include "godactiontestutil.h"
#include "support/boardroundtrip.h"
#include "support/tickwatchdog.h"

// Hunters beside their prey: Apollo and the heroes test whether a monster
// can be reached, and a test or a walk whose search answers at once (they
// stand beside it already) must not start the next searches inside the same
// wait for the workers. Every play here runs the steps the game view runs
// at the top speed, each under a deadline.
namespace {
using G = eGodType;

class MonsterHuntTest : public ::testing::Test, public eGodWorld {
protected:
    void TearDown() override {
        city->monsters().clear();
        deliver();
    }

    // A monster let loose in city 0, of the side of the owner city (-2: the
    // monsters'); it stands still unless it gets a monster's own action.
    std::shared_ptr<eCharacter> monsterAt(eMonsterType type, eCityId owner, int x, int y,
                                          bool roams = false) {
        auto m = createMonster(type, board.get());
        m->setCityId(owner);
        m->setBoardCityId(0);
        m->changeTile(tile(x, y));
        if(roams) {
            m->setActionType(eCharacterActionType::walk);
            m->setAction(makeSelfRef<eMonsterAction>(m.get()));
        } else {
            m->setActionType(eCharacterActionType::stand);
            auto w = makeSelfRef<eWaitAction>(m.get());
            w->setTime(1000000000);
            m->setAction(w);
        }
        city->monsters().push_back(m.get());
        return m;
    }

    // Apollo of city 0 walking about on the test tile (x, y), his tests
    // due at his first step.
    std::shared_ptr<eCharacter> apolloAt(int x, int y) {
        auto c = god(G::apollo, eGod::worshipped, 0, x, y);
        const auto a = drive<eGodWorshippedAction>(*c);
        walk(*a);
        a->setStage(3);
        a->setHuntTimer(eGodWorshippedAction::kHuntPeriod - 1);
        return c;
    }

    // A hero of city 0 on patrol on the test tile (x, y), looking for its
    // monsters at its first step.
    std::shared_ptr<eCharacter> heroAt(eHeroType type, int x, int y) {
        auto h = createHero(board.get(), type);
        h->setCityId(0);
        h->setBoardCityId(0);
        h->changeTile(tile(x, y));
        const auto a = makeSelfRef<eHeroAction>(h.get());
        h->setAction(a);
        // Patrolling: a long wait stands in for the walk on roads.
        a->setHeroState(1);
        auto patrol = makeSelfRef<eWaitAction>(h.get());
        patrol->setTime(1000000000);
        a->setCurrentAction(patrol);
        h->setActionType(eCharacterActionType::walk);
        a->setLookTime(9999);
        return h;
    }

    // Plays at most the given game time in steps of the game view at the
    // top speed; true as soon as done holds.
    bool playFor(int ms, eTickWatchdog& dog, const std::function<bool()>& done) {
        for(int t = 0; t < ms; t += 100) {
            if(done()) return true;
            gameViewStep(*board);
            dog.step();
        }
        return done();
    }

    // Takes hunter and monster off the board and lets their searches end.
    void endHunt(eCharacter& hunter, eCharacter& monster) {
        city->monsters().clear();
        hunter.changeTile(nullptr);
        monster.changeTile(nullptr);
        deliver();
    }

    static bool slain(const eCharacter& m) { return !m.alive(); }

    eThreadPool& pool() { return board->threadPool(); }
};
}

TEST_F(MonsterHuntTest, ApolloBesideAMonsterAsHisTestsStartSlaysIt) {
    // Beside him on each side, and on the corners: his test finds him
    // there already and no walk would bring him nearer.
    const struct {
        int dx, dy;
    } sides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}};
    for(const auto& s : sides) {
        SCOPED_TRACE(std::to_string(s.dx) + ", " + std::to_string(s.dy));
        const auto m = monsterAt(eMonsterType::hydra, -2, kGodX + s.dx, kGodY + s.dy);
        const auto c = apolloAt(kGodX, kGodY);
        const int cut = pool().cutDrains();
        pool().resetDeepestChain();
        eTickWatchdog dog("Apollo beside a monster");
        EXPECT_TRUE(playFor(120000, dog, [&]() { return slain(*m); }));
        // Every wait for the workers came to its end by itself: the test and
        // the walk it may start are the longest chain.
        EXPECT_EQ(pool().cutDrains(), cut);
        EXPECT_LE(pool().deepestChain(), 2);
        endHunt(*c, *m);
    }
}

TEST_F(MonsterHuntTest, AnAnswerThatFindsApolloBesideTheMonsterStartsNoSearch) {
    // A test (attach false) or his own walk (attach true) to a monster beside
    // him, answered with an empty path: inside that delivery he fights a
    // monster he may fight, and starts no search; his next tests come with
    // his hunt timer, made due when his walk ended without a fight.
    const struct {
        bool attach;
        eCityId owner;
        int stage;
        bool timerDue;
    } cases[] = {
        {false, -2, 9, false},
        {false, 0, 3, false},
        {true, -2, 9, false},
        {true, 0, 8, true},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.attach) + " " + std::to_string(k.owner));
        const auto m = monsterAt(eMonsterType::hydra, k.owner, kGodX + 1, kGodY);
        const auto c = apolloAt(kGodX, kGodY);
        auto* const a = static_cast<eGodWorshippedAction*>(c->action().get());
        a->setHuntTimer(0);
        pool().setPaused(true);
        a->huntMonster(m.get(), k.attach);
        ASSERT_EQ(pool().queuedTaskCount(), 1);
        pool().waitIdle();
        pool().setPaused(true);
        pool().handleFinished();
        EXPECT_EQ(pool().queuedTaskCount(), 0);
        EXPECT_EQ(a->probeCount(), 0);
        EXPECT_EQ(a->stage(), k.stage);
        EXPECT_EQ(a->huntTimer() >= eGodWorshippedAction::kHuntPeriod, k.timerDue);
        pool().setPaused(false);
        endHunt(*c, *m);
    }
}

TEST_F(MonsterHuntTest, AHeroBesideTheMonsterItSlaysFightsIt) {
    const struct {
        eHeroType hero;
        eMonsterType monster;
        int dx, dy;
    } cases[] = {
        {eHeroType::hercules, eMonsterType::hydra, 1, 0},
        {eHeroType::theseus, eMonsterType::minotaur, 0, -1},
        {eHeroType::atalanta, eMonsterType::sphinx, 1, 1},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.hero));
        const auto m = monsterAt(k.monster, -2, kGodX + k.dx, kGodY + k.dy);
        const auto h = heroAt(k.hero, kGodX, kGodY);
        auto* const a = static_cast<eHeroAction*>(h->action().get());
        const int cut = pool().cutDrains();
        pool().resetDeepestChain();
        eTickWatchdog dog("a hero beside its monster");
        EXPECT_TRUE(playFor(20000, dog, [&]() { return a->heroState() == 3 || slain(*m); }));
        EXPECT_TRUE(playFor(20000, dog, [&]() { return slain(*m); }));
        EXPECT_EQ(pool().cutDrains(), cut);
        EXPECT_LE(pool().deepestChain(), 3);
        endHunt(*h, *m);
    }
}

TEST_F(MonsterHuntTest, WholeHuntsWithOtherDrawsNeverHoldATick) {
    // Apollo or a hero; the monster roaming with its own action from near
    // or far, or standing on an island, hostile or of the city's own side;
    // each with three draws of the random numbers. Whether a hero whose
    // monster roams off catches it depends on the draws.
    enum class eHunter { apollo, hercules };
    enum eEnd { kLives, kSlain, kEither };
    const struct {
        eHunter hunter;
        int dx, dy;
        eCityId owner;
        bool island;
        eEnd end;
    } cases[] = {
        {eHunter::apollo, 1, 0, -2, false, kSlain},
        {eHunter::apollo, 2, 2, -2, false, kSlain},
        {eHunter::apollo, 7, -3, -2, false, kSlain},
        {eHunter::apollo, 1, 0, 0, false, kLives},
        {eHunter::apollo, 6, 6, -2, true, kLives},
        {eHunter::hercules, 1, 0, -2, false, kSlain},
        {eHunter::hercules, -6, 0, -2, false, kEither},
        {eHunter::hercules, 6, 6, -2, true, kLives},
    };
    for(const auto& k : cases) {
        for(const uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(k.hunter)) + " at " +
                         std::to_string(k.dx) + ", " + std::to_string(k.dy) + " seed " +
                         std::to_string(seed));
            seedRandom(seed);
            const int mx = kGodX + k.dx;
            const int my = kGodY + k.dy;
            std::vector<std::pair<eTile*, eTerrain>> ground;
            if(k.island) {
                for(int i = -2; i <= 2; i++) {
                    for(int j = -2; j <= 2; j++) {
                        eTile* const t = tile(mx + i, my + j);
                        ground.emplace_back(t, t->terrain());
                    }
                }
                moat(mx, my);
                // As a change of the ground in play does: the searches'
                // copies take the city's ground again.
                city->incResourceTileChanges();
            }
            // A monster on an island stands: one that roams would leave it
            // the way monsters do when no way leads on.
            const auto m = monsterAt(eMonsterType::hydra, k.owner, mx, my, !k.island);
            const auto hunter = k.hunter == eHunter::apollo
                                        ? apolloAt(kGodX, kGodY)
                                        : heroAt(eHeroType::hercules, kGodX, kGodY);
            const int cut = pool().cutDrains();
            eTickWatchdog dog("a whole hunt");
            const bool dead = playFor(120000, dog, [&]() { return slain(*m); });
            if(k.end != kEither) {
                EXPECT_EQ(dead, k.end == kSlain);
            }
            EXPECT_EQ(pool().cutDrains(), cut);
            endHunt(*hunter, *m);
            for(const auto& [t, terrain] : ground) t->setTerrain(terrain);
            if(k.island) city->incResourceTileChanges();
        }
    }
}

TEST_F(MonsterHuntTest, AGameSavedAfterAWalkEndedInADeliveryPlaysOnTheSame) {
    // A monster of his own side beside him: his walk there ends as its
    // search is delivered, with no fight, and leaves his tests to his hunt
    // timer. Saved then, the game loads with the timer and plays on as the
    // game that was not saved.
    const auto m = monsterAt(eMonsterType::hydra, 0, kGodX + 1, kGodY);
    const auto c = apolloAt(kGodX, kGodY);
    auto* const a = static_cast<eGodWorshippedAction*>(c->action().get());
    a->setHuntTimer(0);
    a->huntMonster(m.get(), true);
    deliver();
    ASSERT_EQ(a->stage(), 8);
    ASSERT_GE(a->huntTimer(), eGodWorshippedAction::kHuntPeriod);
    board->assignIoIds();
    const auto loaded = saveAndLoadBoard(*board, &world);
    ASSERT_TRUE(loaded);
    eGodWorshippedAction* b = nullptr;
    for(eCharacter* const ch : loaded->characters()) {
        if(ch->type() == c->type()) b = dynamic_cast<eGodWorshippedAction*>(ch->action().get());
    }
    ASSERT_TRUE(b);
    // Both play on from the same draws of the random numbers, step by step
    // alike: the stage, the timer and the tests under way.
    eTickWatchdog dog("a hunt saved and loaded");
    const auto play = [&dog](eGameBoard& g, const eGodWorshippedAction& h) {
        std::vector<std::vector<int>> seen;
        seedRandom(7);
        for(int i = 0; i < 300; i++) {
            gameViewStep(g);
            dog.step();
            seen.push_back({h.stage(), h.huntTimer(), h.probeCount()});
        }
        return seen;
    };
    const auto before = play(*board, *a);
    EXPECT_EQ(play(*loaded, *b), before);
    EXPECT_EQ(loaded->threadPool().cutDrains(), 0);
    loaded->waitForWorkers();
    loaded->clear();
}
