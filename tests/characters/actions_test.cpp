/*
 * Pins down how actions live, end and are saved, using waits, deaths and test actions on a small
 * board. Time enters through increment; an action that reaches an end state runs the matching
 * callback, and one destroyed while running runs its delete callback. A complex action passes time
 * to its sub-action and calls decide when none is running. The later tests check the exact saved
 * bytes, references resolved after loading, and input that has to be refused. Several tests rely
 * on the board's list of actions, which an action leaves when it is destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/ewaitaction.h"
#include "support/charactertestutil.h"

namespace {
using eState = eCharacterActionState;

// A new board and walker for each test. The board is declared first because the walker is made
// from it and has to be destroyed before it.
class ActionTest : public ::testing::Test {
protected:
    std::shared_ptr<eGameBoard> fBoard = makeCharacterTestBoard(4, 4);
    std::shared_ptr<eTestWalker> fWalker = makeWalker(*fBoard);

    // Makes a callback that counts its runs in fCalls. A test can also set fProbe, which runs
    // inside the callback and can look at the state at that moment.
    std::shared_ptr<eCountingCallback> callback() {
        return std::make_shared<eCountingCallback>(*fBoard);
    }
};

// Compares addresses only and never follows the pointer, so it can also be asked about an action
// that has already been destroyed.
bool inRegistry(eGameBoard& board, eCharacterAction* a) {
    const auto& list = board.characterActions();
    return std::find(list.begin(), list.end(), a) != list.end();
}
}

TEST_F(ActionTest, WaitFinishesWhenItsTimeIsSpent) {
    const auto zero = makeSelfRef<eWaitAction>(fWalker.get());
    EXPECT_EQ(zero->type(), eActionTypeId::waitAction);
    // A new wait holds the largest 32-bit signed value, so it does not end in practice until
    // setTime gives it a real length.
    EXPECT_EQ(zero->time(), 2147483647);
    zero->setTime(0);
    zero->increment(16);
    EXPECT_EQ(zero->state(), eState::finished);

    const auto w = makeSelfRef<eWaitAction>(fWalker.get());
    w->setTime(100);
    // 100 - 60 leaves 40 and the wait runs on; the second 60 takes it to -20 and ends it. The
    // overshoot stays in the time and is not clamped to 0.
    w->increment(60);
    EXPECT_EQ(w->state(), eState::running);
    EXPECT_EQ(w->time(), 40);
    w->increment(60);
    EXPECT_EQ(w->state(), eState::finished);
    EXPECT_EQ(w->time(), -20);
    // Advanced again, the time keeps falling and nothing else happens.
    w->increment(5);
    EXPECT_EQ(w->time(), -25);
    EXPECT_EQ(w->state(), eState::finished);
}

TEST_F(ActionTest, DieEndsOnlyPast2048Ms) {
    // The walker needs a pose first: making the die action changes the pose to die only if the
    // character has one, as the end of this test shows.
    fWalker->setActionType(eCharacterActionType::walk);
    const auto d = makeSelfRef<eDieAction>(fWalker.get());
    EXPECT_EQ(d->type(), eActionTypeId::dieAction);
    EXPECT_EQ(fWalker->actionType(), eCharacterActionType::die);
    // Two steps of 1024 give exactly 2048, which is still running. The limit itself does not end
    // the action; one more millisecond does.
    d->increment(1024);
    d->increment(1024);
    EXPECT_EQ(d->time(), 2048);
    EXPECT_EQ(d->state(), eState::running);
    d->increment(1);
    EXPECT_EQ(d->state(), eState::finished);

    // A character without a pose keeps it.
    const auto other = makeWalker(*fBoard);
    // The action is a temporary and is gone after this statement. The check still holds, because
    // the pose would be changed when the action is made, not when it is advanced.
    makeSelfRef<eDieAction>(other.get());
    EXPECT_EQ(other->actionType(), eCharacterActionType::none);
}

TEST_F(ActionTest, EndStatesRunTheirCallbackOnceAfterStoringTheState) {
    auto w = makeSelfRef<eWaitAction>(fWalker.get());
    const auto finish = callback();
    const auto fail = callback();
    const auto del = callback();
    w->setFinishAction(finish);
    w->setFailAction(fail);
    w->setDeleteAction(del);
    // Starts as running, so the later check for finished passes only if the probe ran and the new
    // state was already stored by then.
    eState seen = eState::running;
    finish->fProbe = [&]() { seen = w->state(); };

    w->setState(eState::running);
    EXPECT_EQ(finish->fCalls + fail->fCalls, 0);
    w->setState(eState::finished);
    EXPECT_EQ(seen, eState::finished);
    w->setState(eState::finished);
    EXPECT_EQ(finish->fCalls, 1);
    // Switching between the two end states again runs the fail callback once and the finish
    // callback no second time: each of them is used up by its first run.
    w->setState(eState::failed);
    w->setState(eState::finished);
    w->setState(eState::failed);
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_EQ(fail->fCalls, 1);
    // Ended: destroying it does not run the delete callback.
    auto* const raw = w.get();
    w.reset();
    EXPECT_FALSE(inRegistry(*fBoard, raw));
    EXPECT_EQ(del->fCalls, 0);
}

// The counterpart of the ended action above: this one is still running when its last owner lets
// go, so its delete callback runs and it leaves the board's list.
TEST_F(ActionTest, RunningActionRunsItsDeleteCallbackWhenDestroyed) {
    auto w = makeSelfRef<eWaitAction>(fWalker.get());
    EXPECT_TRUE(inRegistry(*fBoard, w.get()));
    const auto del = callback();
    w->setDeleteAction(del);
    w.reset();
    EXPECT_EQ(del->fCalls, 1);
    EXPECT_TRUE(fBoard->characterActions().empty());
}

TEST_F(ActionTest, CallbackThatDropsItsActionIsSafe) {
    // The finish callback releases the last owner of the action that calls it.
    auto w = makeSelfRef<eWaitAction>(fWalker.get());
    const auto finish = callback();
    w->setFinishAction(finish);
    // The calls below go through the raw pointer, since w becomes null in the middle of increment,
    // when the probe drops the only owner that the test holds.
    auto* const raw = w.get();
    finish->fProbe = [&]() { w.reset(); };
    raw->setTime(1);
    raw->increment(1);
    EXPECT_EQ(finish->fCalls, 1);
    EXPECT_FALSE(w);
    EXPECT_TRUE(fBoard->characterActions().empty());
}

TEST_F(ActionTest, ComplexActionDecidesWhenItHasNoRunningSubAction) {
    const auto c = makeSelfRef<eTestComplexAction>(fWalker.get());
    // Deciding nothing: decide again at every tick.
    c->increment(10);
    c->increment(10);
    EXPECT_EQ(c->fDecisions, 2);

    // A sub-action started by decide gets its first time at the next tick.
    std::shared_ptr<eTestLeafAction> leaf;
    // The sub-action is created within a tick, but that tick's time is not passed on to it: it has
    // 0 increments after 10 ms and receives the next 25 in full.
    c->fDecide = [&](eTestComplexAction& self) {
        leaf = makeSelfRef<eTestLeafAction>(fWalker.get());
        self.setCurrentAction(leaf);
    };
    c->increment(10);
    EXPECT_EQ(c->fDecisions, 3);
    EXPECT_EQ(leaf->fIncrements, 0);
    // Cleared so that the next decision creates nothing and currentAction can be checked for null
    // at the end.
    c->fDecide = nullptr;
    c->increment(25);
    EXPECT_EQ(leaf->fElapsed, 25);
    EXPECT_EQ(c->fDecisions, 3);

    // An ended sub-action is released, then decide runs.
    leaf->setState(eState::failed);
    std::weak_ptr<eCharacterAction> weakLeaf = leaf;
    // The test gives up its own share, which leaves the complex action as the owner. The weak
    // pointer then shows whether the ended sub-action was really released.
    leaf.reset();
    // Release and decision happen in the same tick: the count goes from 3 to 4 and no tick is lost
    // between two sub-actions.
    c->increment(10);
    EXPECT_EQ(c->fDecisions, 4);
    EXPECT_TRUE(weakLeaf.expired());
    EXPECT_EQ(c->currentAction(), nullptr);
}

TEST_F(ActionTest, ReplacedRunningSubActionRunsItsDeleteCallback) {
    auto c = makeSelfRef<eTestComplexAction>(fWalker.get());
    auto first = makeSelfRef<eTestLeafAction>(fWalker.get());
    const auto del = callback();
    first->setDeleteAction(del);
    // The replacement is in place when the old one's callback runs.
    const eCharacterAction* seenSub = nullptr;
    del->fProbe = [&]() { seenSub = c->currentAction().get(); };
    c->setCurrentAction(first);
    // Without this the test would keep the old sub-action alive, and replacing it would not
    // destroy it or run its delete callback.
    first.reset();
    c->wait(300);
    EXPECT_EQ(del->fCalls, 1);
    auto w = std::dynamic_pointer_cast<eWaitAction>(c->currentAction());
    ASSERT_TRUE(w);
    // The old action's callback already saw the new wait, so the slot is changed before the old
    // action is released. A callback that asks for the current action depends on this order.
    EXPECT_EQ(seenSub, w.get());
    EXPECT_EQ(w->time(), 300);
    EXPECT_EQ(w->character(), fWalker.get());

    // Destroying the complex action releases its running sub-action too.
    const auto subDel = callback();
    w->setDeleteAction(subDel);
    // Gives up the test's share again, so that destroying the complex action is what ends the
    // running wait.
    w.reset();
    c.reset();
    EXPECT_EQ(subDel->fCalls, 1);
    EXPECT_TRUE(fBoard->characterActions().empty());
}

TEST_F(ActionTest, SubActionReplacingItselfWhileRunningIsSafe) {
    const auto c = makeSelfRef<eTestComplexAction>(fWalker.get());
    auto leaf = makeSelfRef<eTestLeafAction>(fWalker.get());
    auto* const raw = leaf.get();
    // The sub-action clears the slot that holds it while its own increment is still on the stack.
    // The test has dropped its share, so only the complex action can keep the object alive until
    // the call returns.
    raw->fOnIncrement = [&]() { c->setCurrentAction(nullptr); };
    c->setCurrentAction(leaf);
    leaf.reset();
    c->increment(5);
    EXPECT_EQ(c->currentAction(), nullptr);
}

TEST_F(ActionTest, IndependentGodMonsterActionFinishesWhenItsWorkIsDone) {
    const auto ind = makeGodMonsterActionInd(fWalker.get());
    EXPECT_EQ(ind->type(), eActionTypeId::godMonsterActionInd);
    const auto finish = callback();
    ind->setFinishAction(finish);
    // The wait of 50 has 20 left after the first 30 and -10 after the second. It is over then, but
    // its holder stays running until the next tick releases it and decides.
    ind->wait(50);
    ind->increment(30);
    EXPECT_EQ(ind->state(), eState::running);
    ind->increment(30); // the wait ends
    EXPECT_EQ(ind->state(), eState::running);
    ind->increment(1); // released, then decide finishes
    EXPECT_EQ(ind->state(), eState::finished);
    EXPECT_EQ(finish->fCalls, 1);
    // A further decide on the finished action returns false and does not run the finish callback
    // again.
    EXPECT_FALSE(ind->decide());
    EXPECT_EQ(finish->fCalls, 1);

    // Without a sub-action it finishes at once.
    const auto bare = makeGodMonsterActionInd(fWalker.get());
    bare->increment(1);
    EXPECT_EQ(bare->state(), eState::finished);
}

TEST_F(ActionTest, FactoryMakesTheBuiltClassesOnly) {
    // Gives the walker a pose that the die action would normally replace, so the check below can
    // tell whether the factory left it alone.
    fWalker->setActionType(eCharacterActionType::walk);
    const auto die = createCharacterAction(fWalker.get(), eActionTypeId::dieAction);
    ASSERT_TRUE(std::dynamic_pointer_cast<eDieAction>(die));
    // Made to be read: the character keeps its pose.
    EXPECT_EQ(fWalker->actionType(), eCharacterActionType::walk);
    EXPECT_TRUE(die->selfRefIsSet());
    const auto wait = createCharacterAction(fWalker.get(), eActionTypeId::waitAction);
    ASSERT_TRUE(std::dynamic_pointer_cast<eWaitAction>(wait));
    EXPECT_EQ(std::static_pointer_cast<eWaitAction>(wait)->time(), 2147483647);
    EXPECT_TRUE(std::dynamic_pointer_cast<eGodMonsterActionInd>(
            createCharacterAction(fWalker.get(), eActionTypeId::godMonsterActionInd)));
    // A fight made to be read keeps the pose too.
    ASSERT_TRUE(createCharacterAction(fWalker.get(), eActionTypeId::fightAction));
    EXPECT_EQ(fWalker->actionType(), eCharacterActionType::walk);
    // Values outside the range of known ids, on both sides; 51 is the first one past the range 0
    // to 50 that the factory test walks.
    for(const int id : {-1, 51, 1000}) {
        EXPECT_FALSE(createCharacterAction(fWalker.get(), static_cast<eActionTypeId>(id))) << id;
    }
}

TEST_F(ActionTest, ComplexActionRoundTripsWithItsSubActionAndCallbacks) {
    const auto ind = makeGodMonsterActionInd(fWalker.get());
    ind->setIoId(7);
    ind->setFinishAction(std::make_shared<eChar_killWithCorpseFinish>(*fBoard, fWalker.get(), true));
    const auto sub = makeSelfRef<eWaitAction>(fWalker.get());
    sub->setTime(1234);
    sub->setFailAction(std::make_shared<eChar_fightFinish>(*fBoard, fWalker.get()));
    ind->setCurrentAction(sub);
    // Runs after both actions and callbacks are set up and may replace the 7 given above, so the
    // loaded id is compared with ind->ioId() and not with a number.
    fBoard->assignIoIds();

    const auto copy = roundTrip(*ind, fWalker.get());
    const auto back = std::dynamic_pointer_cast<eGodMonsterActionInd>(copy);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ioId(), ind->ioId());
    EXPECT_EQ(back->state(), eState::running);
    EXPECT_EQ(back->character(), fWalker.get());
    const auto finish = std::dynamic_pointer_cast<eChar_killWithCorpseFinish>(back->finishAction());
    ASSERT_TRUE(finish);
    EXPECT_TRUE(finish->withCorpse());
    EXPECT_EQ(finish->character(), fWalker.get());
    EXPECT_FALSE(back->failAction());
    EXPECT_FALSE(back->deleteAction());
    const auto backSub = std::dynamic_pointer_cast<eWaitAction>(back->currentAction());
    ASSERT_TRUE(backSub);
    EXPECT_EQ(backSub->time(), 1234);
    EXPECT_EQ(backSub->state(), eState::running);
    EXPECT_TRUE(std::dynamic_pointer_cast<eChar_fightFinish>(backSub->failAction()));
}

TEST_F(ActionTest, SavedFormOfActionsIsExact) {
    // A complex action without a sub-action ends with a single 0 byte.
    const auto ind = makeGodMonsterActionInd(fWalker.get());
    // Set by hand instead of through the board, so that the four id bytes in the expected form are
    // known.
    ind->setIoId(3);
    ind->setState(eState::failed);
    std::vector<char> bytes;
    roundTrip(*ind, fWalker.get(), &bytes);
    // The parts add up to 1 + 4 + 4 + 4 + 3 + 1 + 4 = 21 bytes, with the low byte of each number
    // first. A change to this layout breaks existing saves.
    const std::vector<char> expected = {
        1, 28, 0, 0, 0,  // present, type id
        3, 0, 0, 0,      // io-id
        2, 0, 0, 0,      // state
        0, 0, 0,         // three callbacks absent
        0,               // no sub-action
        0, 0, 0, 0};     // no saved entries
    EXPECT_EQ(bytes, expected);

    const auto d = makeSelfRef<eDieAction>(fWalker.get());
    d->increment(300);
    roundTrip(*d, fWalker.get(), &bytes);
    ASSERT_EQ(bytes.size(), 1u + 4 + 4 + 4 + 3 + 4);
    // The time starts after 1 + 4 + 4 + 4 + 3 = 16 bytes. 300 is 1 * 256 + 44, so byte 16 holds 44
    // and byte 17 holds 1.
    EXPECT_EQ(bytes[16], 44);
    EXPECT_EQ(bytes[17], 1);
    const auto back = std::dynamic_pointer_cast<eDieAction>(roundTrip(*d, fWalker.get()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->time(), 300);
}

TEST_F(ActionTest, ReferenceToAnActionFindsTheSameActionAfterLoading) {
    const auto a = makeSelfRef<eWaitAction>(fWalker.get());
    const auto b = makeSelfRef<eWaitAction>(fWalker.get());
    // Different times tell the two actions apart after loading, when their addresses are new.
    a->setTime(11);
    b->setTime(22);
    fBoard->assignIoIds();
    EXPECT_NE(a->ioId(), b->ioId());

    std::vector<char> buffer(256);
    eWriteStream dst(buffer.data(), buffer.size());
    // The reference is written ahead of both actions, so the reader meets an id whose action does
    // not exist yet and has to put off the lookup.
    dst.writeCharacterActionRef(b.get());
    writeCharacterAction(dst, b.get());
    writeCharacterAction(dst, a.get());

    // Load into a fresh board: the reference comes before its action.
    const auto board2 = makeCharacterTestBoard(4, 4);
    const auto walker2 = makeWalker(*board2);
    eReadStream src(buffer.data(), dst.length());
    eCharacterAction* found = nullptr;
    int calls = 0;
    src.readCharacterActionRef(board2.get(), [&](eCharacterAction* x) {
        found = x;
        calls++;
    });
    const auto b2 = readCharacterAction(src, walker2.get());
    const auto a2 = readCharacterAction(src, walker2.get());
    ASSERT_FALSE(src.failed());
    // Still 0 although both actions have been read: the callback waits for handleFixups, then runs
    // once. b2 and a2 keep the loaded actions alive and on the board until then.
    EXPECT_EQ(calls, 0);
    src.handleFixups();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(found, b2.get());
    EXPECT_EQ(static_cast<eWaitAction*>(found)->time(), 22);
    (void)a2;
}

TEST_F(ActionTest, DamagedActionInputFailsCleanly) {
    struct eCase {
        const char* what;
        std::vector<char> bytes;
    };
    // Each record is cut or spoiled in one place. State 5 sits in the four bytes after the io-id,
    // callback id 9 follows a flag that says the callback is present, and the last record stops
    // one byte into the sub-action's type id.
    const eCase cases[] = {
        {"unknown type id", {1, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"type id out of range", {1, 99, 0, 0, 0}},
        {"invalid state", {1, 44, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"unknown callback id", {1, 44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 9, 0, 0, 0}},
        {"truncated", {1, 44, 0, 0, 0, 0, 0}},
        {"truncated sub-action", {1, 28, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 44}},
    };
    for(const auto& c : cases) {
        eReadStream src(c.bytes.data(), c.bytes.size());
        const auto a = readCharacterAction(src, fWalker.get());
        EXPECT_TRUE(src.failed()) << c.what;
        EXPECT_FALSE(a) << c.what;
    }
    // Nothing half-read is left registered on the board.
    EXPECT_TRUE(fBoard->characterActions().empty());
}

TEST_F(ActionTest, EndlesslyNestedSubActionsFailCleanly) {
    // Type 28 actions each holding the next as sub-action, deeper than any
    // saved game holds.
    std::vector<char> bytes;
    // Built from the reader's own limit, so the input stays ten levels too deep if the limit is
    // changed.
    const int depth = eReadStream::sMaxNesting + 10;
    for(int i = 0; i < depth; i++) {
        // One level is 16 bytes: present flag, type id, io-id -1, state 0 and three absent
        // callbacks. The first byte of the next level also serves as this level's flag for a
        // sub-action.
        const char level[] = {1, 28, 0, 0, 0, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0};
        bytes.insert(bytes.end(), std::begin(level), std::end(level));
    }
    bytes.push_back(0);
    // The 0 above ends the innermost action, and each level then gets its four bytes for no saved
    // entries. The record is complete, so it is the depth that makes the reader give up.
    for(int i = 0; i < depth; i++) bytes.insert(bytes.end(), {0, 0, 0, 0});
    eReadStream src(bytes.data(), bytes.size());
    EXPECT_FALSE(readCharacterAction(src, fWalker.get()));
    EXPECT_TRUE(src.failed());
    EXPECT_TRUE(fBoard->characterActions().empty());
}
