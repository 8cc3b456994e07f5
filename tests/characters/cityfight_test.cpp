/*
 * Steps the actions by which gods, heroes and creatures defend or attack a city, and the
 * one-on-one fight, checking stage, target and walk along the way. Defending and attacking share a
 * base that runs bouts, searches and missiles; they differ in how they decide where to go next.
 * Searches, bouts and missiles fall due when gathered time passes a limit, so step lengths matter.
 * Stages run from 0 to 6, with 5 for the way back and 6 for vanishing. Rows of a table share one
 * board, so each must clear away its characters before the next begins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/pooltestutil.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "characters/actions/eattackcityaction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/efightaction.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/missiles/egodmissile.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/einvasionevent.h"
#include "militarytestutil.h"
#include "support/tuningoverride.h"

// The actions with which gods, heroes and creatures fight soldiers during
// an invasion, and the plain one-on-one fight.

namespace {
using eState = eCharacterActionState;

// The board, the world and the placing helpers come from eMilitaryWorld. A new fixture is built
// for each test, but not for each row of a table inside one.
class CityFightTest : public ::testing::Test, public eMilitaryWorld {
protected:
    // A character of the type for the player's city 0 (defending) or the
    // enemy city 1 (attacking) with the action of its side.
    template <typename A>
    std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<A>> champion(int type, eCityId city,
                                                                        int x, int y) {
        auto c = fighter(type, city, x, y);
        // The action is built with a plain pointer to its character, so a caller that steps the
        // action must keep the character too. That is why both are returned.
        auto a = makeSelfRef<A>(c.get());
        c->setAction(a);
        return {c, a};
    }

    // An enemy soldier (type 45 of the given city) that does not fall.
    std::shared_ptr<eCharacter> sturdySoldier(eCityId city, int x, int y) {
        auto s = walker(45, city, x, y);
        s->setHp(1e9);
        s->setActionType(eCharacterActionType::stand);
        return s;
    }

    // Advances the action alone, in steps.
    static void run(eCharacterAction& a, int steps, int ms) {
        // This steps the action itself and not the character, so the character's clock does not
        // move and incTime cannot remove it when an action ends.
        for(int i = 0; i < steps; i++) a.increment(ms);
    }
};

// An invasion event that tells what its handlers report.
class eCityFightEvent : public eInvasionEvent {
public:
    using eInvasionEvent::eInvasionEvent;
    // Both overrides only count. The base versions are not called, so a reported outcome has no
    // other effect in the test.
    void invasionSucceeded() override { fSucceeded++; }
    void invasionRepelled() override { fRepelled++; }
    int fSucceeded = 0;
    int fRepelled = 0;
};
}

TEST(CityFightRulesTest, RangeAndMissilePeriodByCharacterType) {
    struct eCase {
        int type;
        int range;
        int period;
    };
    // Range 0 means fighting at close quarters only: below, type 85 fights an enemy one tile away
    // but walks towards one that is three tiles away.
    const eCase cases[] = {
        {82, 5, 360},  {84, 5, 360},  {113, 5, 360}, // the three that shoot
        {81, 0, 500},  {83, 0, 420},  {89, 0, 320},  {90, 0, 340}, {94, 0, 420},
        {95, 0, 500},  {110, 0, 500}, {111, 0, 500}, // monsters
        {112, 0, 0},   {119, 0, 0},                  // the other heroes
        {45, 0, 200},  {120, 0, 200},
    };
    // Both functions are static and need nothing but the type, so this test does without a board.
    for(const auto& c : cases) {
        EXPECT_EQ(eDefendAttackCityAction::rangeOf(c.type), c.range) << c.type;
        EXPECT_EQ(eDefendAttackCityAction::missilePeriodOf(c.type), c.period) << c.type;
    }
}

TEST_F(CityFightTest, BoutLimitsComeFromTheTuningByKind) {
    struct eCase {
        int type;
        bool defend;
        int limit;
    };
    // The limit depends on the kind of character and on the side it takes: types 85 and 115 get 6
    // bouts in defence and 4 in attack.
    const eCase cases[] = {{110, true, 16}, {85, true, 6}, {115, true, 6},
                           {83, false, 8},  {85, false, 4}, {115, false, 4}};
    for(const auto& c : cases) {
        const auto who = fighter(c.type, 0, 5, 5);
        if(c.defend) {
            EXPECT_EQ(makeSelfRef<eDefendCityAction>(who.get())->boutLimit(), c.limit) << c.type;
        } else {
            EXPECT_EQ(makeSelfRef<eAttackCityAction>(who.get())->boutLimit(), c.limit) << c.type;
        }
    }
    const eTuningOverride tuning(eNumbers::defend_city_max_killed_i, 3);
    const auto athena = fighter(85, 0, 5, 5);
    // The action is made while the override is in force and gets 3 in place of the 6 seen above.
    EXPECT_EQ(makeSelfRef<eDefendCityAction>(athena.get())->boutLimit(), 3);
}

TEST_F(CityFightTest, BoutsNotKillsAreCountedUpToTheLimit) {
    struct eCase {
        int type;
        bool defend;
        int bouts;
    };
    const eCase cases[] = {{85, true, 6}, {110, true, 16}, {83, false, 8}, {115, false, 4}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const eCityId side = c.defend ? 0 : 1;
        auto who = fighter(c.type, side, 5, 5);
        std::shared_ptr<eDefendAttackCityAction> action;
        if(c.defend) action = makeSelfRef<eDefendCityAction>(who.get());
        else action = makeSelfRef<eAttackCityAction>(who.get());
        who->setAction(action);
        who->setAttack(0.5);
        // The start is moved away from (5, 5), where the character stands, so that going back at
        // the end is a real walk.
        action->setStartTile(tile(2, 5));
        const auto enemy = sturdySoldier(c.defend ? 1 : 0, 6, 5);
        const double hp = enemy->hp();

        // The first step only finds the enemy and opens the bout. It deals no damage, which is why
        // the sum below counts ten steps: 10 * 100 * 0.5 = 500.
        action->increment(100);
        ASSERT_TRUE(action->attacking());
        EXPECT_EQ(action->target(), enemy.get());
        EXPECT_EQ(who->actionType(), eCharacterActionType::fight);
        // The enemy stands along +x.
        EXPECT_DOUBLE_EQ(action->attackAngle(), 0.);
        EXPECT_EQ(who->orientation(), 2);
        // A bout ends only when it has run over 1,000 ms: 11 steps of 100.
        run(*action, 10, 100);
        EXPECT_EQ(action->bouts(), 0);
        EXPECT_DOUBLE_EQ(enemy->hp(), hp - 10 * 100 * 0.5);
        action->increment(100);
        EXPECT_EQ(action->bouts(), 1);
        // The next bout begins in the same step.
        EXPECT_TRUE(action->attacking());
        // Each later bout takes eleven steps as well. With a limit of 6 this runs 54 steps: four
        // whole bouts and ten steps of the last one, so the count is 5 and one more step completes
        // it.
        run(*action, 11 * (c.bouts - 1) - 1, 100);
        EXPECT_EQ(action->bouts(), c.bouts - 1);
        EXPECT_NE(action->stage(), 5);
        action->increment(100);
        EXPECT_EQ(action->bouts(), c.bouts);
        EXPECT_EQ(action->stage(), 5);
        EXPECT_FALSE(action->attacking());
        EXPECT_EQ(action->target(), nullptr);
        // It walks back to where it started.
        EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(action->currentAction()));
        // No more bouts, whatever stands next to it.
        run(*action, 30, 100);
        EXPECT_EQ(action->bouts(), c.bouts);
        EXPECT_FALSE(action->attacking());
        // An enemy left behind would be found by the search of the next row.
        who->changeTile(nullptr);
        enemy->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(CityFightTest, ABoutEndsAtOnceWhenTheTargetFalls) {
    auto [athena, action] = champion<eDefendCityAction>(85, 0, 5, 5);
    athena->setAttack(1.);
    const auto enemy = walker(45, 1, 6, 5);
    enemy->setHp(150);
    enemy->setActionType(eCharacterActionType::stand);
    // The first step opens the bout, the second takes 100 of the 150 hit points, and the third
    // brings the enemy to -50.
    action->increment(100);
    action->increment(100);
    EXPECT_TRUE(action->attacking());
    EXPECT_DOUBLE_EQ(enemy->hp(), 50.);
    action->increment(100);
    EXPECT_TRUE(enemy->dead());
    EXPECT_FALSE(action->attacking());
    EXPECT_EQ(action->bouts(), 1);
    EXPECT_EQ(action->target(), nullptr);
    EXPECT_EQ(action->boutTime(), 0);
    // A search needs more than 500 ms, so a value of exactly 500 makes it run in the next step,
    // however short that is.
    EXPECT_EQ(action->rangeSearchTime(), 500);
    // The searches are due at once and the rest of the step runs in the
    // same tick: the chase search has used its 500 ms already.
    EXPECT_EQ(action->chaseSearchTime(), 100);
}

TEST_F(CityFightTest, ThreeShootFromAfarWithAGodMissileEvery360Ms) {
    struct eCase {
        int type;
        bool ranged;
    };
    const eCase cases[] = {{82, true}, {84, true}, {113, true}, {85, false}, {83, false}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto [who, action] = champion<eDefendCityAction>(c.type, 0, 5, 5);
        who->setAttack(0.5);
        const auto enemy = sturdySoldier(1, 8, 5);
        // The range search runs once more than 500 ms have gathered.
        action->increment(500);
        EXPECT_FALSE(action->attacking());
        std::vector<int> launches;
        int t = 0;
        for(int i = 0; i < 100; i++) {
            // New missiles are added at the end of the list, so those beyond the old size were
            // launched by this very step.
            const size_t before = board->missiles().size();
            action->increment(10);
            t += 10;
            for(size_t m = before; m < board->missiles().size(); m++) {
                const auto* const g = dynamic_cast<const eGodMissile*>(board->missiles()[m]);
                ASSERT_TRUE(g);
                EXPECT_EQ(g->characterType(), c.type);
                EXPECT_EQ(g->actionType(), eCharacterActionType::fight2);
                launches.push_back(t);
            }
        }
        if(c.ranged) {
            EXPECT_EQ(action->target(), enemy.get());
            EXPECT_EQ(who->actionType(), eCharacterActionType::fight2);
            // The bout began in the first step: a missile each time more
            // than 360 ms have gathered.
            EXPECT_EQ(launches, (std::vector<int>{380, 740}));
        } else {
            EXPECT_FALSE(action->attacking());
            EXPECT_TRUE(launches.empty());
            // It sets off towards the enemy instead.
            EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(action->currentAction()));
        }
        who->changeTile(nullptr);
        enemy->changeTile(nullptr);
        deliver();
        board->clearPendingDeletes();
    }
}

TEST_F(CityFightTest, OnlyLivingEnemySoldiersAreFought) {
    struct eCase {
        int type;
        eCityId city;
        bool dying;
        bool fought;
    };
    const eCase cases[] = {
        {45, 1, false, true},   {74, 1, false, true}, {44, 1, false, true},
        {45, 0, false, false},  // own side
        {45, 1, true, false},   // dying
        {86, 1, false, false},  // a god
        {95, 1, false, false},  // a monster
        {112, 1, false, false}, // a hero
        {122, 1, false, false}, // a boat
        {17, 1, false, false},  // a walker
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Type 84 can also shoot, so a target could be picked by the range search as well as from
        // the neighbouring tiles; neither may choose a wrong one.
        auto [artemis, action] = champion<eDefendCityAction>(84, 0, 5, 5);
        const auto other = walker(c.type, c.city, 6, 5);
        other->setActionType(c.dying ? eCharacterActionType::die : eCharacterActionType::stand);
        // An enemy building next to it is never a target either.
        const auto house = placeNew<eBuilding>(*board, 4 + kMilitaryX, 5, 1, 1, board.get(),
                                               eBuildingType::commonHouse, 1, 1, 1);
        // One step of 600 ms passes the 500 of the range search, so a row without a fight was
        // really searched and not just too early.
        action->increment(600);
        EXPECT_EQ(action->attacking(), c.fought);
        EXPECT_EQ(action->target(), c.fought ? other.get() : nullptr);
        house->erase();
        artemis->changeTile(nullptr);
        other->changeTile(nullptr);
        deliver();
        board->clearPendingDeletes();
    }
}

TEST_F(CityFightTest, DefenderWalksToTheInvasionAndFollowsTheNearestInvader) {
    // Stage by stage; each case starts from the given stage with a given
    // invasion and checks the stage and the kind of walk that follows.
    enum class eWalk { none, moveTo, around5000, around15000, vanish };
    struct eCase {
        const char* name;
        int stage;
        bool invasion;    // an imminent invasion event with a landing tile
        int invaderX;     // -1: no handler; -2: a handler without soldiers
        int expectedStage;
        eWalk walk;
    };
    const eCase cases[] = {
        {"no invasion", 1, false, -1, 5, eWalk::none},
        {"to the landing tile", 1, true, -1, 2, eWalk::moveTo},
        {"not landed yet", 2, true, -1, 3, eWalk::around5000},
        {"no invader left", 3, true, -2, 4, eWalk::around15000},
        {"after the invader", 2, true, 20, 2, eWalk::moveTo},
        {"invader here", 3, true, 5, 4, eWalk::around15000},
        {"invasion gone", 2, false, -1, 5, eWalk::moveTo},
        {"done", 4, false, -1, 5, eWalk::moveTo},
        {"going back", 5, false, -1, 6, eWalk::vanish},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [athena, action] = champion<eDefendCityAction>(85, 0, 5, 5);
        // Declared before the handler, which gets a plain pointer to the event. The handler is
        // therefore gone before the event at the end of each pass.
        std::shared_ptr<eCityFightEvent> event;
        std::unique_ptr<eInvasionHandler> handler;
        std::shared_ptr<eCharacter> invader;
        // Later stages need an event even in rows without an invasion, because the defender must
        // first have found one that can then disappear.
        if(c.invasion || c.stage > 1) {
            event = makeSelfRef<eCityFightEvent>(0, 0, board.get());
            event->setDate(board->date());
            event->setLandingTile(tile(30, 5));
            event->addToBoardList();
        }
        if(c.stage > 1 && event) {
            // The defender has found its invasion before.
            action->setStage(1);
            action->decide();
            deliver();
            action->setCurrentAction(nullptr);
        }
        // Drops the test's pointer, so that the defender finds its invasion gone when it decides
        // again.
        if(!c.invasion) event.reset();
        if(c.invaderX != -1) {
            handler = std::make_unique<eInvasionHandler>(board.get(), 0, world.city(1),
                                                         event.get());
            if(c.invaderX >= 0) {
                std::vector<std::shared_ptr<eSoldierBanner>> made;
                handler->spawnArmy(tile(c.invaderX, 5), 1, 0, 0, 1, 0, made);
            }
        }
        // Set again, because the preparation above has already moved the stage on.
        action->setStage(c.stage);
        action->decide();
        EXPECT_EQ(action->stage(), c.expectedStage);
        const auto& sub = action->currentAction();
        switch(c.walk) {
        case eWalk::none: EXPECT_FALSE(sub); break;
        case eWalk::moveTo: EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(sub)); break;
        case eWalk::around5000:
        case eWalk::around15000: {
            const auto around = std::dynamic_pointer_cast<eMoveAroundAction>(sub);
            ASSERT_TRUE(around);
            // Waiting for a landing takes short rounds of 5,000 ms; with the invader reached or
            // none left the defender stays around for 15,000.
            EXPECT_EQ(around->time(), c.walk == eWalk::around5000 ? 5000 : 15000);
            break;
        }
        case eWalk::vanish:
            EXPECT_TRUE(std::dynamic_pointer_cast<eWaitAction>(sub));
            EXPECT_EQ(athena->actionType(), eCharacterActionType::disappear);
            break;
        }
        handler.reset();
        athena->changeTile(nullptr);
        deliver();
        board->clearPendingDeletes();
    }
}

TEST_F(CityFightTest, DefenderAppearsVanishesAndLeaves) {
    // Made off the board: the first step puts it on its city's land.
    const auto athena = createCharacter(static_cast<eCharacterType>(85), board.get());
    athena->setCityId(0);
    athena->setBoardCityId(0);
    const auto action = makeSelfRef<eDefendCityAction>(athena.get());
    athena->setAction(action);
    action->increment(10);
    ASSERT_TRUE(athena->tile());
    EXPECT_EQ(action->stage(), 1);
    EXPECT_EQ(athena->actionType(), eCharacterActionType::appear);
    // No invasion: once it has appeared it goes back, vanishes and leaves.
    for(int i = 0; i < 200 && athena->tile(); i++) {
        athena->incTime(50);
        deliver();
    }
    EXPECT_FALSE(athena->tile());
    // The test holds its own pointer to the action, so the stage can still be read after the
    // character has left.
    EXPECT_EQ(action->stage(), 6);
}

TEST_F(CityFightTest, AttackerSearchesRingsOfItsBoardCityOnly) {
    // City 3 holds a 5 x 5 block around the test tile (5, 5).
    board->addBoardCity(3);
    for(int x = 3; x <= 7; x++) {
        // The block reaches two tiles from its centre in each direction, so the rings of radius 1
        // and 2 lie inside it. (7, 7) is on the outermost one.
        for(int y = 3; y <= 7; y++) tile(x, y)->setCityId(3);
    }
    board->updateCityTiles();
    struct eCase {
        int enemyX;
        int enemyY;
        bool found;
    };
    // (15, 5) lies outside the block: the ring of radius 3 holds no tile of
    // the city and ends the search.
    const eCase cases[] = {{7, 7, true}, {5, 5, true}, {15, 5, false}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.enemyX);
        auto [hercules, action] = champion<eAttackCityAction>(115, 1, 5, 5);
        hercules->setBoardCityId(3);
        // The target is an ordinary walker. Defenders leave such an enemy alone, as tested above,
        // but an attacker goes looking for it.
        const auto citizen = walker(17, 0, c.enemyX, c.enemyY);
        // The result is true when there is nowhere to walk, which covers two cases: the target is
        // already reached, or none was found. The absence of a walk does not tell them apart.
        const bool nothing = action->findTarget();
        if(c.enemyX == 5 && c.enemyY == 5) {
            // Already there: nothing to start.
            EXPECT_TRUE(nothing);
            EXPECT_FALSE(action->currentAction());
        } else {
            EXPECT_EQ(nothing, !c.found);
            EXPECT_EQ(static_cast<bool>(action->currentAction()), c.found);
        }
        // With nothing to find the attacker waits 15,000 ms.
        action->setStage(2);
        // Clears the walk from the direct call, so that the walk checked below can only come from
        // decide.
        action->setCurrentAction(nullptr);
        action->decide();
        if(c.found && c.enemyX != 5) {
            // While it has somewhere to go the attacker stays in stage 2, so it will search again
            // after the walk.
            EXPECT_EQ(action->stage(), 2);
        } else {
            EXPECT_EQ(action->stage(), 3);
            const auto around =
                    std::dynamic_pointer_cast<eMoveAroundAction>(action->currentAction());
            ASSERT_TRUE(around);
            EXPECT_EQ(around->time(), 15000);
        }
        hercules->changeTile(nullptr);
        citizen->changeTile(nullptr);
        deliver();
        board->clearPendingDeletes();
    }
}

TEST_F(CityFightTest, GoToTargetCountsTheStraightDistance) {
    auto [apollo, action] = champion<eAttackCityAction>(82, 1, 5, 5);
    const eTile* const near = tile(8, 9);
    const eTile* const far = tile(9, 9);
    // Three tiles across and four down make exactly 5, which still counts as near enough: the
    // answer is true and no walk begins.
    EXPECT_TRUE(action->goToTarget(near->x(), near->y(), 5));
    EXPECT_FALSE(action->currentAction());
    EXPECT_FALSE(action->goToTarget(far->x(), far->y(), 5)); // sqrt(32) > 5
    const auto walk = std::dynamic_pointer_cast<eMoveToAction>(action->currentAction());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->changeMask(), 5);
    // The walking pose is checked after delivery, because starting the walk only asks for a path.
    deliver();
    EXPECT_EQ(apollo->actionType(), eCharacterActionType::walk);
}

TEST_F(CityFightTest, BodiesRoundTripWithoutTheBoutLimit) {
    auto [talos, defend] = champion<eDefendCityAction>(110, 0, 5, 5);
    auto [ares, attack] = champion<eAttackCityAction>(83, 1, 8, 8);
    const auto enemy = sturdySoldier(1, 6, 5);
    const auto event = makeSelfRef<eInvasionEvent>(0, 0, board.get());
    event->setDate(board->date());
    event->setLandingTile(tile(30, 5));
    event->addToBoardList();
    defend->setStage(1);
    // Lets the defender find the event, so that the saved data holds a reference to it besides the
    // one to the enemy.
    defend->decide();
    deliver();
    defend->increment(100); // a bout against the enemy
    ASSERT_TRUE(defend->attacking());
    attack->setStage(3);
    // Ids have to be assigned before saving, since the target and the event must be found again by
    // something other than their addresses.
    board->assignIoIds();

    const auto save = [](const eCharacterAction& a) {
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        writeCharacterAction(dst, &a);
        buffer.resize(dst.length());
        return buffer;
    };
    const auto defendBytes = save(*defend);
    const auto attackBytes = save(*attack);
    // Set between saving and loading, so a limit of 2 can only come from the load; the action that
    // was saved was made with 16.
    const eTuningOverride tuning(eNumbers::defend_city_talos_max_killed_i, 2);
    eReadStream src(defendBytes.data(), defendBytes.size());
    const auto back = std::dynamic_pointer_cast<eDefendCityAction>(
            readCharacterAction(src, talos.get()));
    eReadStream src2(attackBytes.data(), attackBytes.size());
    const auto back2 = std::dynamic_pointer_cast<eAttackCityAction>(
            readCharacterAction(src2, ares.get()));
    ASSERT_TRUE(back && back2);
    // The target and the event are looked up here, after reading, so they must not be checked
    // earlier.
    src.handleFixups();
    src2.handleFixups();
    EXPECT_EQ(back->stage(), defend->stage());
    EXPECT_EQ(back->startTile(), tile(5, 5));
    EXPECT_EQ(back->target(), enemy.get());
    EXPECT_TRUE(back->attacking());
    EXPECT_EQ(back->boutTime(), defend->boutTime());
    EXPECT_EQ(back->invasionEvent(), event.get());
    // The limit comes from the tuning of the moment of loading.
    EXPECT_EQ(back->boutLimit(), 2);
    // The two actions have different limits, 16 and 2, and still give the same bytes, which proves
    // that the limit is not part of the saved form.
    EXPECT_EQ(save(*back), defendBytes);
    EXPECT_EQ(back2->stage(), 3);
    EXPECT_EQ(back2->godFightTime(), attack->godFightTime());
    // The override belongs to the other kind of character, so this limit keeps its usual 8.
    EXPECT_EQ(back2->boutLimit(), 8);
    EXPECT_EQ(save(*back2), attackBytes);
}

TEST_F(CityFightTest, FightActionEndsWithTheOpponentOrTheFighter) {
    struct eCase {
        const char* name;
        bool freeOpponent;
        double opponentHp;
        bool fighterDying;
        bool finished;
    };
    const eCase cases[] = {
        {"opponent freed", true, 100, false, true},
        {"opponent falls", false, 5, false, true},
        {"fighter dying", false, 100, true, true},
        {"both standing", false, 100, false, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto me = walker(45, 0, 5, 5);
        me->setAttack(1.);
        auto opponent = walker(45, 1, 6, 5);
        opponent->setHp(c.opponentHp);
        // Making the action already sets the fighter's pose to fight, before any time has passed.
        const auto fight = makeSelfRef<eFightAction>(me.get(), opponent.get());
        EXPECT_EQ(me->actionType(), eCharacterActionType::fight);
        const auto finish = std::make_shared<eCountingCallback>(*board);
        fight->setFinishAction(finish);
        if(c.freeOpponent) {
            // The opponent is freed only when it has left its tile, the test has dropped its
            // pointer and the queue is cleared. The action must then see null and not a dangling
            // pointer.
            opponent->changeTile(nullptr);
            opponent.reset();
            board->clearPendingDeletes();
            ASSERT_FALSE(fight->opponent());
        }
        // This has to come after the action is made, which would otherwise overwrite the type with
        // fight.
        if(c.fighterDying) me->setActionType(eCharacterActionType::die);
        // An attack of 1 over 10 ms takes 10 hit points: 5 is not enough to survive, while 100
        // leaves 90 and the fight goes on.
        fight->increment(10);
        EXPECT_EQ(fight->state() == eState::finished, c.finished);
        EXPECT_EQ(finish->fCalls, c.finished ? 1 : 0);
        // A second step on an ended fight must not report again, so the count stays at 1.
        fight->increment(10);
        EXPECT_EQ(finish->fCalls, c.finished ? 1 : 0);
        me->changeTile(nullptr);
        if(opponent) opponent->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}

TEST_F(CityFightTest, AStageOutsideZeroToSixFailsTheLoad) {
    // The first two values lie just outside the range. The last is the highest valid stage and
    // must still load, so a check that is too strict would show as well.
    for(const int stage : {-1, 7, 6}) {
        SCOPED_TRACE(stage);
        auto [hera, action] = champion<eAttackCityAction>(91, 1, 5, 5);
        // The setter accepts any value, which makes it possible to write bad data here; the range
        // is checked while reading.
        action->setStage(stage);
        std::vector<char> buffer(1 << 12);
        eWriteStream dst(buffer.data(), buffer.size());
        writeCharacterAction(dst, action.get());
        buffer.resize(dst.length());
        eReadStream src(buffer.data(), buffer.size());
        const auto back = readCharacterAction(src, hera.get());
        EXPECT_EQ(src.failed(), stage != 6);
        // A failed read gives a null action, so a caller gets no half-read object.
        EXPECT_EQ(static_cast<bool>(back), stage == 6);
        hera->changeTile(nullptr);
        board->clearPendingDeletes();
    }
}
