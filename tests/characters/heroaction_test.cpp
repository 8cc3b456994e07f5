/*
 * Exercises a hero's action in a small military world by stepping its clock by hand and checking
 * the state number, current sub-action, events and slain monsters after each step. The tests place
 * heroes and monsters through the fixture's helpers, then either call a decision directly or let
 * increment() reach it by elapsed milliseconds. Path searches answer later: pausing the thread
 * pool holds an answer back, and unpausing it and calling deliver() lets it in, so a test can
 * change the world in between. In the states checked here 1 is patrol, 2 hunt, 3 fight, 4 the way
 * home or out, and 5 defence.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardplayer.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "buildings/military/eheroshall.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/eheroactioncallbacks.h"
#include "characters/actions/emonsteraction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/heroes/eherotype.h"
#include "characters/monsters/emonstertype.h"
#include "events/einvasionevent.h"
#include "militarytestutil.h"

namespace {
// Heroes of city 0 (player 1, on the board) and monsters let loose in it.
class HeroActionTest : public ::testing::Test, public eMilitaryWorld {
protected:
    void SetUp() override {
        eNumbers::setDefaults();
        player = board->addBoardPlayer(1);
        // Each event adds one entry to both vectors, so events[i] and eventTiles[i] describe the
        // same event. The lambda holds the fixture by pointer and writes straight into it.
        board->setEventHandler([this](eEvent e, eEventData& d) {
            events.push_back(e);
            eventTiles.push_back(d.tile);
        });
    }
    // A failed ASSERT can leave a test while the pool is still paused. Unpausing and delivering
    // here lets outstanding path answers run while the fixture and its board still exist.
    void TearDown() override {
        board->threadPool().setPaused(false);
        deliver();
    }

    // Gives back both the hero and his action, so a test can inspect either one after the hero has
    // been removed from the board. The hero gets his tile before the action is made, because the
    // tests expect homeTile() to be the tile he started on.
    std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<eHeroAction>> hero(eHeroType type,
                                                                               int x, int y) {
        auto h = createHero(board.get(), type);
        h->setCityId(0);
        h->setBoardCityId(0);
        h->changeTile(tile(x, y));
        auto a = makeSelfRef<eHeroAction>(h.get());
        h->setAction(a);
        return {h, a};
    }
    // A monster of the city's list, with its own action.
    std::shared_ptr<eCharacter> monsterAt(eMonsterType type, int x, int y) {
        auto m = createMonster(type, board.get());
        m->setCityId(-2);
        m->setBoardCityId(0);
        m->changeTile(tile(x, y));
        m->setActionType(eCharacterActionType::walk);
        m->setAction(makeSelfRef<eMonsterAction>(m.get()));
        // The city's list takes a raw pointer, so the caller must keep the returned shared pointer
        // for as long as the monster is listed.
        city->monsters().push_back(m.get());
        return m;
    }
    void dropMonster(const std::shared_ptr<eCharacter>& m) {
        // The raw pointer has to leave the list before the monster is released, or a later look
        // through the list would follow a dangling pointer.
        std::erase(city->monsters(), m.get());
        m->changeTile(nullptr);
    }
    // Water around the test tile, leaving it an island.
    void moat(int x, int y) {
        // Covers a 5 by 5 square except its centre: for (10, 10) that is columns 8 to 12 and rows
        // 8 to 12, 24 water tiles in all. The ring is two tiles thick.
        for(int i = -2; i <= 2; i++) {
            for(int j = -2; j <= 2; j++) {
                if(i != 0 || j != 0) tile(x + i, y + j)->setTerrain(eTerrain::water);
            }
        }
    }
    int eventCount(eEvent e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }

    eBoardPlayer* player = nullptr;
    std::vector<eEvent> events;
    std::vector<eTile*> eventTiles;
};
}

TEST_F(HeroActionTest, PatrolsFirstThenWalksHome) {
    const auto [h, a] = hero(eHeroType::jason, 0, 10);
    EXPECT_EQ(a->homeTile(), tile(0, 10));
    EXPECT_TRUE(a->finishOnComeback());
    a->decide();
    EXPECT_EQ(a->heroState(), 1);
    EXPECT_EQ(h->actionType(), eCharacterActionType::walk);
    const auto patrol = std::dynamic_pointer_cast<ePatrolMoveAction>(a->currentAction());
    ASSERT_TRUE(patrol);
    EXPECT_EQ(patrol->maxSteps(), 200);
    // Finishing and failing lead to the same callback, so a patrol that cannot go on also sends
    // the hero home.
    EXPECT_TRUE(std::dynamic_pointer_cast<eHA_patrolFail>(patrol->finishAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eHA_patrolFail>(patrol->failAction()));

    // The patrol's end sends the hero home without a change of state.
    h->changeTile(tile(3, 10));
    // Set to stand first, so that the walk type checked below can only come from the callback.
    h->setActionType(eCharacterActionType::stand);
    patrol->finishAction()->call();
    EXPECT_EQ(a->heroState(), 1);
    EXPECT_EQ(h->actionType(), eCharacterActionType::walk);
    EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(a->currentAction()));

    // Any other state goes home as state 4, where deciding does nothing.
    a->setHeroState(2);
    a->decide();
    EXPECT_EQ(a->heroState(), 4);
    const auto home = a->currentAction();
    ASSERT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(home));
    a->decide();
    EXPECT_EQ(a->currentAction(), home);
    // The limit of 200 steps, 10 seconds in all, keeps a hero who never arrives from hanging the
    // test. The delivery in each round lets the walk receive its path.
    for(int i = 0; i < 200 && a->running(); i++) {
        a->increment(50);
        deliver();
    }
    EXPECT_EQ(a->state(), eCharacterActionState::finished);
    EXPECT_EQ(h->tile(), tile(0, 10));
}

TEST_F(HeroActionTest, LooksEveryTenSecondsForTheMonstersItSlays) {
    const auto [h, a] = hero(eHeroType::jason, 0, 10);
    const auto satyr = monsterAt(eMonsterType::satyr, 8, 10);
    const auto hydra = monsterAt(eMonsterType::hydra, 9, 10);
    const auto dead = monsterAt(eMonsterType::talos, 9, 12);
    // He stays in the city's list with 0 health, so the look for monsters still comes across him.
    dead->setHp(0);
    // Patrolling (a long wait stands in for the walk on roads).
    a->setHeroState(1);
    const auto patrol = makeSelfRef<eWaitAction>(h.get());
    a->setCurrentAction(patrol);
    board->threadPool().setPaused(true);
    // The look comes only once the timer has passed 10,000. Two steps of 5,000 reach it exactly
    // and start nothing; one more millisecond makes 10,001, and the excess of 1 is carried over as
    // the new lookTime.
    a->increment(5000);
    a->increment(5000);
    EXPECT_EQ(a->probeCount(), 0);
    a->increment(1);
    EXPECT_EQ(a->lookTime(), 1);
    // Only the Satyr: the Hydra is Hercules's, the dead Talos is left.
    EXPECT_EQ(a->probeCount(), 1);
    // One probe per monster at a time.
    a->lookForMonster();
    EXPECT_EQ(a->probeCount(), 1);
    // A probe is nobody's sub-action: the patrol goes on.
    EXPECT_EQ(a->currentAction(), patrol);
    EXPECT_EQ(a->heroState(), 1);

    // Its answer commits the hunt: state 2, walking, the patrol replaced.
    board->threadPool().setPaused(false);
    // The first delivery brings the probe's answer, which installs the hunting move. The state and
    // the walk type are checked only after a second delivery.
    deliver();
    EXPECT_EQ(a->probeCount(), 0);
    const auto hunt = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(hunt);
    // The hunt is to stop short of the monster's own tile, which suits a fight that begins from a
    // neighbouring one.
    EXPECT_TRUE(hunt->removeLastStep());
    EXPECT_EQ(hunt->changeMask(), 5);
    EXPECT_TRUE(std::dynamic_pointer_cast<eHA_huntMonsterFinish>(hunt->finishAction()));
    deliver();
    EXPECT_EQ(a->heroState(), 2);
    EXPECT_EQ(h->actionType(), eCharacterActionType::walk);
}

TEST_F(HeroActionTest, AProbeThatFindsNoPathOrNoMonsterChangesNothing) {
    const auto [h, a] = hero(eHeroType::hercules, 0, 10);
    // On an island: no path to it.
    moat(10, 10);
    auto hydra = monsterAt(eMonsterType::hydra, 10, 10);
    a->setHeroState(1);
    const auto patrol = makeSelfRef<eWaitAction>(h.get());
    a->setCurrentAction(patrol);
    a->lookForMonster();
    EXPECT_EQ(a->probeCount(), 1);
    deliver();
    EXPECT_EQ(a->probeCount(), 0);
    EXPECT_EQ(a->heroState(), 1);
    EXPECT_EQ(a->currentAction(), patrol);
    // Ten seconds later it probes again.
    a->setLookTime(10000);
    // Paused again so that the new probe is still unanswered when the monster is taken away.
    board->threadPool().setPaused(true);
    a->increment(1);
    EXPECT_EQ(a->probeCount(), 1);

    // The monster leaves the board before the answer comes.
    dropMonster(hydra);
    board->clearPendingDeletes();
    hydra.reset();
    board->threadPool().setPaused(false);
    deliver();
    EXPECT_EQ(a->probeCount(), 0);
    EXPECT_EQ(a->heroState(), 1);
    EXPECT_EQ(a->currentAction(), patrol);

    // A monster standing on no tile is never hunted.
    const auto ghost = createMonster(eMonsterType::cerberus, board.get());
    ghost->setCityId(-2);
    // With the Hydra unlisted, this is the only monster in the list, so the count of 0 below
    // speaks for it alone. It is unlisted at the end because the list holds only a raw pointer.
    city->monsters().push_back(ghost.get());
    a->lookForMonster();
    EXPECT_EQ(a->probeCount(), 0);
    std::erase(city->monsters(), ghost.get());
}

TEST_F(HeroActionTest, AProbeAnswerLeavesAFightOrAGoneHeroAlone) {
    auto [h, a] = hero(eHeroType::hercules, 0, 10);
    const auto hydra = monsterAt(eMonsterType::hydra, 6, 10);
    a->setHeroState(1);
    board->threadPool().setPaused(true);
    a->lookForMonster();
    ASSERT_EQ(a->probeCount(), 1);
    // The hero is fighting when the path comes: the fight goes on.
    const auto fight = makeSelfRef<eWaitAction>(h.get());
    a->setCurrentAction(fight);
    a->setHeroState(3);
    board->threadPool().setPaused(false);
    deliver();
    EXPECT_EQ(a->heroState(), 3);
    EXPECT_EQ(a->currentAction(), fight);

    // The hero is gone before the answer: nothing happens.
    a->setHeroState(1);
    board->threadPool().setPaused(true);
    a->lookForMonster();
    // The hero lets go of his action, leaves the board, and then both local references are
    // dropped. The pending answer therefore arrives after hero and action are gone, and must
    // notice that without touching them.
    h->setAction(nullptr);
    h->changeTile(nullptr);
    board->clearPendingDeletes();
    a.reset();
    h.reset();
    board->threadPool().setPaused(false);
    deliver();
    EXPECT_TRUE(hydra->tile());
}

TEST_F(HeroActionTest, AFightNeedsTheMonsterWithinOneTileAndFreezesIt) {
    const auto [h, a] = hero(eHeroType::hercules, 0, 10);
    const auto hydra = monsterAt(eMonsterType::hydra, 1, 11);
    const auto satyr = monsterAt(eMonsterType::satyr, 1, 10);
    a->setHeroState(2);
    // The Satyr is next to him but not his; the Hydra is diagonal, 1.41
    // away.
    EXPECT_FALSE(a->lookForMonsterToFight());
    EXPECT_EQ(a->heroState(), 2);
    // Now straight beside the hero at distance 1, so the next tick in state 2 opens the fight by
    // itself.
    hydra->changeTile(tile(0, 11));
    a->increment(10);
    EXPECT_EQ(a->heroState(), 3);
    EXPECT_EQ(h->actionType(), eCharacterActionType::fight);
    EXPECT_EQ(h->orientation(), 4);
    EXPECT_EQ(hydra->actionType(), eCharacterActionType::fight);
    EXPECT_EQ(hydra->orientation(), 0);
    const auto frozen = std::dynamic_pointer_cast<eWaitAction>(hydra->action());
    ASSERT_TRUE(frozen);
    // The wait replaces the monster's own action and lasts more than 16 minutes against a fight of
    // 5 seconds, so the monster cannot wander off before the fight is decided.
    EXPECT_GT(frozen->time(), 1000000);
    const auto wait = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(wait);
    // 5,000 ms less the 10 of this step.
    EXPECT_EQ(wait->time(), 4990);
    EXPECT_TRUE(std::dynamic_pointer_cast<eHA_fightMonsterDie>(wait->finishAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eHA_fightMonsterDie>(wait->failAction()));

    // 10 ms have passed; 4,990 to go.
    for(int i = 0; i < 49; i++) a->increment(100);
    EXPECT_EQ(eventCount(eEvent::monsterSlain), 0);
    a->increment(100);
    // The fight is over: message 31, the monster dies, the board counts it,
    // and the hero heads home.
    EXPECT_EQ(eventCount(eEvent::monsterSlain), 1);
    EXPECT_EQ(hydra->actionType(), eCharacterActionType::die);
    ASSERT_EQ(player->slainMonsters().size(), 1u);
    EXPECT_EQ(player->slainMonsters()[0], static_cast<int>(eMonsterType::hydra));
    // Standing on his home tile, going home ends his action at once.
    a->increment(10);
    EXPECT_EQ(a->heroState(), 4);
    EXPECT_EQ(a->state(), eCharacterActionState::finished);

    // A monster already dead when its fight ends is left alone.
    const auto other = monsterAt(eMonsterType::cerberus, 5, 5);
    other->setHp(0);
    // Calls the end of a fight directly. The unchanged counts show that a monster killed by other
    // means in the meantime is neither announced nor credited a second time.
    eHA_fightMonsterDie(*board, other.get()).call();
    EXPECT_EQ(eventCount(eEvent::monsterSlain), 1);
    EXPECT_EQ(player->slainMonsters().size(), 1u);
}

TEST_F(HeroActionTest, AtalantaShootsFromFiveTilesAndFreezesNothing) {
    const auto [h, a] = hero(eHeroType::atalanta, 0, 10);
    // Three tiles across and four down give a distance of exactly 5, the edge of her range, which
    // still counts as within it.
    const auto harpies = monsterAt(eMonsterType::harpies, 3, 14);
    // Kept to compare by identity later: unlike a monster in close combat, this one must go on
    // with the very same action.
    const auto monsterAction = harpies->action();
    a->setHeroState(2);
    a->increment(10);
    ASSERT_EQ(a->heroState(), 3);
    EXPECT_EQ(harpies->action(), monsterAction);
    const auto chain = std::dynamic_pointer_cast<eGodMonsterActionInd>(a->currentAction());
    ASSERT_TRUE(chain);
    EXPECT_TRUE(std::dynamic_pointer_cast<eHA_fightMonsterDie>(chain->finishAction()));
    EXPECT_EQ(h->actionType(), eCharacterActionType::fight);
    // Counted after the tick that opened the fight, so all fourteen shots fall into the loop. Only
    // the action is advanced there, not the board, and the missiles simply add up in the list.
    const size_t before = board->missiles().size();
    // 14 casts of 360 ms: the last ends 5,040 ms after the fight began.
    for(int i = 1; i < 14 * 36; i++) a->increment(10);
    EXPECT_EQ(board->missiles().size() - before, 14u);
    EXPECT_EQ(eventCount(eEvent::monsterSlain), 0);
    a->increment(10);
    EXPECT_EQ(eventCount(eEvent::monsterSlain), 1);
    EXPECT_EQ(harpies->actionType(), eCharacterActionType::die);

    // Six tiles away is too far.
    const auto [far, b] = hero(eHeroType::atalanta, 10, 5);
    const auto sphinx = monsterAt(eMonsterType::sphinx, 10, 11);
    b->setHeroState(2);
    EXPECT_FALSE(b->lookForMonsterToFight());
}

TEST_F(HeroActionTest, LeavingDuringAFightWaitsForItsEnd) {
    const auto [h, a] = hero(eHeroType::hercules, 0, 10);
    const auto hydra = monsterAt(eMonsterType::hydra, 1, 10);
    a->setHeroState(2);
    a->increment(10);
    ASSERT_EQ(a->heroState(), 3);
    const auto fight = a->currentAction();
    // During a fight the request is only noted in a flag; the fight's end acts on it and clears
    // it.
    a->leaveCity();
    EXPECT_TRUE(a->leaveAfterFight());
    EXPECT_EQ(a->currentAction(), fight);
    // 5,200 ms is more than the 4,990 left of the fight, so the loop runs past the kill and into
    // the departure.
    for(int i = 0; i < 52; i++) a->increment(100);
    EXPECT_EQ(a->heroState(), 4);
    EXPECT_FALSE(a->leaveAfterFight());
    const auto leave = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(leave);
    // Reaching the exit and failing to reach it both remove the hero, so one who finds no way out
    // does not stay behind.
    EXPECT_TRUE(std::dynamic_pointer_cast<eKillCharacterFinishFail>(leave->finishAction()));
    EXPECT_TRUE(std::dynamic_pointer_cast<eKillCharacterFinishFail>(leave->failAction()));
}

TEST_F(HeroActionTest, LeavingWalksToTheExitOrTheCitysEdge) {
    // No exit point: the nearest tile on the edge of the city, here the
    // board's first row.
    eTile* const start = board->tileAtCell(10, 3);
    ASSERT_TRUE(start);
    // Built by hand because the start tile is found by board cell, while the hero() helper takes
    // the coordinates of tile().
    auto h = createHero(board.get(), eHeroType::odysseus);
    h->setCityId(0);
    h->setBoardCityId(0);
    h->changeTile(start);
    auto a = makeSelfRef<eHeroAction>(h.get());
    h->setAction(a);
    a->setHeroState(1);
    a->leaveCity();
    EXPECT_EQ(h->actionType(), eCharacterActionType::walk);
    // Time goes through the character here rather than the action, and the loop ends when he is
    // marked deleted. The test's shared pointer keeps him readable afterwards.
    for(int i = 0; i < 400 && !h->deleted(); i++) {
        h->incTime(50);
        deliver();
    }
    EXPECT_TRUE(h->deleted());

    // No path at all: off the board at once.
    const auto [stuck, b] = hero(eHeroType::perseus, 10, 10);
    moat(10, 10);
    // No time is advanced: the failed path search alone, once delivered, removes the hero.
    b->leaveCity();
    deliver();
    EXPECT_TRUE(stuck->deleted());
}

TEST_F(HeroActionTest, WaitsHiddenThenWalksIntoItsHall) {
    const auto hall = makeSelfRef<eHerosHall>(board.get(), eHeroType::theseus, 0);
    // The rectangle needs kMilitaryX added by hand, while tile() takes the same column without it.
    // Both must describe the same ground, columns 6 to 9 and rows 10 to 13 in the terms of tile().
    hall->setTileRect({6 + kMilitaryX, 10, 4, 4});
    hall->setCentreTile(tile(6, 10));
    for(int x = 6; x < 10; x++) {
        for(int y = 10; y < 14; y++) tile(x, y)->setBuilding(hall);
    }
    const auto [h, a] = hero(eHeroType::theseus, 0, 11);
    a->waitAndGoToHall(300);
    EXPECT_EQ(h->actionType(), eCharacterActionType::none);
    const auto wait = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->time(), 300);
    // 200 of the 300 ms leave the wait in place; the second 200 passes its end and starts the
    // walk.
    a->increment(200);
    EXPECT_EQ(a->currentAction(), wait);
    a->increment(200);
    const auto walk = std::dynamic_pointer_cast<eMoveToAction>(a->currentAction());
    ASSERT_TRUE(walk);
    EXPECT_EQ(h->actionType(), eCharacterActionType::walk);
    for(int i = 0; i < 400 && !h->deleted(); i++) {
        h->incTime(50);
        deliver();
    }
    EXPECT_TRUE(h->deleted());

    // A hero without a hall stays where he is and patrols again.
    const auto [lost, b] = hero(eHeroType::jason, 0, 20);
    b->waitAndGoToHall(100);
    // The first step ends the wait without finding a hall; the second lets the idle hero decide
    // again, which puts him back on patrol.
    b->increment(200);
    b->increment(10);
    EXPECT_EQ(b->heroState(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<ePatrolMoveAction>(b->currentAction()));
}

TEST_F(HeroActionTest, SavedBodyAndADamagedState) {
    const auto [h, a] = hero(eHeroType::bellerophon, 0, 10);
    // Each field gets a different value, so two fields swapped between writing and reading would
    // show.
    a->setHeroState(5);
    a->setLookTime(1234);
    a->setDefendTime(567);
    a->setLeaveAfterFight(true);
    std::vector<char> bytes;
    const auto back = std::dynamic_pointer_cast<eHeroAction>(roundTrip(*a, h.get(), &bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->heroState(), 5);
    EXPECT_EQ(back->lookTime(), 1234);
    EXPECT_EQ(back->defendTime(), 567);
    EXPECT_TRUE(back->leaveAfterFight());
    EXPECT_EQ(back->homeTile(), tile(0, 10));

    // state, lookTime, defendTime (int32 each) and the flag close the body.
    for(const int32_t state : {-1, 6}) {
        std::vector<char> bad = bytes;
        // Three 4-byte integers and a 1-byte flag make 13, so the state begins 13 bytes before the
        // end. Anything appended to the saved body moves it and this offset must follow. The
        // values -1 and 6 lie just outside the range; 5 was accepted above.
        std::memcpy(&bad[bad.size() - 13], &state, 4);
        eReadStream src(bad.data(), bad.size());
        readCharacterAction(src, h.get());
        EXPECT_TRUE(src.failed()) << state;
    }
}

TEST_F(HeroActionTest, AnImminentInvasionCallsTheHeroToTheDefence) {
    const auto [h, a] = hero(eHeroType::achilles, 0, 10);
    a->setHeroState(1);
    const auto patrol = makeSelfRef<eWaitAction>(h.get());
    a->setCurrentAction(patrol);
    const auto invasion = makeSelfRef<eInvasionEvent>(0, 0, board.get());
    invasion->setLandingTile(tile(5, 5));
    invasion->setDate(board->date());
    invasion->addToBoardList();
    ASSERT_EQ(board->imminentInvasion(0), invasion.get());
    // The defence timer works like the look timer, with a limit of 5,000: 4,999 plus 1 only
    // reaches it, and one more passes it, calls the hero and carries 1 over.
    a->setDefendTime(4999);
    a->increment(1);
    EXPECT_EQ(a->heroState(), 1);
    EXPECT_EQ(a->defendTime(), 5000);
    a->increment(1);
    EXPECT_EQ(a->defendTime(), 1);
    EXPECT_EQ(a->heroState(), 5);
    ASSERT_TRUE(a->currentAction());
    EXPECT_EQ(a->currentAction()->type(), eActionTypeId::defendCityAction);
    // The defence over, the hero walks home.
    a->currentAction()->setState(eCharacterActionState::finished);
    a->increment(1);
    EXPECT_EQ(a->heroState(), 4);
}
