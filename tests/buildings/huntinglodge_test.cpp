/*
 * Follows a hunting lodge and its hunter from sending out to the meat brought home and the saved
 * records. The lodge gathers time as a credit and pays for each hunter from it; the hunter's trip
 * then decides again and again whether to search, wait, go home or deliver, from where the hunter
 * stands, what it carries and whether the last search failed. Some tests run the board by ticks,
 * others call a single decision. Path searches run on the board's workers, so their results may be
 * read only after waitForWorkers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ethreadtile.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/ehuntaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/animals/eboar.h"
#include "characters/animals/edeer.h"
#include "characters/citizens/egrower.h"
#include "characters/citizens/ehunter.h"
#include "support/productiontestutil.h"
#include "support/texturetestutil.h"

namespace {
// A staffed lodge at (30, 5)-(31, 6).
class eHuntingTest : public eProductionTest {
protected:
    std::shared_ptr<eHuntingLodge> lodge() { return staffed<eHuntingLodge>(30, 5, 2, 2, 0); }

    // A hunter of the lodge on (x, y) with a trip like the lodge's own.
    std::pair<eHunter*, eHuntAction*> hunter(eHuntingLodge& l, int x, int y) {
        // The hunter is put at the lodge and moved only after its trip exists, so the trip starts
        // from home even when the test wants the hunter elsewhere.
        const auto h = put<eHunter>(30, 5);
        const auto trip = makeSelfRef<eHuntAction>(&l, h.get());
        h->setAction(trip);
        h->changeTile(at(x, y));
        return {h.get(), trip.get()};
    }

    // A boar or deer standing on (x, y); a carcass (dying) with hp 0.
    template <typename T>
    T* game(int x, int y, double hp = 100.) {
        // The returned pointer is not an owner. It is good only while the animal is on the board,
        // so tests that watch an animal die hold a weak_ptr instead.
        const auto g = put<T>(x, y);
        g->setHp(hp);
        g->setActionType(hp > 0 ? eCharacterActionType::stand : eCharacterActionType::die);
        return g.get();
    }

    eTestTextureRegistry fRegistry;
};
}

// The credit starts at 1000000 and each hunter costs 5000, so a new lodge can send many without
// waiting, but only one may be alive at a time.
TEST_F(eHuntingTest, LodgeSendsOneHunterAtATimeFromItsCredit) {
    // This lodge is never placed; it shows the values that the constructor sets.
    const auto l = makeSelfRef<eHuntingLodge>(fBoard.get(), 0);
    EXPECT_EQ(l->type(), eBuildingType::huntingLodge);
    EXPECT_EQ(l->width(), 2);
    EXPECT_EQ(l->height(), 2);
    EXPECT_EQ(l->maxEmployees(), 8);
    EXPECT_EQ(l->resourceType(), eResourceType::meat);
    EXPECT_EQ(l->maxCount(), 8);
    EXPECT_TRUE(l->noResource());
    EXPECT_DOUBLE_EQ(l->spawnTime(), 1000000.);
    EXPECT_EQ(l->addRaw(), 0);
    EXPECT_TRUE(eGameTextures::buildingTextures[0].huntingLodgeLoaded);

    const auto lodge = this->lodge();
    tick(50);
    eCharacter* const first = lodge->hunter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type(), 27);
    EXPECT_EQ(first->cityId(), 0);
    EXPECT_EQ(first->boardCityId(), 0);
    const auto trip = std::dynamic_pointer_cast<eHuntAction>(first->action());
    ASSERT_TRUE(trip);
    EXPECT_EQ(trip->lodge(), lodge.get());
    EXPECT_EQ(trip->hunter(), first);
    EXPECT_EQ(trip->homeTile(), at(30, 5));
    // The period came off the credit.
    EXPECT_DOUBLE_EQ(lodge->spawnTime(), 1000000. + 50. - 5000.);
    // While the hunter lives nothing grows.
    tick(50);
    // Still 995050: the 50 of this tick was not added.
    EXPECT_DOUBLE_EQ(lodge->spawnTime(), 1000000. + 50. - 5000.);
    EXPECT_EQ(charactersOfType(27).size(), 1u);
    // The credit sends the next one at once.
    first->changeTile(nullptr);
    // Taking the hunter off its tile is not enough; the lodge is ready for the next one after the
    // pending deletes have run.
    fBoard->clearPendingDeletes();
    tick(50);
    ASSERT_NE(lodge->hunter(), nullptr);
    // That is 990100. Two periods are paid, and of the three ticks of 50 only two count, since the
    // first hunter lived through the second.
    EXPECT_DOUBLE_EQ(lodge->spawnTime(), 1000000. + 100. - 10000.);

    // Once it is spent, the period must pass again, by effective time.
    lodge->hunter()->changeTile(nullptr);
    fBoard->clearPendingDeletes();
    // Set 10 below the period, so that the next few steps cross it.
    lodge->setSpawnTime(4990.);
    lodge->setEmployees(4);
    fStaffed.clear();
    lodge->timeChanged(20);
    EXPECT_EQ(lodge->hunter(), nullptr);
    // With 4 of 8 workers time counts half: 4990 + 20 / 2 = 5000. Reaching the period is not
    // enough; it must be exceeded.
    EXPECT_DOUBLE_EQ(lodge->spawnTime(), 5000.);
    lodge->timeChanged(2);
    ASSERT_NE(lodge->hunter(), nullptr);
    // 5000 + 2 / 2 = 5001, less the period of 5000.
    EXPECT_DOUBLE_EQ(lodge->spawnTime(), 1.);
}

// Each row sets up one situation, asks the trip for a single decision and checks the step it
// chose, the lodge's stock and what the hunter still carries.
TEST_F(eHuntingTest, DecisionOfTheHunter) {
    enum class eNext { search, wait, home, none };
    struct eCase {
        const char* name;
        int x, y, carried;
        // Runs after the lodge, the hunter and the trip exist, so it can change any of them before
        // the decision.
        std::function<void(eHuntingLodge&, eHuntAction&)> setUp;
        eNext next;
        int stockAfter, carriedAfter;
        bool finished;
    };
    const auto none = [](eHuntingLodge&, eHuntAction&) {};
    // Being at home means standing on any of the lodge's tiles, not just the home tile. A carcass
    // underfoot is picked up first and then treated like carried meat: away it is taken home, at
    // home it is delivered in the same decision, which leaves 1 in stock and 0 carried. A full
    // lodge holds 8, so 7 + 3 stays at 8.
    const std::vector<eCase> cases = {
        {"home: search", 30, 5, 0, none, eNext::search, 0, 0, false},
        {"inside the lodge is home", 31, 6, 0, none, eNext::search, 0, 0, false},
        {"home, full stock: wait", 30, 5, 0,
         [](eHuntingLodge& l, eHuntAction&) { l.setResourceCount(8); }, eNext::wait, 8, 0, false},
        {"home, no workers: wait", 30, 5, 0,
         [this](eHuntingLodge& l, eHuntAction&) { unstaff(l); }, eNext::wait, 0, 0, false},
        {"home after a failed search: wait", 30, 5, 0,
         [](eHuntingLodge&, eHuntAction& a) { a.setSearchFailed(true); }, eNext::wait, 0, 0,
         false},
        {"away: search", 36, 8, 0, none, eNext::search, 0, 0, false},
        {"away after a failed search: home", 36, 8, 0,
         [](eHuntingLodge&, eHuntAction& a) { a.setSearchFailed(true); }, eNext::home, 0, 0,
         false},
        {"carrying home: meat, done", 30, 5, 2, none, eNext::none, 2, 0, true},
        {"carrying home, the excess is lost", 31, 5, 3,
         [](eHuntingLodge& l, eHuntAction&) { l.setResourceCount(7); }, eNext::none, 8, 0, true},
        {"carrying away: home", 36, 8, 1, none, eNext::home, 0, 1, false},
        {"a carcass away: picked up, home", 36, 8, 0,
         [this](eHuntingLodge&, eHuntAction&) { game<eDeer>(36, 8, 0.); }, eNext::home, 0, 1,
         false},
        {"a carcass at home: delivered", 30, 5, 0,
         [this](eHuntingLodge&, eHuntAction&) { game<eBoar>(30, 5, 0.); }, eNext::none, 1, 0,
         true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = lodge();
        auto [h, trip] = hunter(*l, c.x, c.y);
        h->setCarried(c.carried);
        c.setUp(*l, *trip);
        decideNow(*trip);
        const auto& sub = trip->currentAction();
        switch(c.next) {
        case eNext::search: {
            const auto move = std::dynamic_pointer_cast<eMoveToAction>(sub);
            ASSERT_TRUE(move);
            // The move started for a search is told apart from the way home by its limit of 60.
            EXPECT_EQ(move->maxFindDistance(), 60);
            EXPECT_EQ(move->changeMask(), 517);
            break;
        }
        case eNext::wait: {
            const auto wait = std::dynamic_pointer_cast<eWaitAction>(sub);
            ASSERT_TRUE(wait);
            EXPECT_EQ(wait->time(), 5000);
            // Waiting clears the failed search. If the flag stayed set, the hunter would wait
            // again after each wait and never search.
            EXPECT_FALSE(trip->searchFailed());
            break;
        }
        case eNext::home:
            ASSERT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(sub));
            // The walk home uses the carry type even when nothing is carried, as after a failed
            // search.
            EXPECT_EQ(h->actionType(), eCharacterActionType::carry);
            EXPECT_FALSE(trip->searchFailed());
            break;
        case eNext::none: EXPECT_FALSE(sub); break;
        }
        EXPECT_EQ(l->resourceCount(), c.stockAfter);
        EXPECT_EQ(h->carried(), c.carriedAfter);
        EXPECT_EQ(trip->state() == eCharacterActionState::finished, c.finished);
        // The search and home rows leave a path search with the workers, which must end before the
        // hunter and the lodge are taken away.
        fBoard->waitForWorkers();
        h->changeTile(nullptr);
        l->erase();
        fStaffed.clear();
        // Game left by a row would be found or picked up by the next row's hunter.
        for(eCharacter* const g : charactersOfType(3)) g->changeTile(nullptr);
        for(eCharacter* const g : charactersOfType(4)) g->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

// A trip has to cope with having no lodge: its first decision ends it as failed.
TEST_F(eHuntingTest, WithoutItsLodgeTheTripFails) {
    auto l = lodge();
    hunter(*l, 36, 8);
    l->erase();
    fStaffed.clear();
    fBoard->clearPendingDeletes();
    // The lodge took its hunter along; one left behind fails its trip.
    const auto stray = put<eHunter>(36, 8);
    const auto strayTrip = makeSelfRef<eHuntAction>(nullptr, stray.get());
    stray->setAction(strayTrip);
    decideNow(*strayTrip);
    EXPECT_EQ(strayTrip->state(), eCharacterActionState::failed);
}

TEST_F(eHuntingTest, SearchForGame) {
    struct eCase {
        const char* name;
        std::function<void()> setUp;
        bool found;
        // The length of the path from (30, 5), where the hunter starts: a boar at (36, 5) is 6
        // steps away.
        int steps;
        bool deer;
    };
    // The third row puts two fighting boars nearer than the free one. The expected 8 steps lead to
    // (38, 5), so both were skipped and not just ranked lower.
    const std::vector<eCase> cases = {
        {"a boar", [this] { game<eBoar>(36, 5); }, true, 6, false},
        {"a deer: the deer hunter's set", [this] { game<eDeer>(35, 5); }, true, 5, true},
        {"a fighting boar is passed over", [this] {
             game<eBoar>(33, 5)->setActionType(eCharacterActionType::fight);
             game<eBoar>(34, 5)->setActionType(eCharacterActionType::fight2);
             game<eBoar>(38, 5);
         }, true, 8, false},
        {"nothing in reach", [this] { game<eBoar>(30, 12)->setActionType(eCharacterActionType::fight); }, false, 0, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto l = lodge();
        l->setNoResource(!c.found);
        auto [h, trip] = hunter(*l, 30, 5);
        c.setUp();
        decideNow(*trip);
        const auto move = std::dynamic_pointer_cast<eMoveToAction>(trip->currentAction());
        ASSERT_TRUE(move);
        // The decision only starts the search. The path, the failed flag and the hunter's set are
        // settled when the workers are done.
        fBoard->waitForWorkers();
        EXPECT_EQ(l->noResource(), !c.found);
        EXPECT_EQ(trip->searchFailed(), !c.found);
        // The kind of game found decides this, so the same hunter changes its sprite set once a
        // deer is its target.
        EXPECT_EQ(h->deerHunter(), c.deer);
        EXPECT_EQ(h->spriteSet(),
                  c.deer ? eCharacterSpriteSet::deerHunter : eCharacterSpriteSet::hunter);
        if(c.found) {
            EXPECT_EQ(move->pathLength(), c.steps);
            EXPECT_EQ(h->actionType(), eCharacterActionType::walk);
        } else {
            // A search without a result fails the move and sets the trip's flag, which the next
            // decision answers with a wait at home or a walk home.
            EXPECT_EQ(move->state(), eCharacterActionState::failed);
        }
        h->changeTile(nullptr);
        l->erase();
        fStaffed.clear();
        for(eCharacter* const g : charactersOfType(3)) g->changeTile(nullptr);
        for(eCharacter* const g : charactersOfType(4)) g->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

// Meat is counted by carcass and not by tile, even when both are taken within one tick.
TEST_F(eHuntingTest, TwoCarcassesOnOneTileGiveTwoMeat) {
    const auto l = lodge();
    auto [h, trip] = hunter(*l, 36, 8);
    // The wait stands in for a step under way, to show that a carcass underfoot breaks it off
    // instead of lying there until it ends.
    const auto stand = makeSelfRef<eWaitAction>(h);
    trip->setCurrentAction(stand);
    // Weak pointers let the test see that the animals are gone without keeping them alive.
    const std::weak_ptr<eCharacter> first = game<eBoar>(36, 8, 0.)->ref<eCharacter>();
    const std::weak_ptr<eCharacter> second = game<eDeer>(36, 8, 0.)->ref<eCharacter>();
    // The tick drops the wait for the first, the decision takes the
    // second, one each.
    tick();
    EXPECT_EQ(h->carried(), 2);
    EXPECT_TRUE(gone(first));
    EXPECT_TRUE(gone(second));
    EXPECT_EQ(h->actionType(), eCharacterActionType::carry);
    const std::weak_ptr<eCharacterAction> watched = h->action();
    const std::weak_ptr<eCharacter> hunterWatched = h->ref<eCharacter>();
    // The trip may be deleted between two ticks, so expired is asked before the pointer is locked.
    EXPECT_TRUE(runUntil([&] { return watched.expired() || !watched.lock()->running(); }));
    EXPECT_EQ(l->resourceCount(), 2);
    // Its trip over, the hunter leaves at its next step.
    tick();
    EXPECT_TRUE(gone(hunterWatched));
}

// The whole way through the board's own ticks: the lodge sends the hunter, which finds the boar,
// fights it, picks it up and delivers one meat.
TEST_F(eHuntingTest, HunterFightsItsGameAndBringsItHome) {
    const auto l = lodge();
    // The hunter as the lodge sends it: its own attack kills the game, which
    // has none.
    tick();
    auto* const h = dynamic_cast<eHunter*>(l->hunter());
    ASSERT_NE(h, nullptr);
    EXPECT_GT(h->attack(), 0.);
    // The boar has its full 100 hp, so it is not a carcass yet and must be beaten first.
    const std::weak_ptr<eCharacter> boar = game<eBoar>(35, 5)->ref<eCharacter>();
    const std::weak_ptr<eCharacter> watched = h->ref<eCharacter>();
    // The stock rises only on delivery, so reaching 1 covers the fight, the pick-up and the way
    // home.
    EXPECT_TRUE(runUntil([&] { return l->resourceCount() == 1; }));
    EXPECT_TRUE(gone(boar));
    tick();
    EXPECT_TRUE(gone(watched));
}

TEST_F(eHuntingTest, SavedLodgeAndTripAndTheirChecks) {
    const auto l = lodge();
    tick();
    auto* const h = dynamic_cast<eHunter*>(l->hunter());
    ASSERT_NE(h, nullptr);
    const auto trip = std::dynamic_pointer_cast<eHuntAction>(h->action());
    // Set so that the value read back cannot be the one a new trip starts with.
    trip->setSearchFailed(true);
    // The grower and the corral are there to be named wrongly: their ids are real, but neither is
    // of the kind the field needs.
    const auto grower = put<eGrower>(40, 2);
    const auto corral = makeSelfRef<eCorral>(fBoard.get(), 0);
    // Records name other objects by io id, so the ids are given out after the last object is made
    // and before the first bytes are taken.
    fBoard->assignIoIds();

    const std::vector<char> lodgeBytes = buildingBytesOf(*l);
    const auto lodgeBack = makeSelfRef<eHuntingLodge>(fBoard.get(), 0);
    EXPECT_EQ(productionReadError(*lodgeBack, lodgeBytes), "");
    EXPECT_EQ(lodgeBack->hunter(), h);
    EXPECT_DOUBLE_EQ(lodgeBack->spawnTime(), l->spawnTime());
    EXPECT_EQ(buildingBytesOf(*lodgeBack), lodgeBytes);

    const std::vector<char> tripBytes = buildingBytesOf(*trip);
    // Made without a lodge, so the lodge found after reading can only come from the record.
    const auto tripBack = makeSelfRef<eHuntAction>(nullptr, h);
    EXPECT_EQ(productionReadError(*tripBack, tripBytes), "");
    EXPECT_EQ(tripBack->lodge(), l.get());
    EXPECT_EQ(tripBack->hunter(), h);
    EXPECT_TRUE(tripBack->searchFailed());
    EXPECT_EQ(buildingBytesOf(*tripBack), tripBytes);

    // Damaged lodges: a bad time, a hunter that is not one.
    const auto spoiled = [&](const std::function<void(eHuntingLodge&)>& spoil) {
        // The bad value is written by a lodge of its own, which leaves the lodge with the living
        // hunter untouched.
        const auto source = makeSelfRef<eHuntingLodge>(fBoard.get(), 0);
        spoil(*source);
        return buildingBytesOf(*source);
    };
    // The offset counts back from the end of the record: the last 4 bytes are the hunter's io id.
    const std::vector<char> wrongHunter = withInt32(spoiled([](eHuntingLodge&) {}), 4,
                                                    grower->ioId());
    struct eLodgeCase {
        const char* name;
        std::vector<char> bytes;
        const char* error;
    };
    // The time that is not a number needs its own row because each comparison with it is false, so
    // a plain test for less than 0 would let it through.
    const std::vector<eLodgeCase> lodgeCases = {
        {"negative time", spoiled([](eHuntingLodge& x) { x.setSpawnTime(-1.); }),
         "hunting lodge spawn time is negative or not a number"},
        {"time not a number", spoiled([](eHuntingLodge& x) { x.setSpawnTime(std::nan("")); }),
         "hunting lodge spawn time is negative or not a number"},
        {"a grower as hunter", wrongHunter,
         "hunting lodge hunter names an object of the wrong kind"},
    };
    for(const auto& c : lodgeCases) {
        SCOPED_TRACE(c.name);
        const auto target = staffed<eHuntingLodge>(24, 2, 2, 2, 0);
        EXPECT_EQ(productionReadError(*target, c.bytes), c.error);
        // After a failed read the lodge must not hold on to the object it was given.
        EXPECT_EQ(target->hunter(), nullptr);
        // 3 x 2000 = 6000 is more than one period, so a lodge left with a bad time or hunter would
        // have to act on it here. The check below also fails for a time that is not a number.
        for(int i = 0; i < 3; i++) tick(2000);
        EXPECT_GE(target->spawnTime(), 0.);
        target->erase();
        // Only this row's lodge is dropped; the first one is still in use and stays in the list.
        fStaffed.pop_back();
        fBoard->clearPendingDeletes();
    }

    // A damaged trip: a lodge of another kind. Its io id is the int32
    // before the hunter's and the last byte.
    struct eTripCase {
        const char* name;
        std::vector<char> bytes;
        const char* error;
    };
    // 9 bytes from the end is 1 for the last byte, 4 for the hunter's id and 4 for the lodge's.
    const std::vector<eTripCase> tripCases = {
        {"a corral as lodge", withInt32(tripBytes, 9, corral->ioId()),
         "hunt action lodge names an object of the wrong kind"},
    };
    for(const auto& c : tripCases) {
        SCOPED_TRACE(c.name);
        const auto walker = put<eHunter>(36, 8);
        const auto target = makeSelfRef<eHuntAction>(nullptr, walker.get());
        EXPECT_EQ(productionReadError(*target, c.bytes), c.error);
        // The trip is used although its load failed; it has to get through three ticks with
        // whatever the read left in it.
        walker->setAction(target);
        for(int i = 0; i < 3; i++) tick();
        walker->changeTile(nullptr);
        fBoard->clearPendingDeletes();
    }
}

