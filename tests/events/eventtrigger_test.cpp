/*
 * Fires triggers on small event trees and checks the clones that appear among the owner's
 * sub-events. Firing copies each template, dates the copy from the firing date and the template's
 * delay, and gives it the firing's name and one repeat; the template itself stays unchanged. The
 * later tests call clone() directly to see what a copy duplicates, what it shares and when it
 * fails. Because copying goes through the saved form, the io ids of cities and events matter even
 * though no game is saved here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "campaign/eworldcity.h"
#include "events/eeventtrigger.h"
#include "events/einvasionevent.h"
#include "events/einvasionwarning.h"
#include "events/eplayerconquestevent.h"
#include "eventtestutil.h"

// Triggers hang dated copies of their templates under their event; copies
// are made through the saved form.

namespace {
// Adds a day-by-day driver to the shared world. It calls the event directly and does not move the
// board's date.
class EventTriggerTest : public ::testing::Test, public eEventWorld {
protected:
    // Checks the event on every day from the day after from to to,
    // inclusive; the days on which its repeats went down.
    std::vector<eDate> firingDays(eGameEvent& e, eDate from, const eDate& to) {
        std::vector<eDate> days;
        while(from < to) {
            from.addDays(1);
            // A firing shows as a drop in the repeats, so an event that starts with none would
            // never be counted here.
            const int before = e.repeats();
            e.handleNewDate(from);
            if(e.repeats() < before) days.push_back(from);
        }
        return days;
    }
};
}

TEST_F(EventTriggerTest, ATemplateCloneFiresOnceTwoMonthsOn) {
    auto owner = make(0);
    auto tmpl = make(34, 2);
    tmpl->setDelay(0, 2, 0, 0);
    // The template itself has no repeats left. That the clone fires at all shows that firing gives
    // the clone a repeat of its own.
    ASSERT_EQ(tmpl->repeats(), 0);
    owner->baseTrigger()->addEvent(tmpl);

    owner->baseTrigger()->fire(owner.get(), eDate(10, 3, 2), "");
    ASSERT_EQ(owner->subEvents().size(), 1u);
    auto& clone = *owner->subEvents()[0];
    // The delay of two months turns day 10 of month 3 into day 10 of month 5.
    EXPECT_EQ(clone.date(), eDate(10, 5, 2));
    // The event fires on the first day after its date, so day 11 and not day 10. The search runs
    // on into year 4 to show that no second firing follows.
    EXPECT_EQ(firingDays(clone, eDate(10, 3, 2), eDate(1, 0, 4)),
              std::vector<eDate>{eDate(11, 5, 2)});
    EXPECT_EQ(tmpl->repeats(), 0);
}

TEST_F(EventTriggerTest, EachFiringAddsItsOwnClonesNamedByTheFiring) {
    auto owner = make(12);
    owner->setName("owner");
    auto first = make(34, 2);
    // A name and a repeat count that the clones must not take over: they get the firing's name and
    // a single repeat.
    first->setName("template");
    first->setRepeats(7);
    auto second = make(33, 2);
    const auto& fulfilled = owner->triggers()[1];
    fulfilled->addEvent(first);
    fulfilled->addEvent(second);

    fulfilled->fire(owner.get(), eDate(1, 0, 2), "X");
    // The same date again; a second firing is not merged with the first but adds two more clones.
    fulfilled->fire(owner.get(), eDate(1, 0, 2), "Y");
    ASSERT_EQ(owner->subEvents().size(), 4u);
    // Clones are appended firing by firing and, within a firing, in the order of the templates.
    const std::vector<std::string> names{"X", "X", "Y", "Y"};
    const std::vector<int> types{34, 33, 34, 33};
    for(size_t i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        const auto& c = owner->subEvents()[i];
        EXPECT_EQ(c->name(), names[i]);
        EXPECT_EQ(c->type(), types[i]);
        EXPECT_EQ(c->branch(), 2);
        EXPECT_EQ(c->repeats(), 1);
        EXPECT_EQ(c->parent(), owner.get());
        EXPECT_NE(c, first);
        EXPECT_NE(c, second);
    }
    EXPECT_NE(owner->subEvents()[0], owner->subEvents()[2]);
    // The templates stay as they were.
    EXPECT_EQ(first->name(), "template");
    EXPECT_EQ(first->repeats(), 7);
    EXPECT_EQ(first->parent(), nullptr);

    // A trigger without templates adds nothing.
    owner->baseTrigger()->fire(owner.get(), eDate(1, 0, 2), "Z");
    EXPECT_EQ(owner->subEvents().size(), 4u);
}

// The branch decides: 1 takes the owner's name "X", while 2 keeps "kept" and 0 keeps its empty
// name.
TEST_F(EventTriggerTest, AFollowUpTakesItsCreatorsNameAndAnyOtherSubEventKeepsItsOwn) {
    auto owner = make(0);
    owner->setName("X");
    auto follow = make(34, 1);
    auto clone = make(34, 2);
    clone->setName("kept");
    auto root = make(34, 0);
    owner->addSubEvent(follow);
    owner->addSubEvent(clone);
    owner->addSubEvent(root);
    EXPECT_EQ(follow->name(), "X");
    EXPECT_EQ(clone->name(), "kept");
    EXPECT_EQ(root->name(), "");
}

TEST_F(EventTriggerTest, ACloneIsADeepCopySharingTheWorldCities) {
    board->setDate(eDate(1, 0, 3));
    auto source = std::dynamic_pointer_cast<eInvasionEvent>(make(5, 1));
    source->setCity(world.city(2));
    source->setCountRange(5, 9);
    source->setCount(6);
    source->setPointRange(1, 3);
    source->setDelay(1, 2, 3, 4);
    source->setWarningMonths(12);
    source->setDateAndRepeats(eDate(4, 5, 6), 7, 8);
    source->setName("source");
    source->setDisabled(true);
    source->setEpisodeBound(true);
    source->setIoId(42);
    auto sub = make(0, 1);
    // Two levels of sub-events and a template, so that the copy has to descend into both kinds of
    // children.
    source->addSubEvent(sub);
    auto subSub = make(34, 2);
    subSub->setRepeats(3);
    sub->addSubEvent(subSub);
    auto tmpl = make(33, 2);
    source->baseTrigger()->addEvent(tmpl);
    // Io ids left over from elsewhere: the copy numbers the cities itself.
    for(const auto& c : world.cities()) c->setIoId(99);

    // With 99 on all cities the ids tell nothing apart. Had clone() relied on them, the city check
    // below could find the wrong one.
    const auto copy = source->clone();
    ASSERT_TRUE(copy);
    auto* const c = dynamic_cast<eInvasionEvent*>(copy.get());
    ASSERT_TRUE(c);
    EXPECT_NE(copy, source);
    // The world's cities are not duplicated: the copy points at the same object.
    EXPECT_EQ(c->city(), world.city(2));
    EXPECT_EQ(c->branch(), 1);
    EXPECT_EQ(c->count(), 6);
    EXPECT_EQ(c->maxCount(), 9);
    EXPECT_EQ(c->maxPointId(), 3);
    EXPECT_EQ(c->delayMonths(), 2);
    EXPECT_EQ(c->delayYearsMax(), 4);
    EXPECT_EQ(c->warningMonths(), 12);
    EXPECT_EQ(c->firstWarning()->months(), 12);
    EXPECT_EQ(c->date(), eDate(4, 5, 6));
    EXPECT_EQ(c->periodMax(), 7);
    EXPECT_EQ(c->repeats(), 8);
    EXPECT_EQ(c->name(), "source");
    EXPECT_TRUE(c->disabled());
    EXPECT_TRUE(c->episodeBound());
    EXPECT_EQ(c->ioId(), 42);
    for(size_t i = 0; i < 5; i++) {
        EXPECT_EQ(c->warnings()[i]->date(), source->warnings()[i]->date()) << i;
        EXPECT_EQ(c->warnings()[i]->fired(), source->warnings()[i]->fired()) << i;
    }
    ASSERT_EQ(c->subEvents().size(), 1u);
    // Children, unlike cities, are new objects of the copy's own; sharing them would let a change
    // in the copy reach the source.
    EXPECT_NE(c->subEvents()[0], sub);
    ASSERT_EQ(c->subEvents()[0]->subEvents().size(), 1u);
    EXPECT_EQ(c->subEvents()[0]->subEvents()[0]->repeats(), 3);
    ASSERT_EQ(c->baseTrigger()->events().size(), 1u);
    EXPECT_NE(c->baseTrigger()->events()[0], tmpl);
    EXPECT_EQ(c->baseTrigger()->events()[0]->type(), 33);
    EXPECT_EQ(tmpl->parent(), nullptr);
}

// A copy's references to events resolve to the same events, before any
// save has numbered them, and the events keep their numbers.
TEST_F(EventTriggerTest, ACloneKeepsTheEventsItRefersTo) {
    // The conquest below puts its invasion among the root events of city 2, so that city has to
    // exist on the board.
    eBoardCity* const target = addCity(2, 2);
    // Other events with the numbers a load or a copy left them.
    std::vector<std::shared_ptr<eGameEvent>> others;
    // Unset and repeated numbers on purpose: looking up an event by these ids could not tell one
    // from another.
    for(const int id : {-1, 0, 0, 1}) {
        others.push_back(make(0));
        others.back()->setIoId(id);
    }
    auto conquest = std::dynamic_pointer_cast<ePlayerConquestEvent>(make(14));
    city->rootEvents().push_back(conquest);
    conquest->setForcesAndCity(board->date(), eEnlistedForces{}, world.city(2));
    auto* const invasion = dynamic_cast<eInvasionEvent*>(conquest->invasion());
    ASSERT_TRUE(invasion);
    ASSERT_EQ(invasion->armyEvent(), conquest.get());
    ASSERT_EQ(target->rootEvents().size(), 1u);
    invasion->setIoId(5);

    const auto copy = std::dynamic_pointer_cast<eInvasionEvent>(invasion->clone());
    ASSERT_TRUE(copy);
    // The copy refers to the conquest itself, not to a duplicate and not to one of the events with
    // clashing numbers.
    EXPECT_EQ(copy->armyEvent(), conquest.get());
    EXPECT_EQ(copy->ioId(), 5);
    // Whatever numbering the copying needs must be undone afterwards, on the source as well as on
    // the unrelated events.
    EXPECT_EQ(invasion->ioId(), 5);
    EXPECT_EQ(others[0]->ioId(), -1);
    EXPECT_EQ(others[3]->ioId(), 1);
    target->rootEvents().clear();
    city->rootEvents().clear();
}

TEST_F(EventTriggerTest, AnEventTooBigToCopyGivesNoClone) {
    auto e = make(0);
    // A name of a million characters makes the saved form larger than a copy has room for; clone()
    // then returns null.
    e->setName(std::string(1000000, 'x'));
    EXPECT_FALSE(e->clone());
    e->baseTrigger()->addEvent(make(0, 2));
    e->baseTrigger()->events()[0]->setName(std::string(1000000, 'y'));
    // The event is small again and only its template is too big. Firing must then leave out the
    // clone instead of adding a null sub-event.
    e->setName("");
    auto owner = make(0);
    e->baseTrigger()->fire(owner.get(), board->date(), "");
    EXPECT_TRUE(owner->subEvents().empty());
}
