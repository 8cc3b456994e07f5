/*
 * Tests how culture buildings send visitors to each other and provide through walkers of their
 * own. A source building counts a timer for each target, looks up or searches for a venue when the
 * timer passes the period, and puts a visitor on the board whose arrival callback books a visit
 * there. The fixture's helpers place staffed buildings, force a chosen timer to fire and read the
 * venue back out of the visitor's move action. Searches run on board workers, so the tests wait
 * for them before looking at characters. The later tests cover the city's museum and stadium
 * slots, stale results, and the saved form of timers and choices.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/culture/ebibliotheke.h"
#include "buildings/culture/ecollege.h"
#include "buildings/culture/edramaschool.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/culture/einventorsworkshop.h"
#include "buildings/culture/elaboratory.h"
#include "buildings/culture/emuseum.h"
#include "buildings/culture/eobservatory.h"
#include "buildings/culture/epodium.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/etheater.h"
#include "buildings/culture/euniversity.h"
#include "buildings/services/patroltestutil.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolactioncallbacks.h"
#include "support/texturetestutil.h"

namespace {

using eTargets = std::vector<std::pair<int, int>>;

// The schools, the venues, the bibliotheke and the stadium: their places in
// the culture chain and what they send. Board tiles (a, b) stand for board
// coordinates (a + 40, b); the pool has its workers.
class eCultureTest : public ePatrolTestBase {
protected:
    // Builds any culture building whose constructor takes just the board and a last argument of 0,
    // places it and gives it a full staff. The caller holds the returned pointer for as long as
    // the test uses the building.
    template <typename T>
    std::shared_ptr<T> culture(int a, int b) {
        auto x = put(makeSelfRef<T>(board.get(), 0), a, b);
        x->setWorking(true);
        x->setEmployees(x->maxEmployees());
        return x;
    }
    // The stadium has its own helper because its constructor takes a rotation flag, which the
    // template above can't pass. Its 45 employees are the full staff that the table of walkers
    // expects.
    std::shared_ptr<eStadium> stadium(int a, int b, bool rotated = false) {
        auto s = put(makeSelfRef<eStadium>(board.get(), rotated, 0), a, b);
        s->setWorking(true);
        s->setEmployees(45);
        return s;
    }
    // Turns the enumerators into plain integers, so that the tables can compare them and a failed
    // check prints readable pairs of visitor and venue.
    static eTargets targetsOf(const ePatrolSourceBuilding& s) {
        eTargets r;
        for(const auto& t : s.targets()) {
            r.emplace_back(static_cast<int>(t.visitor), static_cast<int>(t.venue));
        }
        return r;
    }
    // The characters of a type on the board.
    std::vector<eCharacter*> walkersOf(int type) const {
        std::vector<eCharacter*> r;
        for(eCharacter* const c : board->characters()) {
            // A character without a tile has arrived or was cleared away and may still be in the
            // board's list, so the tile decides whether it counts as walking.
            if(c->type() == type && c->tile()) r.push_back(c);
        }
        return r;
    }
    // The venue a visitor walks to (its move's arrival callback).
    static ePatrolTarget* destinationOf(const eCharacter* visitor) {
        // Both casts must succeed: the visitor has to be on a move action, and that move has to
        // end in the callback that carries the venue. Otherwise the result is null, and a
        // comparison with a real venue fails.
        const auto* const move = dynamic_cast<const eMoveToAction*>(visitor->action().get());
        if(!move) return nullptr;
        const auto* const f = dynamic_cast<const ePT_spawnGetActorFinish*>(
                move->finishAction().get());
        return f ? f->venue() : nullptr;
    }
    // Fires the source's first target: its timer passes the period, the
    // search (if any) runs and its result comes back.
    // The source is staffed first: every new employer makes the city share
    // out its (absent) workforce anew. A new board state lets the workers'
    // copies see the buildings placed since the last search.
    void fire(ePatrolSourceBuilding& s, int target = 0) {
        board->incStateCounter();
        s.setWorking(true);
        s.setEmployees(s.maxEmployees());
        // The timer is set to the period itself, so the single time unit passed below carries it
        // over: 10000 + 1 is more than 10000.
        s.targetStates()[static_cast<size_t>(target)].timer = s.period();
        // The other timers go to 0 so that they can't fire in the same tick. Without this, a
        // university with a high random start could send both kinds of visitor at once.
        const auto others = s.targetStates();
        for(size_t i = 0; i < others.size(); i++) {
            if(static_cast<int>(i) != target) s.targetStates()[i].timer = 0;
        }
        s.timeChanged(1);
        board->waitForWorkers();
    }
    void clearWalkers() {
        // The loop runs over a copy of the list, so it stays valid whatever leaving the tile does
        // to the board's own list.
        for(eCharacter* const c : std::vector<eCharacter*>(board->characters())) {
            c->changeTile(nullptr);
        }
        board->clearPendingDeletes();
    }
};

TEST_F(eCultureTest, SchoolsAndVenuesAreBuiltAsTabled) {
    eTestTextureRegistry textures;
    struct eSchoolCase {
        const char* name;
        std::function<std::shared_ptr<ePatrolSourceBuilding>()> make;
        // The types and targets are written as raw numbers, so reordering the enumerations makes
        // this test fail.
        int type, employees;
        eTargets targets;
        double ox, oy;
        bool ownWalker;
    };
    // Each entry holds a function instead of a building, so a building is made only when its turn
    // comes. All of them use the same spot at (2, 2).
    const std::vector<eSchoolCase> schools = {
        {"drama school", [&] { return culture<eDramaSchool>(2, 2); }, 6, 10, {{31, 8}},
         -3.08, -4.51, false},
        {"college", [&] { return culture<eCollege>(2, 2); }, 5, 12, {{30, 7}}, -2.7, -4.38,
         false},
        {"gymnasium", [&] { return culture<eGymnasium>(2, 2); }, 4, 7, {{32, 9}}, -2.63,
         -4.55, true},
        {"university", [&] { return culture<eUniversity>(2, 2); }, 12, 12,
         {{34, 11}, {36, 15}}, -3.25, -4.0, false},
        {"inventors' workshop", [&] { return culture<eInventorsWorkshop>(2, 2); }, 14, 12,
         {{35, 13}}, -1.08, -4.61, false},
    };
    for(const auto& c : schools) {
        SCOPED_TRACE(c.name);
        const auto s = c.make();
        EXPECT_EQ(static_cast<int>(s->type()), c.type);
        EXPECT_EQ(s->width(), 3);
        EXPECT_EQ(s->height(), 3);
        EXPECT_EQ(s->maxEmployees(), c.employees);
        // The order of the pairs matters as well as their content: the university's index 0 is the
        // pair 34 and 11, its index 1 the pair 36 and 15, and other tests fire its targets by
        // these indices.
        EXPECT_EQ(targetsOf(*s), c.targets);
        EXPECT_DOUBLE_EQ(s->overlayX(), c.ox);
        EXPECT_DOUBLE_EQ(s->overlayY(), c.oy);
        EXPECT_EQ(s->sendsWalkers(), c.ownWalker);
        // The spot must be free before the next school is placed on it, so the building is erased
        // and the pending deletes are carried out in each round.
        s->erase();
        board->clearPendingDeletes();
    }

    struct eWalkerCase {
        const char* name;
        std::function<std::shared_ptr<ePatrolBuilding>()> make;
        int type, w, h, employees;
        double ox, oy, speed;
        int walker, kind;
    };
    const std::vector<eWalkerCase> senders = {
        {"podium", [&] { return culture<ePodium>(2, 2); }, 7, 2, 2, 4, -2.25, -3.78, 1.,
         30, 3},
        {"theater", [&] { return culture<eTheater>(2, 2); }, 8, 5, 5, 18, -1.25, -6.5, 1.,
         31, 4},
        {"observatory", [&] { return culture<eObservatory>(2, 2); }, 11, 5, 5, 18, -8.15,
         -10.65, 0.25, 34, 4},
        {"laboratory", [&] { return culture<eLaboratory>(2, 2); }, 13, 4, 4, 9, -5.55, -7.48,
         1., 35, 3},
        {"museum", [&] { return culture<eMuseum>(2, 2); }, 15, 6, 6, 50, -11.55, -12.7, 1.,
         36, 6},
        {"bibliotheke", [&] { return culture<eBibliotheke>(2, 2); }, 10, 2, 2, 5, -1.12,
         -3.17, 1., 33, 5},
        {"gymnasium", [&] { return culture<eGymnasium>(2, 2); }, 4, 3, 3, 7, -2.63, -4.55,
         1., 29, 5},
        {"stadium", [&] { return stadium(2, 2); }, 9, 10, 5, 45, 0., 0., 1., 32, 6},
    };
    // This road tile touches the left side of every building placed at (2, 2), which gives each
    // one a road beside it for its walker.
    road(1, 2);
    for(const auto& c : senders) {
        SCOPED_TRACE(c.name);
        const auto b = c.make();
        EXPECT_EQ(static_cast<int>(b->type()), c.type);
        EXPECT_EQ(b->width(), c.w);
        EXPECT_EQ(b->height(), c.h);
        EXPECT_EQ(b->maxEmployees(), c.employees);
        EXPECT_DOUBLE_EQ(b->overlayX(), c.ox);
        EXPECT_DOUBLE_EQ(b->overlayY(), c.oy);
        EXPECT_DOUBLE_EQ(b->animationSpeed(), c.speed);
        // A venue holds its walkers back from its first tick until a visit.
        if(dynamic_cast<ePatrolTarget*>(b.get())) {
            b->timeChanged(1);
            EXPECT_FALSE(b->spawnEnabled());
            EXPECT_EQ(b->walker(), nullptr);
        }
        // The hold on a venue doesn't stop a direct call: spawnWalker succeeds here even for the
        // venues whose spawning was just seen to be disabled.
        ASSERT_TRUE(b->spawnWalker());
        eCharacter* const w = b->walker();
        EXPECT_EQ(w->type(), c.walker);
        EXPECT_EQ(w->provideKind(), c.kind);
        EXPECT_EQ(w->provideCount(), 10000);
        // The walker leaves the board before its building is erased, so no character is carried
        // over into the next case.
        w->changeTile(nullptr);
        b->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eCultureTest, TheObservatoryAnimatesAtAQuarterOfTheSpeed) {
    eTestTextureRegistry textures;
    auto& texs = eGameTextures::buildingTextures[1];
    fillTextureCollection(texs.observatoryOverlay, 20);
    fillTextureCollection(texs.theaterOverlay, 20);
    const auto o = culture<eObservatory>(2, 2);
    const auto t = culture<eTheater>(10, 2);
    // Each building shifts the frame counter by an amount of its own. Subtracting the shift leaves
    // an effective frame of 40, which at a speed of 0.25 gives texture 10. The theater runs at
    // speed 1, so its frame 13 gives texture 13. Both indices lie within the 20 textures filled in
    // above.
    board->setFrameCounter(40 - o->frameShift());
    ASSERT_EQ(o->getOverlays(1).size(), 1u);
    EXPECT_EQ(o->getOverlays(1)[0].texture, texs.observatoryOverlay.getTexture(10));
    board->setFrameCounter(13 - t->frameShift());
    EXPECT_EQ(t->getOverlays(1)[0].texture, texs.theaterOverlay.getTexture(13));
}

TEST_F(eCultureTest, TargetTimersStartWithinThePeriodAndRunOnlyWhileWorking) {
    seedRandom(11);
    const auto u = culture<eUniversity>(2, 2);
    ASSERT_EQ(u->targetStates().size(), 2u);
    EXPECT_EQ(u->period(), 10000);
    // Drawn from the shared generator: the same seed gives the same start.
    seedRandom(11);
    // The second university stands elsewhere but draws its two timers from the same point in the
    // random sequence, so the starts must agree target by target.
    const auto again = culture<eUniversity>(20, 2);
    for(size_t i = 0; i < 2; i++) {
        EXPECT_GE(u->targetStates()[i].timer, 0);
        EXPECT_LT(u->targetStates()[i].timer, 10000);
        EXPECT_EQ(u->targetStates()[i].timer, again->targetStates()[i].timer);
        // A last choice of -1 means that no venue has been served yet, so the first round begins
        // with index 0.
        EXPECT_EQ(u->targetStates()[i].lastChoice, -1);
    }
    const int first = u->targetStates()[0].timer;
    const int second = u->targetStates()[1].timer;

    u->setWorking(false);
    u->timeChanged(500);
    EXPECT_EQ(u->targetStates()[0].timer, first);
    // Real time, whatever the staffing.
    u->setWorking(true);
    // Only 3 of the 12 workers are present, yet the timers must still advance by the full 500.
    u->setEmployees(3);
    u->timeChanged(500);
    // The plain sums hold only while neither timer passes the period in this step. Seed 11 has to
    // keep both starts low enough: a start such as 9800 would pass 10000 and go back to 0.
    EXPECT_EQ(u->targetStates()[0].timer, first + 500);
    EXPECT_EQ(u->targetStates()[1].timer, second + 500);
}

TEST_F(eCultureTest, TheGymnasiumFindsTheCityStadiumAtAnyDistance) {
    const auto g = culture<eGymnasium>(2, 2);
    // Without a stadium only its own gymnasts would walk.
    fire(*g);
    EXPECT_TRUE(walkersOf(32).empty());
    // The timer starts over even when no venue was found, so the next attempt comes a whole period
    // later and not on every tick.
    EXPECT_EQ(g->targetStates()[0].timer, 0);

    // The stadium is found through the city, with no road in between.
    const auto s = stadium(25, 30);
    fire(*g);
    const auto competitors = walkersOf(32);
    ASSERT_EQ(competitors.size(), 1u);
    eCharacter* const c = competitors[0];
    // The competitor sets out from the gymnasium's own tile, since there is no road here on which
    // it could appear.
    EXPECT_EQ(pos(c->tile()), std::make_pair(2, 2));
    EXPECT_EQ(c->cityId(), 0);
    EXPECT_EQ(c->boardCityId(), 0);
    EXPECT_EQ(c->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(destinationOf(c), s.get());
    const auto* const move = dynamic_cast<const eMoveToAction*>(c->action().get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->changeMask(), 4);
}

TEST_F(eCultureTest, AVisitorWalksByRoadAndBooksTheVenue) {
    const auto school = culture<eDramaSchool>(2, 2);
    const auto theater = culture<eTheater>(12, 1);
    // The school covers columns 2 to 4 and the theater begins at 12, so a road over columns 5 to
    // 11 joins the two. Row 3 runs along the sides of both.
    roadLine(5, 3, 11, 3);
    // A value of -1 stands for a venue that has had no visit, as distinct from a visit whose time
    // is counting down.
    EXPECT_EQ(theater->visitTimeLeft(), -1);
    fire(*school);
    const auto actors = walkersOf(31);
    ASSERT_EQ(actors.size(), 1u);
    EXPECT_EQ(destinationOf(actors[0]), theater.get());
    eCharacter& actor = *actors[0];
    // Walking to the end runs the arrival callback. It takes the actor off its tile and starts the
    // theater's visit time, which also enables the theater's own walkers.
    walk(actor, 400);
    EXPECT_EQ(actor.tile(), nullptr);
    EXPECT_EQ(theater->visitTimeLeft(), 100000);
    EXPECT_TRUE(theater->spawnEnabled());
}

TEST_F(eCultureTest, VenuesAreServedInTurnNearestFirst) {
    // A road along b = 3 from the school eastwards, venues beside it.
    roadLine(5, 3, 36, 3);
    // The podiums are 2 by 2 and stand at b = 1, so they cover rows 1 and 2 and touch the road in
    // row 3.
    const int venueA[] = {8, 16, 24};
    for(const int count : {1, 2, 3}) {
        SCOPED_TRACE(count);
        const auto school = culture<eCollege>(2, 2);
        std::vector<std::shared_ptr<ePodium>> podiums;
        // Placed farthest first, so that the search order shows.
        for(int i = count - 1; i >= 0; i--) podiums.push_back(culture<ePodium>(venueA[i], 1));
        std::vector<ePatrolTarget*> nearestFirst;
        for(auto it = podiums.rbegin(); it != podiums.rend(); ++it) nearestFirst.push_back(it->get());
        std::vector<ePatrolTarget*> served;
        // Four rounds are more than the largest number of venues, so the turn has to wrap around
        // in every case.
        for(int i = 0; i < 4; i++) {
            fire(*school);
            const auto visitors = walkersOf(30);
            ASSERT_EQ(visitors.size(), 1u);
            served.push_back(destinationOf(visitors[0]));
            // The visitor is removed before it arrives, so the next round again finds exactly one.
            clearWalkers();
        }
        std::vector<ePatrolTarget*> expected;
        // With three podiums the expected indices are 0, 1, 2, 0; with two they are 0, 1, 0, 1;
        // with one, 0 each time.
        for(int i = 0; i < 4; i++) expected.push_back(nearestFirst[static_cast<size_t>(i % count)]);
        EXPECT_EQ(served, expected);
        for(const auto& p : podiums) p->erase();
        school->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eCultureTest, AVenueBeyondTwoHundredStepsIsNeverFound) {
    // A road winding east and west in rows b = 6, 9, ..., 21, joined at
    // alternate ends, starting beside the college. The podium under row
    // 12 lies about 92 steps from the college, the one under row 21 about
    // 212.
    const auto school = culture<eCollege>(2, 2);
    roadLine(5, 3, 5, 5);
    for(int row = 0; row < 6; row++) {
        const int b = 6 + 3 * row;
        // A row is 33 steps long and a joint adds 3. Row 12 is reached after 3 + 33 + 3 + 33 + 3 =
        // 75 steps, and about 15 more lead to the near podium.
        roadLine(5, b, 38, b);
        if(row == 5) break;
        // Even rows are joined to the next one at a = 38 and odd rows at a = 5, so the road has no
        // short cut between rows.
        const int end = row % 2 == 0 ? 38 : 5;
        roadLine(end, b + 1, end, b + 2);
    }
    const auto near = culture<ePodium>(20, 13);
    const auto far = culture<ePodium>(10, 22);
    // One round wouldn't be enough: if the far podium were found too, the second round would take
    // its turn and go there.
    for(int i = 0; i < 2; i++) {
        fire(*school);
        const auto visitors = walkersOf(30);
        ASSERT_EQ(visitors.size(), 1u);
        EXPECT_EQ(destinationOf(visitors[0]), near.get());
        // With a single venue found, the next index wraps back to 0, so the choice stays there
        // after both rounds.
        EXPECT_EQ(school->targetStates()[0].lastChoice, 0);
        clearWalkers();
    }
    // Once the near podium is gone, nothing is found at all.
    near->erase();
    board->clearPendingDeletes();
    // fire raises the board's state counter first, so the workers' copies no longer contain the
    // erased podium.
    fire(*school);
    EXPECT_TRUE(walkersOf(30).empty());
    (void)far;
}

TEST_F(eCultureTest, TheUniversityServesBothVenuesOnItsOwnTimers) {
    const auto u = culture<eUniversity>(2, 2);
    const auto observatory = culture<eObservatory>(7, 1);
    // These two tiles fill the gap between the university, which ends at column 4, and the
    // observatory, which begins at column 7.
    road(5, 3);
    road(6, 3);
    // No museum: only astronomers go.
    fire(*u, 1);
    EXPECT_TRUE(walkersOf(36).empty());
    fire(*u, 0);
    ASSERT_EQ(walkersOf(34).size(), 1u);
    EXPECT_EQ(destinationOf(walkersOf(34)[0]), observatory.get());
    clearWalkers();
    // The museum fills its city's slot; the curators find it there.
    const auto museum = culture<eMuseum>(20, 20);
    fire(*u, 1);
    ASSERT_EQ(walkersOf(36).size(), 1u);
    EXPECT_EQ(destinationOf(walkersOf(36)[0]), museum.get());
    EXPECT_TRUE(walkersOf(34).empty());
}

TEST_F(eCultureTest, MuseumAndStadiumFillAndEmptyTheirCitySlot) {
    int changes = 0;
    board->setAvailableBuildingsChanged([&changes] { changes++; });
    struct eSlotCase {
        const char* name;
        // The column is a parameter because two buildings of the same kind stand on the board
        // together.
        std::function<std::shared_ptr<eBuilding>(int a)> make;
        std::function<eBuilding*()> slot;
    };
    const std::vector<eSlotCase> cases = {
        {"museum", [&](int a) { return culture<eMuseum>(a, 2); }, [&] { return city->museum(); }},
        {"stadium", [&](int a) { return stadium(a, 2); }, [&] { return city->stadium(); }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changes = 0;
        auto first = c.make(2);
        EXPECT_EQ(c.slot(), first.get());
        EXPECT_EQ(changes, 1);
        // A second one takes the slot; the first leaving keeps it there.
        auto second = c.make(20);
        EXPECT_EQ(c.slot(), second.get());
        first->erase();
        // The test gives up its own reference before the pending deletes run, so that it doesn't
        // keep the erased building alive.
        first.reset();
        board->clearPendingDeletes();
        EXPECT_EQ(c.slot(), second.get());
        // The count is 3 because each of the two placements and the first building's removal
        // reports a change, even though that removal leaves the slot as it was.
        EXPECT_EQ(changes, 3);
        second->erase();
        second.reset();
        board->clearPendingDeletes();
        EXPECT_EQ(c.slot(), nullptr);
        EXPECT_EQ(changes, 4);
    }
}

TEST_F(eCultureTest, AStaleOrWrongVenueIsSearchedAgainOrLeftAlone) {
    const auto school = culture<eDramaSchool>(2, 2);
    // A search result whose tile no longer holds a venue searches again:
    // with no theater left nothing more happens.
    school->venuesFound(0, {SDL_Rect{12 + kPatrolOx, 1, 5, 5}});
    board->waitForWorkers();
    EXPECT_EQ(school->targetStates()[0].lastChoice, 0);
    EXPECT_TRUE(walkersOf(31).empty());
    // A stadium slot holding a building that is no venue is left alone
    // instead of being asked again and again.
    const auto g = culture<eGymnasium>(10, 10);
    // This building reports the stadium type but isn't a patrol target, so the type alone must not
    // be enough to make it a venue.
    const auto plain = put(makeSelfRef<eTickCountingBuilding>(board.get(), eBuildingType::stadium,
                                                              2, 2, 0),
                           20, 20);
    city->setStadium(plain.get());
    fire(*g);
    EXPECT_TRUE(walkersOf(32).empty());
    // The slot was filled by hand, so it is emptied by hand before the plain building goes away at
    // the end of the test.
    city->setStadium(nullptr);
    // A gone school's search delivers nothing.
    auto college = culture<eCollege>(25, 2);
    const auto podium = culture<ePodium>(30, 1);
    roadLine(28, 3, 29, 3);
    // The timer is set here without fire, because fire waits for the workers. The search must
    // still be open when the college is erased, and its result may come back only in the wait
    // further down.
    college->targetStates()[0].timer = college->period();
    college->timeChanged(1);
    college->erase();
    college.reset();
    board->clearPendingDeletes();
    board->waitForWorkers();
    EXPECT_TRUE(walkersOf(30).empty());
    (void)podium;
}

TEST_F(eCultureTest, AVisitorsVenueMustBeAVenue) {
    const auto r = road(30, 30);
    const auto theater = culture<eTheater>(20, 20);
    // The ids must be assigned before the cases are built, because the table copies them at that
    // point.
    board->assignIoIds();
    struct eCase {
        int32_t id;
        bool fails;
        ePatrolTarget* venue;
    };
    // The three cases are a building that is no venue, a real venue, and -1 for no venue at all,
    // which is valid and gives null without an error.
    const std::vector<eCase> cases = {
        {r->ioId(), true, nullptr}, {theater->ioId(), false, theater.get()}, {-1, false, nullptr}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto f = std::make_shared<ePT_spawnGetActorFinish>(*board);
        eReadStream src(&c.id, 4);
        f->read(src);
        // The read takes in only an id; the building behind it is looked up in the fixups, so the
        // failure and the venue are checked after this call.
        src.handleFixups();
        EXPECT_EQ(src.failed(), c.fails);
        if(c.fails) {
            EXPECT_NE(src.error().find("venue"), std::string::npos) << src.error();
        }
        EXPECT_EQ(f->venue(), c.venue);
        // The callback runs in all three cases and has to cope with a null venue. Only the
        // theater's case can start the visit time checked after the loop.
        f->call();
    }
    EXPECT_EQ(theater->visitTimeLeft(), 100000);
}

// The bytes a building writes.
template <typename T>
std::vector<char> cultureBytes(const T& b) {
    // The buffer starts with 65536 bytes of room and is then cut to what was written, so that
    // comparing two results compares only real content.
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    b.write(dst);
    buffer.resize(dst.length());
    return buffer;
}

TEST_F(eCultureTest, SourceTimersAndChoicesRoundTripAfterThePatrolRecord) {
    const auto u = culture<eUniversity>(2, 2);
    u->targetStates()[0] = {1234, 2};
    u->targetStates()[1] = {99, -1};
    const auto bytes = cultureBytes(*u);
    std::vector<char> patrolPart(1 << 16);
    {
        eWriteStream dst(patrolPart.data(), patrolPart.size());
        // The qualified call bypasses the university's own write and gives only the patrol part of
        // the record.
        u->ePatrolBuilding::write(dst);
        patrolPart.resize(dst.length());
    }
    // The university adds 16 bytes: two targets, each with a timer and a last choice of 4 bytes.
    ASSERT_EQ(bytes.size(), patrolPart.size() + 16);
    EXPECT_TRUE(std::equal(patrolPart.begin(), patrolPart.end(), bytes.begin()));
    // The record links the read school to the saved tiles.
    const auto back = makeSelfRef<eUniversity>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*back, bytes));
    EXPECT_EQ(back->targetStates()[0].timer, 1234);
    EXPECT_EQ(back->targetStates()[0].lastChoice, 2);
    EXPECT_EQ(back->targetStates()[1].timer, 99);
    EXPECT_EQ(back->targetStates()[1].lastChoice, -1);
    // Written again, the read school gives the same bytes.
    EXPECT_EQ(cultureBytes(*back), bytes);
}

TEST_F(eCultureTest, ADamagedSourceRecordFailsNamingTheField) {
    const auto u = culture<eUniversity>(2, 2);
    struct eBadCase {
        int timer, lastChoice;
        const char* field;
    };
    const std::vector<eBadCase> cases = {
        {-5, 0, "timer"},
        {10, -2, "last choice"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // The bad value goes into the second target, so the reader has to check each target's
        // entry and not just the first.
        u->targetStates()[1] = {c.timer, c.lastChoice};
        const auto bytes = cultureBytes(*u);
        const auto back = makeSelfRef<eUniversity>(board.get(), 0);
        eReadStream src(bytes.data(), bytes.size());
        back->read(src);
        src.handleFixups();
        ASSERT_TRUE(src.failed());
        EXPECT_NE(src.error().find(c.field), std::string::npos) << src.error();
        // The building keeps playing on sound values.
        for(int i = 0; i < 30; i++) back->timeChanged(500);
        board->waitForWorkers();
        for(const auto& s : back->targetStates()) {
            EXPECT_GE(s.timer, 0);
            EXPECT_GE(s.lastChoice, -1);
        }
        back->erase();
        board->clearPendingDeletes();
    }
}

} // namespace
