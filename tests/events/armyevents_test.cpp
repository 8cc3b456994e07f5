/*
 * Checks what happens when armies come back to the board and when reinforcements reach a city.
 * Each test fills an eEnlistedForces with banners, heroes, allies or a god, hands it to an event
 * and calls trigger() or planReturn(). The results are read at once from the banners, the
 * buildings, the planned sub-events and the messages that the board's handler collects in sent. No
 * time is played after the trigger, so the waits of the arriving figures still have their full
 * starting length.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eeventdata.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/eheroshall.h"
#include "characters/heroes/eherotype.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/esoldieraction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/gods/egod.h"
#include "characters/militarytestutil.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/earmyreturnevent.h"
#include "events/ereinforcementsevent.h"

// Armies coming home and reinforcements arriving: who comes back, in what
// order they step in, and what the player is told.

namespace {
// The parts of a message the tests compare, copied out because the handler gets the event data
// only by reference.
struct eArmySent {
    eEvent code;
    eTile* tile;
    std::shared_ptr<eWorldCity> city;
};

class ArmyEventTest : public ::testing::Test, public eMilitaryWorld {
protected:
    ArmyEventTest() {
        // The board's date is fixed first, since due dates are counted from it.
        board->setDate(eDate(1, 0, 1));
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            sent.push_back({e, ed.tile, ed.worldCity});
        });
    }
    ~ArmyEventTest() override {
        // A destructor's body runs before its base classes are destroyed, so the board and its
        // tiles still exist here and the markers can be taken off them.
        for(const auto& m : markers) {
            if(m->tile()) m->tile()->removeBanner(m.get());
        }
    }

    eTile* entryPoint(int x, int y) {
        eTile* const t = tile(x, y);
        // Kind 3 marks an entry point. The marker is held both by the tile and by the markers
        // list, from which the destructor removes it.
        auto m = std::make_shared<eBanner>(3, 0, t, board.get());
        t->addBanner(m);
        markers.push_back(m);
        return t;
    }

    // A banner of the city's, abroad, wanting count soldiers.
    std::shared_ptr<eSoldierBanner> abroad(eCityId owner, int count,
                                           eSoldierBannerType type = eSoldierBannerType::hoplite) {
        auto b = soldierBanner(owner, count, type);
        b->setAbroad(true);
        b->setHome(false);
        return b;
    }

    template <typename T>
    std::shared_ptr<T> event(eCityId cityId, const eEnlistedForces& forces,
                             const std::shared_ptr<eWorldCity>& from) {
        // The forces are handed over as they stand at this call, so a test has to fill them in
        // before it makes the event.
        auto e = makeSelfRef<T>(cityId, 0, board.get());
        e->setForcesAndCity(board->date(), forces, from);
        return e;
    }

    // The wait the walker's current action holds before it sets off; -1
    // when it does not wait.
    static int waitOf(eCharacter* c) {
        // A dynamic_cast of a null pointer gives null, so a walker with no action, or with no
        // current step inside it, also ends at -1.
        auto* const complex = dynamic_cast<eComplexAction*>(c->action().get());
        auto* const w = complex ? dynamic_cast<eWaitAction*>(complex->currentAction().get())
                                : nullptr;
        return w ? w->time() : -1;
    }

    std::vector<eArmySent> sent;
    std::vector<std::shared_ptr<eBanner>> markers;
};
}

TEST_F(ArmyEventTest, PlanReturnMakesOneEventPerOwnerInIdOrder) {
    world.setCityPlayer(3, 1);
    board->addBoardCity(3);
    eEnlistedForces forces;
    const auto mine = abroad(0, 8);
    const auto theirs = abroad(1, 5);
    // The banners are listed against the order of their owners, 1 before 0, so the ascending
    // result below must come from sorting and not from the list.
    forces.banners = {theirs, mine};
    forces.heroes.emplace_back(3, eHeroType::jason);
    // The ally is world city 2, yet no event for owner 2 is expected: allies travel with another
    // owner's share and get no return of their own.
    forces.allies.push_back(world.city(2));
    auto conquest = event<eArmyReturnEvent>(0, forces, world.city(1));
    conquest->planReturn(eNumbers::army_travel_time_i);
    const auto& subs = conquest->subEvents();
    ASSERT_EQ(subs.size(), 3u);
    eDate due = board->date();
    due.addDays(eNumbers::army_travel_time_i);
    const std::vector<eCityId> owners = {0, 1, 3};
    for(size_t i = 0; i < subs.size(); i++) {
        SCOPED_TRACE(i);
        auto* const r = dynamic_cast<eArmyReturnEvent*>(subs[i].get());
        ASSERT_TRUE(r);
        EXPECT_EQ(r->cityId(), owners[i]);
        EXPECT_EQ(r->date(), due);
        EXPECT_EQ(r->repeats(), 1);
        // With one repeat and equal bounds the period leaves nothing to chance, so the due date
        // can be compared exactly.
        EXPECT_EQ(r->periodMin(), eNumbers::army_travel_time_i);
        EXPECT_EQ(r->periodMax(), eNumbers::army_travel_time_i);
        EXPECT_EQ(r->worldCity(), world.city(1));
        EXPECT_EQ(r->parent(), conquest.get());
    }
    // The cast to a reference throws on a wrong type instead of giving null. The lambda returns a
    // copy of the forces, as its deduced return type drops any reference.
    const auto share = [&](size_t i) { return dynamic_cast<eArmyEventBase&>(*subs[i]).forces(); };
    // Shared pointers compare by address, so these checks ask for the very same banner objects and
    // not for equal ones.
    EXPECT_EQ(share(0).banners, std::vector<std::shared_ptr<eSoldierBanner>>{mine});
    EXPECT_EQ(share(1).banners, std::vector<std::shared_ptr<eSoldierBanner>>{theirs});
    EXPECT_EQ(share(2).heroes.size(), 1u);
    EXPECT_TRUE(share(2).banners.empty());
    // Without a board nothing is planned.
    auto loose = makeSelfRef<eArmyReturnEvent>(0, 0, nullptr);
    loose->setForcesAndCity(board->date(), forces, world.city(1));
    loose->planReturn(10);
    EXPECT_TRUE(loose->subEvents().empty());
}

TEST_F(ArmyEventTest, TheGodTheHeroAndTheSoldiersStepInOneAfterAnother) {
    eTile* const entry = entryPoint(4, 4);
    auto ares = createSanctuary(static_cast<eBuildingType>(98), 3, 3, board.get(), 0);
    ares->setGodAway(true);
    auto hall = makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, 0);
    hall->setCentreTile(tile(12, 12));
    hall->setAway(true);
    // The god, the hero and the ally all start out marked as away, so the checks below can only
    // pass if the trigger clears each mark.
    world.city(2)->setArmyAway(true);

    eEnlistedForces forces;
    const auto first = abroad(0, 8);
    const auto second = abroad(0, 8);
    // A banner with no soldiers left has nobody to bring home; it is expected to drop out of the
    // city's list.
    const auto lost = abroad(0, 0);
    forces.banners = {first, second, lost};
    forces.heroes.emplace_back(0, eHeroType::jason);
    forces.allies.push_back(world.city(2));
    forces.aresGoes = true;
    forces.aresCity = 0;
    auto e = event<eArmyReturnEvent>(0, forces, world.city(1));
    e->trigger();

    EXPECT_FALSE(ares->godAway());
    bool godAtEntry = false;
    // The god is looked for on the entry tile itself, where he still stands because no time has
    // passed since the trigger.
    for(const auto& c : entry->characters()) {
        auto* const god = dynamic_cast<eGod*>(c.get());
        if(god && god->godType() == eGodType::ares) godAtEntry = true;
    }
    EXPECT_TRUE(godAtEntry);
    EXPECT_FALSE(hall->away());
    ASSERT_TRUE(hall->hero());
    EXPECT_EQ(hall->hero()->tile(), entry);
    EXPECT_EQ(waitOf(hall->hero()), 150);

    std::vector<int> waits;
    for(const auto& b : {first, second}) {
        EXPECT_FALSE(b->isAbroad());
        EXPECT_TRUE(b->isHome());
        ASSERT_EQ(b->soldiers().size(), 8u);
        for(const auto& s : b->soldiers()) waits.push_back(waitOf(s.get()));
    }
    std::vector<int> expected;
    // Arrivals are 150 apart across the whole army. The hero has 150, so the 16 soldiers get 300,
    // 450 and so on to 300 + 15 x 150 = 2550; the second banner carries on at 1500 instead of
    // starting over.
    for(int ms = 300; ms <= 2550; ms += 150) expected.push_back(ms);
    EXPECT_EQ(waits, expected);
    const auto& banners = city->banners();
    EXPECT_EQ(std::count(banners.begin(), banners.end(), lost), 0);
    EXPECT_FALSE(world.city(2)->armyAway());
    // One message covers the whole army, however many banners, heroes and allies it holds.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, eEvent::armyReturns);
    EXPECT_EQ(sent[0].tile, entry);
    EXPECT_EQ(sent[0].city, world.city(1));
}

TEST_F(ArmyEventTest, WithoutAnEntryPointTheBannersGoHomeAndTheMessageStillComes) {
    // No entry point is placed in this test, so there is no tile for soldiers to step in on and
    // none for the message to show.
    const auto b = abroad(0, 6);
    eEnlistedForces forces;
    forces.banners = {b};
    auto e = event<eArmyReturnEvent>(0, forces, world.city(1));
    e->trigger();
    EXPECT_FALSE(b->isAbroad());
    EXPECT_TRUE(b->soldiers().empty());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, eEvent::armyReturns);
    EXPECT_EQ(sent[0].tile, nullptr);
    // Without the world city the army comes home all the same, and the
    // message names no city.
    sent.clear();
    // Its name aside, this banner has four soldiers and does come home.
    const auto lost = abroad(0, 4);
    eEnlistedForces nowhereForces;
    nowhereForces.banners = {lost};
    auto nowhere = event<eArmyReturnEvent>(0, nowhereForces, nullptr);
    nowhere->trigger();
    EXPECT_FALSE(lost->isAbroad());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, eEvent::armyReturns);
    EXPECT_EQ(sent[0].city, nullptr);
}

TEST_F(ArmyEventTest, ReinforcementsToACityThatChangedHandsTurnBack) {
    // They come from world city 2 of player 3 to city 0, now of player 1.
    const auto b = abroad(2, 8);
    eEnlistedForces forces;
    forces.banners = {b};
    auto e = event<eReinforcementsEvent>(0, forces, world.city(0));
    e->trigger();
    // The player gets no message about troops that never enter the city.
    EXPECT_TRUE(sent.empty());
    ASSERT_EQ(e->subEvents().size(), 1u);
    eDate due = board->date();
    // The way back takes 50 days from the board's date, and the return is addressed to the
    // banner's owner, city 2, not to city 0.
    due.addDays(50);
    EXPECT_EQ(e->subEvents()[0]->date(), due);
    EXPECT_EQ(e->subEvents()[0]->type(), eArmyReturnEvent::sType);
    EXPECT_EQ(e->subEvents()[0]->cityId(), 2);
}

TEST_F(ArmyEventTest, ReinforcementsArriveAtMostABannerFullEachAndStay) {
    eTile* const entry = entryPoint(4, 4);
    // Here the sending city belongs to the same player as the receiving one, which is what lets
    // the troops stay, unlike in the test above.
    world.setCityPlayer(3, 1);
    auto big = abroad(3, 12);
    auto small = abroad(3, 3);
    eEnlistedForces forces;
    forces.banners = {big, small};
    auto e = event<eReinforcementsEvent>(0, forces, world.city(3));
    e->trigger();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, eEvent::supportTroopsArrive);
    EXPECT_EQ(sent[0].tile, entry);
    EXPECT_EQ(sent[0].city, world.city(3));
    // Of the 12 soldiers only one full banner steps in, while the 3 of the small banner are below
    // the limit and all come.
    EXPECT_EQ(big->soldiers().size(), static_cast<size_t>(eNumbers::soldiers_per_banner_i));
    EXPECT_EQ(small->soldiers().size(), 3u);
    for(const auto& b : {big, small}) {
        // The banners now stand in city 0 but count as guests there, which reinforcing() reports.
        EXPECT_EQ(b->currentCityId(), 0);
        EXPECT_TRUE(b->reinforcing());
    }
    // Both banners share one entry, stored with the id of the city that sent them, 3.
    ASSERT_EQ(city->forcesAbroad().size(), 1u);
    EXPECT_EQ(city->forcesAbroad()[0].second, 3);
    EXPECT_EQ(city->forcesAbroad()[0].first.banners.size(), 2u);
    // Troops that stay have no return planned by the event itself.
    EXPECT_TRUE(e->subEvents().empty());
}
