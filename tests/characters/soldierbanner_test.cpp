/*
 * Covers a soldier banner's life: raising soldiers from homes, giving each a place round its tile,
 * answering losses and orders, and being saved and loaded. The fixture's banner registers a new
 * banner with its owner's city, house supplies homes, and march runs board time together with
 * deliver so that soldiers can walk. The home flag steers much of it: while it is set an update
 * raises nobody, and callOut clears it. Tiles, the city's banner list and the board's delete queue
 * are shared state, which tests clear where later steps depend on it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/eterrain.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/emovetoaction.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"
#include "support/agorapalacetestutil.h"
#include "support/gametextsfill.h"
#include "militarytestutil.h"
#include "support/tuningoverride.h"

namespace {
class SoldierBannerTest : public ::testing::Test, public eMilitaryWorld {
protected:
    // The banner starts at home, so tests that need soldiers on the board call callOut or clear
    // the home flag. An owner without a city on this board leaves it unregistered.
    std::shared_ptr<eSoldierBanner> banner(int type, int count, eCityId owner = 0,
                                           eCityId current = 0) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(owner);
        b->setCurrentCityId(current);
        b->setCount(count);
        if(eBoardCity* const c = board->boardCity(owner)) c->registerBanner(b);
        return b;
    }

    template <typename H>
    std::shared_ptr<H> house(int x, int y, int level, int people) {
        // Level decides whether the house qualifies as a home for a kind of soldier; the residents
        // are what deaths can later take.
        auto h = placeNew<H>(*board, x + kMilitaryX, y, 2, 2, board.get(), 0);
        h->setLevel(level);
        h->setPeople(people);
        return h;
    }

    std::vector<eSoldier*> soldiersOf(const eSoldierBanner& b) const {
        std::vector<eSoldier*> result;
        // Raw pointers in the banner's order: a snapshot for comparing later, which keeps no
        // soldier alive.
        for(const auto& s : b.soldiers()) result.push_back(s.get());
        return result;
    }

    // Walks every soldier of the list for a while.
    void march(int steps = 200) {
        for(int i = 0; i < steps; i++) {
            // The default 200 steps advance 10,000 ms. Delivery follows each one, so a walk asked
            // for in a step can begin in the next.
            board->incTime(50);
            deliver();
        }
    }

    bool bannerOfCity(const eSoldierBanner* b) const {
        for(const auto& x : city->banners()) {
            if(x.get() == b) return true;
        }
        return false;
    }
};
}

// ---- identity ----

TEST_F(SoldierBannerTest, IdsComeFromACounterAndNameTheBanner) {
    eGameTextsFill texts;
    // A name is picked by id modulo 30, so thirty texts cover whatever id the counter has reached.
    // The escaped quotes must come out as plain ones.
    for(int i = 0; i < 30; i++) texts.set(138, i, "Band " + std::to_string(i) + " &quot;x&quot;");
    const auto a = banner(0, 0);
    const auto b = banner(1, 0);
    // The starting value is not assumed, just that the next banner gets the next number.
    EXPECT_EQ(b->id(), a->id() + 1);
    EXPECT_EQ(a->name(), "Band " + std::to_string(a->id() % 30) + " \"x\"");
    EXPECT_EQ(b->name(), "Band " + std::to_string(b->id() % 30) + " \"x\"");
}

TEST_F(SoldierBannerTest, KindNames) {
    eGameTextsFill texts;
    // Each text carries its own index, so a wrong lookup shows up as a different number.
    for(int i = 70; i < 82; i++) texts.set(138, i, "k" + std::to_string(i));
    struct eCase {
        int type;
        bool second;
        std::string name;
    };
    // With second clear, types 0, 1, 2 and 6 map to texts 72, 71, 74 and 73; with it set, to 79,
    // 80, 77 and 76. That is no plain offset from the type, so the pairs are spelled out. Types
    // without a name give an empty string.
    const eCase cases[] = {{0, false, "k72"}, {1, false, "k71"}, {2, false, "k74"},
                           {6, false, "k73"}, {0, true, "k79"},  {1, true, "k80"},
                           {2, true, "k77"},  {6, true, "k76"},  {3, false, ""},
                           {5, true, ""},     {-1, false, ""}};
    for(const auto& c : cases) {
        EXPECT_EQ(soldierBannerTypeName(static_cast<eSoldierBannerType>(c.type), c.second), c.name)
                << c.type << c.second;
    }
}

// ---- soldiers ----

TEST_F(SoldierBannerTest, CreateSoldierMakesTheBannersKind) {
    struct eCase {
        int type;
        bool atlantean;
        int kind; // 0: none
    };
    // An Atlantean city swaps the kinds of types 0, 1 and 2: 45 becomes 47, 46 becomes 48 and 44
    // becomes 49. Type 3 makes 50 either way, and type 5 makes nobody.
    const eCase cases[] = {{0, false, 45}, {1, false, 46}, {2, false, 44}, {0, true, 47},
                           {1, true, 48},  {2, true, 49},  {3, false, 50}, {3, true, 50},
                           {4, true, 51},  {5, false, 0}};
    for(const auto& c : cases) {
        city->setAtlantean(c.atlantean);
        const auto b = banner(c.type, 1, 0, 0);
        // Cleared before the soldier is made, since a banner at home sends it off at once, as the
        // end of this test shows.
        b->setHome(false);
        const auto s = b->createSoldier(tile(5, 5));
        if(c.kind == 0) {
            EXPECT_EQ(s, nullptr);
            continue;
        }
        ASSERT_NE(s, nullptr) << c.type;
        EXPECT_EQ(s->type(), c.kind);
        EXPECT_EQ(s->banner(), b.get());
        EXPECT_EQ(soldiersOf(*b), std::vector<eSoldier*>{s.get()});
        EXPECT_EQ(s->cityId(), 0);
        EXPECT_EQ(s->boardCityId(), 0);
        EXPECT_EQ(s->tile(), tile(5, 5));
        EXPECT_EQ(s->actionType(), eCharacterActionType::stand);
        EXPECT_NE(dynamic_cast<eSoldierAction*>(s->action().get()), nullptr);
        // Unregisters the banner so that it does not linger in the city for the next row.
        board->removeSoldierBanner(b.get());
    }
    city->setAtlantean(false);
    // At home, a soldier made goes home at once (here: it has none).
    const auto b = banner(0, 1);
    const auto s = b->createSoldier(tile(5, 5));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->tile(), nullptr);
}

TEST_F(SoldierBannerTest, CallingOutRaisesSoldiersFromQualifyingHouses) {
    // Level 1 is too low for type 0, so the soldiers below must come out of the second house.
    const auto low = house<eEliteHousing>(0, 0, 1, 6);
    const auto good = house<eEliteHousing>(4, 0, 2, 10);
    const auto b = banner(0, 8);
    b->moveTo(10 + kMilitaryX, 5);
    EXPECT_TRUE(b->soldiers().empty());
    b->update();
    EXPECT_TRUE(b->soldiers().empty()) << "nobody comes out while the banner is at home";
    b->callOut();
    EXPECT_FALSE(b->isHome());
    ASSERT_EQ(b->soldiers().size(), 8u);
    std::set<eTile*> places;
    for(eSoldier* const s : soldiersOf(*b)) {
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->type(), 45);
        EXPECT_EQ(s->tile(), good->centreTile());
        places.insert(b->placeOf(s));
    }
    // A set drops repeats, so eight entries mean that no two soldiers share a place.
    EXPECT_EQ(places.size(), 8u);
    march();
    for(eSoldier* const s : soldiersOf(*b)) EXPECT_EQ(s->tile(), b->placeOf(s));

    // No qualifying house: nobody comes.
    const auto lonely = banner(1, 4);
    // Type 1 raises kind 46, which lives in an elite house of level 4; the two here have levels 1
    // and 2.
    lonely->moveTo(10 + kMilitaryX, 12);
    lonely->callOut();
    EXPECT_TRUE(lonely->soldiers().empty());
}

TEST_F(SoldierBannerTest, ALoweredCountSendsTheLastSoldiersHome) {
    const auto home = house<eEliteHousing>(4, 0, 4, 20);
    const auto b = banner(1, 8);
    b->moveTo(10 + kMilitaryX, 5);
    b->callOut();
    ASSERT_EQ(b->soldiers().size(), 8u);
    // Taken before the count drops, because the dismissed soldiers vanish from the banner's own
    // list.
    const auto all = soldiersOf(*b);
    b->setCount(3);
    b->update();
    // From 8 down to 3: the list is cut at its end, so the first three keep their order and the
    // last five lose banner and place and start walking home.
    EXPECT_EQ(soldiersOf(*b), std::vector<eSoldier*>(all.begin(), all.begin() + 3));
    for(size_t i = 3; i < all.size(); i++) {
        EXPECT_EQ(all[i]->banner(), nullptr);
        EXPECT_NE(dynamic_cast<eMoveToAction*>(
                          static_cast<eSoldierAction*>(all[i]->action().get())
                                  ->currentAction()
                                  .get()),
                  nullptr);
        EXPECT_EQ(b->placeOf(all[i]), nullptr);
    }
    // Going home: every living soldier walks into a house and leaves.
    std::vector<std::weak_ptr<eCharacter>> weak;
    // Weak pointers, because soldiers may be freed while marching home. Either a gone soldier or
    // one without a tile counts as having left.
    for(eSoldier* const s : all) weak.push_back(s->ref<eCharacter>());
    b->goHome();
    EXPECT_TRUE(b->isHome());
    march();
    for(const auto& w : weak) {
        const auto s = w.lock();
        EXPECT_TRUE(!s || !s->tile());
    }
}

TEST_F(SoldierBannerTest, EmptyBannersOfTheCityLeaveButTheGodsStay) {
    struct eCase {
        int type;
        bool stays;
    };
    for(const eCase c : {eCase{0, false}, eCase{1, false}, eCase{2, false}, eCase{3, true},
                         eCase{4, true}}) {
        std::weak_ptr<eSoldierBanner> weak;
        {
            const auto b = banner(c.type, 1);
            weak = b;
            b->setCount(0);
            b->update();
            EXPECT_EQ(bannerOfCity(b.get()), c.stays) << c.type;
        }
        // The scope above has dropped the test's own pointer, so the banner lives on just where
        // something else, such as the city's list, still holds it. That tells leaving the list
        // apart from being freed.
        EXPECT_EQ(weak.expired(), !c.stays) << c.type;
        if(const auto b = weak.lock()) board->removeSoldierBanner(b.get());
    }
}

TEST_F(SoldierBannerTest, DeathsLowerTheCountAndCostTheCityOnItsOwnLand) {
    // Fixes the divisor at 3, so the expected fall from 40 to 34 people does not depend on the
    // tuning in use.
    const eTuningOverride divisor(eNumbers::rabble_divisor_i, 3);
    struct eCase {
        int type;
        eCityId current; // where it dies
        int housePeople;  // the common house after
        bool eliteLoses;  // the elite house loses residents
        int eliteArms;
        int eliteHorses;
    };
    const eCase cases[] = {
        {2, 0, 34, false, 4, 4}, // 2 x 3 people
        {0, 0, 40, true, 3, 4},  // up to 4 residents and one arms
        {1, 0, 40, true, 3, 3},  // and a horse
        {3, 0, 40, false, 4, 4}, // amazons cost nothing
        {0, 2, 40, false, 4, 4}, // nothing away from home
    };
    for(const auto& c : cases) {
        const auto common = house<eSmallHouse>(0, 0, 6, 40);
        const auto elite = house<eEliteHousing>(4, 0, 4, 20);
        elite->setArms(4);
        elite->setHorses(4);
        const auto b = banner(c.type, 2, 0, 0);
        b->setHome(false);
        b->moveTo(10 + kMilitaryX, 5);
        const auto s = b->createSoldier(tile(10, 5));
        ASSERT_NE(s, nullptr);
        // The loss depends on the soldier's board city: with 2 in the last row it dies abroad and
        // the houses keep everything, though the banner's own city is still 0.
        s->setBoardCityId(c.current);
        // Far more damage than hit points; the result tells that the soldier died, which takes the
        // banner's count from 2 to 1.
        ASSERT_TRUE(s->takeDamage(1e9));
        EXPECT_EQ(b->count(), 1) << c.type;
        EXPECT_EQ(s->banner(), nullptr);
        // The banner raised a new soldier where it could.
        const auto left = soldiersOf(*b);
        EXPECT_EQ(std::find(left.begin(), left.end(), s.get()), left.end());
        EXPECT_EQ(b->placeOf(s.get()), nullptr);
        EXPECT_EQ(common->people(), c.housePeople) << c.type << " " << c.current;
        // The number of residents lost is left open, so the check asks whether there are fewer
        // than the 20 it began with.
        EXPECT_EQ(elite->people() < 20, c.eliteLoses) << c.type << " " << c.current;
        EXPECT_EQ(elite->arms(), c.eliteArms) << c.type;
        EXPECT_EQ(elite->horses(), c.eliteHorses) << c.type;
        board->removeSoldierBanner(b.get());
        // The next row builds on the same tiles, so they have to forget these houses first.
        for(const auto& h : {std::static_pointer_cast<eBuilding>(common),
                             std::static_pointer_cast<eBuilding>(elite)}) {
            for(eTile* const t : h->tiles()) t->setBuilding(nullptr);
        }
        board->clearPendingDeletes();
    }
}

TEST_F(SoldierBannerTest, ASoldierStruckDownUnwoundedLeavesItsComradesInPlace) {
    // A god's strike or a disaster kills a soldier whose hit points are
    // still up: only that soldier leaves the banner.
    const auto home = house<eEliteHousing>(4, 0, 2, 10);
    const auto b = banner(0, 3);
    b->moveTo(10 + kMilitaryX, 5);
    b->callOut();
    const auto all = soldiersOf(*b);
    ASSERT_EQ(all.size(), 3u);
    ASSERT_GT(all[0]->hp(), 0.);
    // Dies with hit points left, so the banner has to drop this very soldier and cannot pick out
    // the dead by their hit points.
    all[0]->killWithCorpse();
    EXPECT_EQ(b->count(), 2);
    EXPECT_EQ(soldiersOf(*b), std::vector<eSoldier*>(all.begin() + 1, all.end()));
    for(size_t i = 1; i < all.size(); i++) {
        EXPECT_EQ(all[i]->banner(), b.get()) << i;
        EXPECT_NE(b->placeOf(all[i]), nullptr) << i;
    }
    EXPECT_EQ(all[0]->banner(), nullptr);
    EXPECT_EQ(b->placeOf(all[0]), nullptr);
    board->clearPendingDeletes();
}

TEST_F(SoldierBannerTest, KillAllSoldiersKeepsTheCount) {
    const auto home = house<eEliteHousing>(4, 0, 2, 10);
    const auto b = banner(0, 3);
    b->moveTo(10 + kMilitaryX, 5);
    b->callOut();
    ASSERT_EQ(b->soldiers().size(), 3u);
    const auto first = b->soldiers().front().get();
    b->killAllSoldiers();
    EXPECT_TRUE(b->soldiers().empty());
    // The count says how many soldiers the banner may raise, not how many are out, so removing
    // them leaves it at 3.
    EXPECT_EQ(b->count(), 3);
    // Has to be read before the pending deletes are cleared below, since this raw pointer may not
    // outlive them.
    EXPECT_EQ(first->tile(), nullptr);
    board->clearPendingDeletes();
    EXPECT_TRUE(b->places().empty());
}

// ---- places and markers ----

TEST_F(SoldierBannerTest, PlacesGoOutOnRingsOverTilesTheBannerCanStandOn) {
    // A building on a tile of the first ring, water on another.
    const auto blocker = placeNew<eBuilding>(*board, 9 + kMilitaryX, 4, 1, 1, board.get(),
                                             eBuildingType::commonHouse, 1, 1, 0);
    tile(11, 5)->setTerrain(eTerrain::water);
    struct eCase {
        eCityId owner;
        std::set<std::pair<int, int>> skipped;
    };
    // Own land: walkable tiles only; enemy land: buildings do not matter.
    for(const eCase& c : {eCase{0, {{9, 4}, {11, 5}}}, eCase{1, {{11, 5}}}}) {
        const auto b = banner(2, 9, c.owner, 0);
        b->setHome(false);
        b->moveTo(10 + kMilitaryX, 5);
        for(int i = 0; i < 9; i++) b->createSoldier(tile(10, 5));
        const auto all = soldiersOf(*b);
        ASSERT_EQ(all.size(), 9u);
        // Ring 0, then ring 1 in its order, skipping what cannot be stood on.
        std::vector<std::pair<int, int>> expected = {{10, 5}};
        for(const auto& p : std::vector<std::pair<int, int>>{{9, 4}, {10, 4}, {11, 4}, {9, 6},
                                                            {10, 6}, {11, 6}, {9, 5}, {11, 5}}) {
            if(!c.skipped.count(p)) expected.push_back(p);
        }
        // On own land two ring tiles are skipped, so 7 of the 9 soldiers fit on rings 0 and 1 and
        // the last two go to ring 2. On enemy land the building does not count, so 8 fit and one
        // moves out.
        for(size_t i = 0; i < all.size(); i++) {
            eTile* const p = b->placeOf(all[i]);
            ASSERT_NE(p, nullptr) << i;
            if(i < expected.size()) {
                EXPECT_EQ(p, tile(expected[i].first, expected[i].second)) << i;
            } else {
                // The ring number is the larger of the two axis distances: (12, 6) is 2 and 1 away
                // from (10, 5), so it lies on ring 2.
                EXPECT_EQ(std::max(std::abs(p->x() - tile(10, 5)->x()),
                                   std::abs(p->y() - 5)),
                          2)
                        << i;
            }
        }
        b->killAllSoldiers();
        board->clearPendingDeletes();
    }
}

TEST_F(SoldierBannerTest, PlacingStopsOnceARingLiesOffTheBoard) {
    // City 3 owns three tiles only: three places, and the rest none.
    for(const auto& p : {std::pair{10, 5}, std::pair{11, 5}, std::pair{12, 7}}) {
        // With the banner's current city set to 3, just these tiles can be places: the banner's
        // own, one on ring 1 and one on ring 2.
        tile(p.first, p.second)->setCityId(3);
    }
    const auto b = banner(0, 0, 0, 3);
    b->setHome(false);
    b->moveTo(10 + kMilitaryX, 5);
    for(int i = 0; i < 5; i++) {
        const auto s = fighter(45, 0, 0, 0);
        // Attaching is enough to get a place, although the count is 0 and createSoldier is not
        // used.
        static_cast<eSoldier*>(s.get())->setBanner(b.get());
    }
    const auto placed = [&]() {
        int n = 0;
        for(eSoldier* const s : soldiersOf(*b)) {
            if(b->placeOf(s)) n++;
        }
        return n;
    };
    EXPECT_EQ(placed(), 3);
    // The city shrinks to the banner's tile: the soldiers that lost their
    // place keep none, instead of their old tile to walk back to.
    tile(11, 5)->setCityId(0);
    tile(12, 7)->setCityId(0);
    // Deals the places out anew; the one tile left goes to the first soldier in the list.
    b->placeSoldiers();
    EXPECT_EQ(placed(), 1);
    ASSERT_FALSE(soldiersOf(*b).empty());
    EXPECT_EQ(b->placeOf(soldiersOf(*b).front()), tile(10, 5));
}

TEST_F(SoldierBannerTest, MarkersShowOnlyForTheLocalPlayersCities) {
    struct eCase {
        eCityId owner;
        eCityId current;
        bool reinforcing;
        bool shows;
    };
    const eCase cases[] = {
        {0, 0, false, true},   // the player's own banner at home
        {1, 0, false, false},  // invaders on the player's land
        {2, 0, false, false},  // an ally's banner
        {2, 0, true, true},    // an ally's banner reinforcing the player
        {0, 1, false, false},  // the player's banner on another city's land
        {0, 1, true, false},
    };
    for(const auto& c : cases) {
        const auto b = banner(0, 0, c.owner, c.current);
        b->setReinforcing(c.reinforcing);
        EXPECT_EQ(b->showsMarker(), c.shows) << c.owner << " " << c.current;
        b->moveTo(10 + kMilitaryX, 5);
        EXPECT_EQ(tile(10, 5)->soldierBanner(), c.shows ? b.get() : nullptr);
        b->moveTo(11 + kMilitaryX, 5);
        EXPECT_EQ(tile(10, 5)->soldierBanner(), nullptr);
        EXPECT_EQ(tile(11, 5)->soldierBanner(), c.shows ? b.get() : nullptr);
        // The banner knows its tile whether or not it shows there; position and marker are
        // separate.
        EXPECT_EQ(b->tile(), tile(11, 5));
        // The banner ends the row on this tile, so its marker is removed before the next row
        // checks the same tile.
        tile(11, 5)->setSoldierBanner(nullptr);
    }
    // Off the board or on its own tile: nothing moves.
    const auto b = banner(0, 0);
    b->moveTo(10 + kMilitaryX, 5);
    b->moveTo(-100, 5);
    EXPECT_EQ(b->tile(), tile(10, 5));
}

TEST_F(SoldierBannerTest, TeleportPutsSoldiersOnTheirPlacesAndDropsTheirWalk) {
    const auto b = banner(5, 0, 1, 0);
    b->setHome(false);
    std::vector<std::shared_ptr<eCharacter>> made;
    for(int i = 0; i < 3; i++) {
        // Type 5 makes no soldiers of its own, so they are made by hand and attached.
        auto [s, a] = soldier(45, 1, 0, 0);
        static_cast<eSoldier*>(s.get())->setBanner(b.get());
        made.push_back(s);
    }
    b->moveTo(10 + kMilitaryX, 5);
    for(const auto& s : made) {
        const auto* const a = static_cast<eSoldierAction*>(s->action().get());
        EXPECT_NE(a->currentAction(), nullptr);
        EXPECT_TRUE(a->chaseWhileWalking()) << "invaders chase on the way";
    }
    // The walk towards the place is dropped too; left running, it would go on moving a soldier
    // that has already arrived.
    b->teleportSoldiers();
    for(const auto& s : made) {
        EXPECT_EQ(s->tile(), b->placeOf(static_cast<eSoldier*>(s.get())));
        EXPECT_EQ(static_cast<eSoldierAction*>(s->action().get())->currentAction(), nullptr);
    }
}

// ---- orders ----

TEST_F(SoldierBannerTest, GoingAbroadAndReinforcementsGoingBack) {
    const auto home = house<eEliteHousing>(4, 0, 2, 10);
    const auto b = banner(0, 2);
    b->moveTo(10 + kMilitaryX, 5);
    // Selected first, to show that leaving drops the banner from the selection.
    board->selectSoldierBanner(b.get());
    b->goAbroad();
    EXPECT_TRUE(b->isAbroad());
    EXPECT_FALSE(b->isHome());
    EXPECT_FALSE(b->isSelected());
    EXPECT_TRUE(board->selectedBanners().empty());
    EXPECT_EQ(b->tile(), nullptr);
    EXPECT_EQ(tile(10, 5)->soldierBanner(), nullptr);
    // Called out first, its soldiers now walk off the board.
    ASSERT_EQ(b->soldiers().size(), 2u);
    for(eSoldier* const s : soldiersOf(*b)) EXPECT_EQ(s->actionType(), eCharacterActionType::walk);
    // Abroad and not reinforcing: further orders are ignored.
    b->goHome();
    b->callOut();
    EXPECT_TRUE(b->isAbroad());

    // A reinforcing banner leaves its host's record, which goes when empty.
    const auto guest = banner(0, 0, 2, 0);
    // Abroad alone would make the order below do nothing; together with reinforcing it sends the
    // guest back.
    guest->setAbroad(true);
    guest->setReinforcing(true);
    const auto other = banner(0, 0, 2, 0);
    auto aid = std::make_shared<eMilitaryAid>();
    aid->banners = {guest};
    city->militaryAid().push_back(aid);
    auto aid2 = std::make_shared<eMilitaryAid>();
    aid2->banners = {guest, other};
    city->militaryAid().push_back(aid2);
    guest->goHome();
    EXPECT_FALSE(guest->reinforcing());
    EXPECT_TRUE(guest->isAbroad());
    ASSERT_EQ(city->militaryAid().size(), 1u);
    // The guest stood in both records, but one order touches just the first: left without banners
    // it is removed, while the second keeps its two.
    EXPECT_EQ(city->militaryAid().front(), aid2);
    EXPECT_EQ(aid2->banners.size(), 2u);
}

TEST_F(SoldierBannerTest, AtHomeAndOutside) {
    // The owner is city 0 but the current city is 2, so neither the order nor the update below
    // does anything, although no soldier fills the count of 2.
    const auto b = banner(0, 2, 0, 2);
    b->setHome(false);
    // Outside its city a banner does not go home, nor recruit.
    b->goHome();
    EXPECT_FALSE(b->isHome());
    b->update();
    EXPECT_TRUE(b->soldiers().empty());
    EXPECT_TRUE(bannerOfCity(b.get()));
}

TEST_F(SoldierBannerTest, PlaceBannersSpreadsThemAtLeastThreeApart) {
    std::vector<std::shared_ptr<eSoldierBanner>> list;
    for(int i = 0; i < 4; i++) list.push_back(banner(0, 0));
    // placeBanners empties the list it is given, so a copy keeps the banners in order for the
    // checks.
    const auto all = list;
    placeBanners(list, 10 + kMilitaryX, 10, board.get(), 2);
    EXPECT_TRUE(list.empty());
    for(size_t i = 0; i < all.size(); i++) {
        ASSERT_NE(all[i]->tile(), nullptr) << i;
        EXPECT_EQ(all[i]->tile()->soldierBanner(), all[i].get());
        for(size_t j = 0; j < i; j++) {
            const double dx = all[i]->tile()->x() - all[j]->tile()->x();
            const double dy = all[i]->tile()->y() - all[j]->tile()->y();
            // Straight-line distance: offsets of 3 and 0 pass, while 2 and 2 give about 2.83 and
            // fail.
            EXPECT_GE(std::sqrt(dx * dx + dy * dy), 3.) << i << " " << j;
        }
    }
    EXPECT_EQ(all[0]->tile(), tile(10, 10));
}

TEST_F(SoldierBannerTest, PlaceBannersStartsOnAFreeTileWithinTheMargins) {
    // The order's own tile is taken: the next start on the rings of step 3.
    const auto first = banner(0, 0);
    first->moveTo(10 + kMilitaryX, 10);
    std::vector<std::shared_ptr<eSoldierBanner>> list = {banner(0, 0)};
    const auto b = list.front();
    placeBanners(list, 10 + kMilitaryX, 10, board.get(), 2);
    ASSERT_NE(b->tile(), nullptr);
    EXPECT_NE(b->tile(), tile(10, 10));
    // Near the edge the margin keeps the start inside: column 1 is too near
    // for margin 2.
    std::vector<std::shared_ptr<eSoldierBanner>> edge = {banner(0, 0)};
    const auto e = edge.front();
    placeBanners(edge, -13 + kMilitaryX, 5, board.get(), 2);
    ASSERT_NE(e->tile(), nullptr);
    EXPECT_GE(e->tile()->column(), 2);
    // Nothing to stand on near (x, y): the banners stay where they are.
    std::vector<std::shared_ptr<eSoldierBanner>> none = {banner(0, 0)};
    const auto n = none.front();
    placeBanners(none, -500, 5, board.get(), 2);
    // The list is emptied here as well, so an empty list does not mean that the banners were
    // placed.
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(n->tile(), nullptr);
}

TEST_F(SoldierBannerTest, AnOrderOnThePalaceSendsItsBannersBackAndSpreadsTheOthers) {
    // Palace tiles below the palace alternate kinds 0, 1, 0, ...: the city's
    // banners take the free kind-0 ones in the palace's order.
    const eTestPalace p = placeTestPalace(*board, 10 + kMilitaryX, 10, false, 0);
    city->setPalace(p.palace.get());
    std::vector<std::shared_ptr<eSoldierBanner>> list = {banner(0, 0), banner(3, 0),
                                                          banner(1, 0)};
    const auto all = list;
    placeBanners(list, 10 + kMilitaryX, 10, board.get(), 2);
    // The even entries of the palace's tiles are kind 0, so the type 0 and type 1 banners take
    // entries 0 and 2. The type 3 banner has no claim on palace tiles and goes to a walkable tile
    // apart from them.
    EXPECT_EQ(all[0]->tile(), p.tiles[0]->centreTile());
    EXPECT_EQ(all[2]->tile(), p.tiles[2]->centreTile());
    ASSERT_NE(all[1]->tile(), nullptr);
    for(const auto& t : p.tiles) EXPECT_NE(all[1]->tile(), t->centreTile());
    EXPECT_TRUE(all[1]->tile()->isWalkable());
    city->setPalace(nullptr);
}

TEST_F(SoldierBannerTest, WithoutAFreeKindZeroPalaceTileABannerStaysWhereItIs) {
    const eTestPalace p = placeTestPalace(*board, 10 + kMilitaryX, 10, false, 0);
    city->setPalace(p.palace.get());
    const auto first = banner(0, 0);
    first->moveTo(30 + kMilitaryX, 30);
    // Only one kind-0 tile is left free once the others carry banners.
    std::vector<std::shared_ptr<eSoldierBanner>> holders;
    for(size_t k = 0; k < p.tiles.size(); k += 2) {
        // Skipping entry 0 leaves one kind-0 tile free for the first banner and none for the
        // second.
        if(k == 0) continue;
        holders.push_back(banner(1, 0));
        const eTile* const t = p.tiles[k]->centreTile();
        holders.back()->moveTo(t->x(), t->y());
    }
    first->placeAtPalace();
    EXPECT_EQ(first->tile(), p.tiles[0]->centreTile());
    const auto second = banner(2, 0);
    second->moveTo(31 + kMilitaryX, 30);
    second->placeAtPalace();
    EXPECT_EQ(second->tile(), tile(31, 30));
    city->setPalace(nullptr);
}

TEST_F(SoldierBannerTest, AnOrderOnTheSanctuarySendsItsWarriorsToTheirSpots) {
    const auto artemis = createSanctuary(eBuildingType::sanctuaryArtemis, 4, 4, board.get(), 0);
    artemis->addBannerSpot(tile(20, 20));
    artemis->addBannerSpot(tile(21, 20));
    placeOnTiles(*board, artemis, 5 + kMilitaryX, 15, 1, 1);
    std::vector<std::shared_ptr<eSoldierBanner>> list = {banner(3, 0), banner(4, 0),
                                                          banner(3, 0)};
    const auto all = list;
    // Type 3 banners belong to this sanctuary and take its spots in the order these were added.
    // They leave the list; the type 4 banner stays in it for the caller to place.
    recallBanners(list, 5 + kMilitaryX, 15, board.get());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.front(), all[1]);
    EXPECT_EQ(all[0]->tile(), tile(20, 20));
    EXPECT_EQ(all[2]->tile(), tile(21, 20));
}

// ---- saved form ----

TEST_F(SoldierBannerTest, SavedBodyInOrderAndALoadedBannerGetsANewId) {
    const auto home = house<eEliteHousing>(4, 0, 2, 10);
    const auto b = banner(0, 2);
    b->moveTo(10 + kMilitaryX, 5);
    b->callOut();
    ASSERT_EQ(b->soldiers().size(), 2u);
    b->setReinforcing(false);
    board->assignIoIds();
    std::vector<char> buffer(1024);
    eWriteStream dst(buffer.data(), buffer.size());
    b->write(dst);
    buffer.resize(dst.length());
    // io-id, 3 flags, tile, count, cities, 2 places, 2 soldiers, the
    // returning flag and the world city abroad.
    ASSERT_EQ(buffer.size(), 4u + 3 + 9 + 4 + 8 + 4 + 2 * (9 + 4) + 4 + 2 * 4 + 1 + 4);
    // Read by hand first, to fix the order of the fields apart from the banner's own read. The
    // flags start as true, the opposite of what is expected, so a field that was not read would
    // show.
    eReadStream head(buffer.data(), buffer.size());
    int32_t ioId = 0;
    bool reinforcing = true;
    bool atHome = true;
    bool abroad = true;
    head.readInt(ioId);
    head.readBool(reinforcing);
    head.readBool(atHome);
    head.readBool(abroad);
    EXPECT_EQ(ioId, b->ioId());
    EXPECT_FALSE(reinforcing);
    EXPECT_FALSE(atHome);
    EXPECT_FALSE(abroad);
    EXPECT_EQ(head.readTile(board.get()), tile(10, 5));
    int32_t count = 0;
    head.readInt(count);
    EXPECT_EQ(count, 2);

    // Blanks the tile, so the marker found on it later must have been put there by the load.
    tile(10, 5)->setSoldierBanner(nullptr);
    const auto loaded = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    // A banner takes back only soldiers that name it: in a board's load the
    // soldiers' own records do; here they are handed over.
    const auto soldiers = soldiersOf(*b);
    const auto places = b->places();
    for(const auto& s : b->soldiers()) ASSERT_TRUE(s);
    // A copy to walk over, because handing a soldier to another banner may change the first
    // banner's list.
    const auto saved = b->soldiers();
    for(const auto& s : saved) s->setBanner(loaded.get());
    eReadStream src(buffer.data(), buffer.size());
    loaded->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(src.position(), buffer.size());
    // Soldiers are stored by id and turn into pointers here, so the lists are compared after this
    // call.
    src.handleFixups();
    // The id that names a banner is not restored from the record, unlike the io-id, which the
    // byte-for-byte comparison below depends on.
    EXPECT_NE(loaded->id(), b->id());
    EXPECT_EQ(loaded->tile(), tile(10, 5));
    EXPECT_EQ(tile(10, 5)->soldierBanner(), loaded.get());
    EXPECT_EQ(soldiersOf(*loaded), soldiers);
    EXPECT_EQ(loaded->places(), places);
    EXPECT_EQ(loaded->count(), 2);
    EXPECT_EQ(loaded->cityId(), 0);
    EXPECT_EQ(loaded->currentCityId(), 0);
    std::vector<char> again(1024);
    eWriteStream dst2(again.data(), again.size());
    loaded->write(dst2);
    again.resize(dst2.length());
    EXPECT_EQ(again, buffer);
}

TEST_F(SoldierBannerTest, ASoldiersBodyEndsWithItsRangeAndItsBanner) {
    const auto b = banner(0, 1);
    b->setHome(false);
    b->moveTo(10 + kMilitaryX, 5);
    const auto s = b->createSoldier(tile(10, 5));
    ASSERT_NE(s, nullptr);
    s->setRange(3);
    // A soldier with no banner covers the empty case: range 0, and -1 in place of a banner's
    // io-id.
    const auto loner = std::dynamic_pointer_cast<eSoldier>(
            createCharacter(static_cast<eCharacterType>(45), board.get()));
    ASSERT_NE(loner, nullptr);
    board->assignIoIds();
    struct eCase {
        eSoldier* soldier;
        int range;
        eSoldierBanner* banner;
    };
    for(const eCase& c : {eCase{s.get(), 3, b.get()}, eCase{loner.get(), 0, nullptr}}) {
        std::vector<char> buffer(4096);
        eWriteStream dst(buffer.data(), buffer.size());
        c.soldier->write(dst);
        ASSERT_FALSE(dst.failed());
        buffer.resize(dst.length());
        ASSERT_GE(buffer.size(), 8u);
        int32_t tail[2] = {0, 0};
        // The record's last 8 bytes are two 4-byte integers, first the range and then the banner's
        // io-id.
        std::memcpy(tail, buffer.data() + buffer.size() - 8, 8);
        EXPECT_EQ(tail[0], c.range);
        EXPECT_EQ(tail[1], c.banner ? c.banner->ioId() : -1);
        const auto loaded = std::dynamic_pointer_cast<eSoldier>(
                createCharacter(static_cast<eCharacterType>(45), board.get()));
        eReadStream src(buffer.data(), buffer.size());
        loaded->read(src);
        ASSERT_FALSE(src.failed()) << src.error();
        EXPECT_EQ(src.position(), buffer.size());
        src.handleFixups();
        EXPECT_EQ(loaded->range(), c.range);
        EXPECT_EQ(loaded->banner(), c.banner);
        loaded->changeTile(nullptr);
    }
    board->clearPendingDeletes();
}

TEST_F(SoldierBannerTest, BadPlaceOrSoldierCountsFailTheLoad) {
    const auto b = banner(0, 0);
    std::vector<char> buffer(256);
    eWriteStream dst(buffer.data(), buffer.size());
    b->write(dst);
    buffer.resize(dst.length());
    // No tile: io-id 4, flags 3, tile 1, count and cities 12, places at 20,
    // soldiers at 24, returning at 28, the world city abroad at 29.
    ASSERT_EQ(buffer.size(), 33u);
    // The count (at 8) is the number of soldiers the banner raises: within
    // what a banner can be given.
    for(const auto& [at, value] : {std::pair{20, -1}, std::pair{20, 7}, std::pair{24, -3},
                                   std::pair{24, 1000000}, std::pair{8, INT32_MAX},
                                   std::pair{8, -1}, std::pair{8, 101}, std::pair{29, -2}}) {
        // Each row spoils one field in a fresh copy of a good record, so a failure has a single
        // cause. A count of 7 places at offset 20, for instance, is claimed where just 9 bytes
        // follow it.
        auto bytes = buffer;
        const int32_t v = value;
        std::memcpy(bytes.data() + at, &v, sizeof v);
        const auto loaded = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
        eReadStream src(bytes.data(), bytes.size());
        // What the failing load prints is caught and dropped, to keep it out of the test's output.
        testing::internal::CaptureStdout();
        loaded->read(src);
        testing::internal::GetCapturedStdout();
        EXPECT_TRUE(src.failed()) << at << " " << value;
    }
    // A full banner loads and is called out, raising soldiers from what
    // homes there are.
    auto bytes = buffer;
    // The upper bound itself must load, while the values past it were rejected above.
    const int32_t full = eSoldierBanner::sMaxCount;
    std::memcpy(bytes.data() + 8, &full, sizeof full);
    const auto loaded = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    eReadStream src(bytes.data(), bytes.size());
    loaded->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    loaded->callOut();
    // 30 steps of 50 ms let the board run for 1,500 ms with the banner called out at its full
    // count.
    for(int i = 0; i < 30; i++) board->incTime(50);
    loaded->killAllSoldiers();
    board->clearPendingDeletes();
}
