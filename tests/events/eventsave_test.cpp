/*
 * Writes events into a memory buffer through eWriteStream, reads them back through eReadStream and
 * compares the results. Two tests walk the stream field by field; the others hand a buffer to
 * reload(), which empties the city's root event list, fills it again from the bytes and returns an
 * error text or an empty string. That list belongs to the fixture's city, so a test that compares
 * old and new events keeps its own pointers to the old ones. The writer takes damaged values as
 * they are; refusing them is the reader's task.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "events/eeventtrigger.h"
#include "events/einvasionevent.h"
#include "events/emonsterevents.h"
#include "events/etroopsrequestevent.h"
#include "events/ewarning.h"
#include "eventtestutil.h"

// The saved form of events: its layout, a write-read-write round trip and
// the damaged values a reader refuses.

namespace {
// One mebibyte of storage with a write stream into it. Each call of reader() gives a new stream
// that starts again at the first byte.
struct eBytes {
    // Must stay declared before fDst: members are initialised in declaration order, and fDst takes
    // this vector's address and size.
    std::vector<char> fData = std::vector<char>(1 << 20);
    eWriteStream fDst{fData.data(), fData.size()};

    // The reader ends at the written length, not at the end of the storage, so a read that goes
    // too far fails instead of taking the zeros behind the data for values.
    eReadStream reader() const { return eReadStream(fData.data(), fDst.length()); }
    std::vector<char> written() const {
        return std::vector<char>(fData.begin(), fData.begin() + fDst.length());
    }
};

class EventSaveTest : public ::testing::Test, public eEventWorld {
protected:
    // Writes the city's root events, reads them back into the city (which
    // is emptied first) and runs the fix-ups; the error, empty on success.
    std::string reload(const eBytes& bytes) {
        city->rootEvents().clear();
        eReadStream src = bytes.reader();
        readCityRootEvents(*city, src);
        // The error is looked at first, since a read that broke off early would otherwise be
        // reported as left-over bytes.
        if(src.failed()) return src.error();
        if(src.remaining() != 0) return "bytes left over";
        // References such as an event's city are resolved here, once the whole list has been read;
        // a reload that returns an error has skipped this step.
        src.handleFixups();
        return {};
    }
};

int32_t readInt(eReadStream& src) {
    // Starts at 0 so that the result is defined even if the stream has run out. Tests that expect
    // a 0 therefore look at failed() as well.
    int32_t v = 0;
    src.readInt(v);
    return v;
}
}

TEST_F(EventSaveTest, TheBaseRecordInOrderWithNoCountOfWarningsOrTriggers) {
    // The two counts follow from the type and are not in the stream, so the test has to supply
    // them to step over the right number of records.
    struct eCase {
        int type;
        int warnings;
        int triggers;
    };
    for(const eCase c : {eCase{0, 0, 1}, eCase{20, 0, 6}, eCase{3, 5, 2}}) {
        SCOPED_TRACE(c.type);
        auto e = make(c.type);
        e->setIoId(7);
        e->setDelay(1, 2, 3, 4);
        e->setDate(eDate(5, 6, 7));
        e->setPeriod(8, 9);
        e->setWarningMonths(10);
        e->setRepeats(11);
        e->setName("ab");
        e->setDisabled(true);
        e->setEpisodeBound(true);
        eBytes bytes;
        e->write(bytes.fDst);
        eReadStream src = bytes.reader();
        // In the order of the setters above: io id 7, the delay 1 to 4, the date 5, 6, 7, the
        // period 8 and 9, the warning months 10 and the repeats 11. The values differ between
        // neighbours, so two swapped fields would show.
        for(const int expected : {7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
            EXPECT_EQ(readInt(src), expected);
        }
        std::string name;
        src.readString(name);
        EXPECT_EQ(name, "ab");
        bool flag = false;
        src.readBool(flag);
        EXPECT_TRUE(flag);
        // A warning is a date, a bool and an int. The values are not checked here, but they must
        // be consumed or the sub-event count below would be read from the wrong place.
        for(int w = 0; w < c.warnings; w++) {
            eDate d;
            d.read(src);
            src.readBool(flag);
            readInt(src);
        }
        EXPECT_EQ(readInt(src), 0); // sub-events
        // Each trigger writes the number of its templates, so type 20 gives six zeros in a row
        // here.
        for(int t = 0; t < c.triggers; t++) EXPECT_EQ(readInt(src), 0);
        // Still true from an earlier read; without the reset a read that changed nothing would
        // pass the next check.
        flag = false;
        src.readBool(flag);
        EXPECT_TRUE(flag);
        EXPECT_FALSE(src.failed());
        // Only for type 0 is the stream followed to its end; for the other types the check stops
        // after the base record.
        if(c.type == 0) {
            // The god visit's own body: no gods, not random, next index 0.
            EXPECT_EQ(readInt(src), 0);
            src.readBool(flag);
            EXPECT_FALSE(flag);
            EXPECT_EQ(readInt(src), 0);
            EXPECT_EQ(src.remaining(), 0);
        }
    }
}

TEST_F(EventSaveTest, SubEventsAreTypeBranchAndBodyTemplatesTypeAndBody) {
    auto e = make(0);
    auto sub = make(34, 1);
    sub->setRepeats(3);
    e->addSubEvent(sub);
    auto tmpl = make(33, 2);
    tmpl->setRepeats(4);
    // The template is made with branch 2, but its record carries no branch: the reader has to know
    // it from the place where the template hangs.
    e->baseTrigger()->addEvent(tmpl);
    eBytes bytes;
    e->write(bytes.fDst);
    eReadStream src = bytes.reader();
    // Steps over the twelve ints that open the base record; the name and the first flag follow.
    for(int i = 0; i < 12; i++) readInt(src);
    std::string name;
    src.readString(name);
    bool flag = false;
    src.readBool(flag);
    // One sub-event, then its type 34 and its branch 1.
    EXPECT_EQ(readInt(src), 1);
    EXPECT_EQ(readInt(src), 34);
    EXPECT_EQ(readInt(src), 1);
    // The body holds neither type nor branch, so an event of the right kind must exist before
    // read() is called on it.
    auto subRead = make(34, 1);
    subRead->read(src);
    EXPECT_EQ(subRead->repeats(), 3);
    // The god visit has one trigger with one template: the count 1, the type 33 and then the body
    // at once.
    EXPECT_EQ(readInt(src), 1);
    EXPECT_EQ(readInt(src), 33);
    auto tmplRead = make(33, 2);
    tmplRead->read(src);
    EXPECT_EQ(tmplRead->repeats(), 4);
    src.readBool(flag);
    // The god visit's own body (no gods, not random, next index 0) ends it.
    EXPECT_EQ(readInt(src), 0);
    src.readBool(flag);
    EXPECT_EQ(readInt(src), 0);
    EXPECT_FALSE(src.failed());
    EXPECT_EQ(src.remaining(), 0);
}

TEST_F(EventSaveTest, WriteReadWriteGivesTheSameBytes) {
    // With the board in year 3, the invasion's 24 months of warning reach back from month 6 of
    // year 4 to month 6 of year 2, which is already past. The monsters' 36 months reach from month
    // 1 of year 6 to month 1 of year 3, which is still ahead.
    board->setDate(eDate(1, 0, 3));
    auto invasion = std::dynamic_pointer_cast<eInvasionEvent>(make(5));
    invasion->setCity(world.city(3));
    invasion->setPointRange(2, 9);
    invasion->setPointId(9);
    invasion->setCountRange(20, 40);
    invasion->setCount(33);
    invasion->setWarningMonths(24);
    invasion->setDelay(5, 4, 1, 2);
    invasion->setDateAndRepeats(eDate(15, 6, 4), 50, 2);
    invasion->setName("the invasion");

    auto request = make(20, 1);
    request->setRepeats(1);
    invasion->addSubEvent(request);
    auto disaster = make(22, 2);
    disaster->setDate(eDate(3, 3, 3));
    request->addSubEvent(disaster);
    // Type 20 has six triggers. Templates go into the third and the last, with empty ones between,
    // so a reader that lost its place among the triggers would be noticed.
    request->triggers()[2]->addEvent(make(34, 2));
    auto monsters = make(3, 2);
    monsters->setWarningMonths(36);
    monsters->setDate(eDate(1, 1, 6));
    monsters->scheduleWarnings();
    request->triggers()[5]->addEvent(monsters);
    city->rootEvents().push_back(invasion);
    city->rootEvents().push_back(make(31));

    // As the world's writer does before the events are written.
    world.numberCities();
    eBytes first;
    writeCityRootEvents(*city, first.fDst);
    ASSERT_FALSE(first.fDst.failed());
    ASSERT_EQ(reload(first), "");
    ASSERT_EQ(city->rootEvents().size(), 2u);
    auto read = std::dynamic_pointer_cast<eInvasionEvent>(city->rootEvents()[0]);
    ASSERT_TRUE(read);
    // The local pointer keeps the old invasion alive after reload() has emptied the list, so this
    // compares two objects that exist at the same time.
    EXPECT_NE(read, invasion);
    // The same pointer as before the save: the city is written as a number and looked up again in
    // the same world.
    EXPECT_EQ(read->city(), world.city(3));
    EXPECT_EQ(read->name(), "the invasion");
    ASSERT_EQ(read->subEvents().size(), 1u);
    const auto readRequest = read->subEvents()[0];
    EXPECT_EQ(readRequest->type(), 20);
    EXPECT_EQ(readRequest->branch(), 1);
    EXPECT_EQ(readRequest->parent(), read.get());
    ASSERT_EQ(readRequest->subEvents().size(), 1u);
    EXPECT_EQ(readRequest->subEvents()[0]->date(), eDate(3, 3, 3));
    EXPECT_EQ(readRequest->triggers()[2]->events().size(), 1u);
    ASSERT_EQ(readRequest->triggers()[5]->events().size(), 1u);
    const auto readMonsters = readRequest->triggers()[5]->events()[0];
    EXPECT_EQ(readMonsters->branch(), 2);
    for(size_t i = 0; i < 5; i++) {
        EXPECT_EQ(readMonsters->warnings()[i]->date(), monsters->warnings()[i]->date());
        EXPECT_EQ(readMonsters->warnings()[i]->fired(), monsters->warnings()[i]->fired());
    }

    // Saves the events that were just loaded. Comparing the bytes also covers fields that have no
    // check of their own above.
    eBytes second;
    writeCityRootEvents(*city, second.fDst);
    EXPECT_EQ(second.written(), first.written());
}

TEST_F(EventSaveTest, DamagedValuesFailTheWholeReadNamingTheField) {
    std::vector<std::string> log;
    // Makes an event that carries any type and branch number, including those the reader has no
    // kind for, so that such numbers get into the written bytes.
    const auto logging = [this, &log](int type, int branch) {
        return makeSelfRef<eLoggingEvent>(0, board.get(), &log, "x", type, branch);
    };
    // damage is applied to a valid event of type 3 before it is written; error is a part of the
    // text the reader must return.
    struct eCase {
        const char* name;
        std::function<void(eGameEvent&)> damage;
        const char* error;
    };
    const eCase cases[] = {
        {"sub-event of type 4", [&](eGameEvent& e) { e.addSubEvent(logging(4, 1)); },
         "unknown event type 4"},
        {"template of type 41", [&](eGameEvent& e) { e.baseTrigger()->addEvent(logging(41, 2)); },
         "unknown event type 41"},
        {"nested template of type -1",
         [&](eGameEvent& e) {
             // The bad type sits two levels down, in a template of a sub-event, so its error has
             // to travel up through both reads.
             auto sub = make(34, 1);
             sub->baseTrigger()->addEvent(logging(-1, 2));
             e.addSubEvent(sub);
         },
         "unknown event type -1"},
        {"branch 3", [&](eGameEvent& e) { e.addSubEvent(logging(0, 3)); }, "branch 3"},
        {"branch -1", [&](eGameEvent& e) { e.addSubEvent(logging(0, -1)); }, "branch -1"},
        {"delay days", [](eGameEvent& e) { e.setDelay(-1, 0, 0, 0); }, "delay days -1"},
        {"delay months", [](eGameEvent& e) { e.setDelay(0, -1, 0, 0); }, "delay months -1"},
        {"delay years", [](eGameEvent& e) { e.setDelay(0, 0, INT_MIN, 0); },
         "delay years minimum"},
        {"delay years max", [](eGameEvent& e) { e.setDelay(0, 0, 0, -3); },
         "delay years maximum -3"},
        {"period minimum", [](eGameEvent& e) { e.setPeriod(-5, 10); }, "period minimum -5"},
        {"period maximum", [](eGameEvent& e) { e.setPeriod(5, -10); }, "period maximum -10"},
        {"repeats", [](eGameEvent& e) { e.setRepeats(-1); }, "repeats -1"},
        {"warning months", [](eGameEvent& e) { e.setWarningMonths(-1); },
         "event warning months -1"},
        {"warning months too many", [](eGameEvent& e) { e.setWarningMonths(INT_MAX); },
         "event warning months"},
        {"a warning's months",
         [](eGameEvent& e) { e.warnings()[2]->setMonths(-4); }, "warning months -4 below 0"},
        {"a warning's date",
         [](eGameEvent& e) { e.warnings()[0]->setDate(eDate(31, 1, 5)); }, "date day 31"},
        {"monster choice",
         [](eGameEvent& e) {
             // One past the highest accepted number: the test of the widest values loads a choice
             // of 16.
             dynamic_cast<eMonsterInvasionEventBase&>(e).setChoice(1, 17, true);
         },
         "monster choice 17"},
        {"chosen monster",
         [](eGameEvent& e) { dynamic_cast<eMonsterInvasionEventBase&>(e).setMonster(-1); },
         "monster -1"},
        {"aggressiveness",
         [](eGameEvent& e) {
             // The first refused value; 3 is loaded by the test of the widest values.
             dynamic_cast<eMonsterInvasionEventBase&>(e).setAggressiveness(4);
         },
         "aggressiveness 4"},
        {"killed monster",
         [](eGameEvent& e) { dynamic_cast<eMonsterInvasionEventBase&>(e).addKilledMonster(99); },
         "killed monster 99"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city->rootEvents().clear();
        // Type 3 has the five warnings and the monster fields that the cases reach for; on another
        // kind the reference casts would throw std::bad_cast.
        auto e = make(3);
        c.damage(*e);
        city->rootEvents().push_back(e);
        // An undamaged root behind the damaged one: the list must end up empty, not merely without
        // the bad event.
        city->rootEvents().push_back(make(0));
        eBytes bytes;
        writeCityRootEvents(*city, bytes.fDst);
        const size_t before = board->events().size();
        // Gives up the test's own reference, so that emptying the list in reload() destroys the
        // original event.
        e.reset();
        const std::string error = reload(bytes);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(city->rootEvents().empty());
        // The count was taken while the originals were alive. A failed read must not leave more
        // events on the board than that, so half-read ones have to go too.
        EXPECT_LE(board->events().size(), before);
    }
}

TEST_F(EventSaveTest, DamagedListsFailTheRead) {
    struct eCase {
        const char* name;
        std::function<void(eWriteStream&)> bytes;
    };
    // A saved list is a count, then each root's type and body. The pair 1, 4 is one root of type
    // 4; INT_MAX promises far more roots than the single int behind it can hold; 1, 0, 0 breaks
    // off after the first int of a god visit.
    const eCase cases[] = {
        {"a root of type 4", [](eWriteStream& w) { w.writeInt(1); w.writeInt(4); }},
        {"a root of type 41", [](eWriteStream& w) { w.writeInt(1); w.writeInt(41); }},
        {"a negative count", [](eWriteStream& w) { w.writeInt(-1); }},
        {"a count beyond the input", [](eWriteStream& w) { w.writeInt(INT_MAX); w.writeInt(0); }},
        {"a truncated body", [](eWriteStream& w) { w.writeInt(1); w.writeInt(0); w.writeInt(0); }},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eBytes bytes;
        c.bytes(bytes.fDst);
        // Any error text will do here, since the cases fail in different ways.
        EXPECT_NE(reload(bytes), "");
        EXPECT_TRUE(city->rootEvents().empty());
    }
}

TEST_F(EventSaveTest, SubEventsNestedWithoutEndFailTheRead) {
    auto root = make(0);
    std::shared_ptr<eGameEvent> last = root;
    // Each new event hangs under the one before, which gives a chain 200 levels deep below the
    // root.
    for(int i = 0; i < 200; i++) {
        auto sub = make(0, 1);
        last->addSubEvent(sub);
        last = sub;
    }
    city->rootEvents().push_back(root);
    eBytes bytes;
    writeCityRootEvents(*city, bytes.fDst);
    // The writer takes the whole chain, so the failure below comes from the reader's refusal and
    // not from a cut-off buffer.
    ASSERT_FALSE(bytes.fDst.failed());
    EXPECT_NE(reload(bytes), "");
}

// The widest values a reader accepts: dated, fired and chosen from over
// some days of play, and saved again.
TEST_F(EventSaveTest, TheWidestAcceptedValuesLoadPlayAndSaveAgain) {
    std::vector<eEvent> messages;
    board->setEventHandler([&messages](eEvent e, eEventData&) { messages.push_back(e); });
    auto invasion = std::dynamic_pointer_cast<eInvasionEvent>(make(5));
    invasion->setCityRange(INT_MIN, INT_MAX);
    invasion->setPointRange(INT_MIN, INT_MAX);
    // An army size is added to and multiplied, and the fight makes that
    // many soldiers: the reader takes counts within 0 and the largest army
    // an invasion brings.
    invasion->setCountRange(0, sMaxInvasionArmy);
    invasion->setRepeats(INT_MAX);
    invasion->setPeriod(INT_MAX, INT_MAX);
    auto monsters = std::dynamic_pointer_cast<eMonsterInvasionEvent>(make(3));
    monsters->setPointRange(INT_MIN, INT_MAX);
    // 16 is the highest monster number the reader takes; 17 is among the damaged values.
    monsters->setChoice(0, 16, true);
    monsters->setAggressiveness(3);
    monsters->setRepeats(INT_MAX);
    monsters->setPeriod(0, INT_MAX);
    // INT_MAX / 30 is 71582788 months. At 30 days a month that is 2147483640 days, which still
    // fits an int.
    monsters->setWarningMonths(INT_MAX / 30);
    auto late = make(0);
    // Adding these delays to a date in plain int arithmetic would overflow, so scheduling has to
    // cope with them.
    late->setDelay(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
    late->setRepeats(INT_MAX);
    for(const auto& e : std::vector<std::shared_ptr<eGameEvent>>{invasion, monsters, late}) {
        city->rootEvents().push_back(e);
    }
    eBytes bytes;
    writeCityRootEvents(*city, bytes.fDst);
    invasion.reset();
    monsters.reset();
    late.reset();
    ASSERT_EQ(reload(bytes), "");
    ASSERT_EQ(city->rootEvents().size(), 3u);

    scheduleRootEvents(city->rootEvents(), board->date());
    // The invasion is due at once, the monsters' one-month warning on the
    // second day.
    city->rootEvents()[0]->setDateAndRepeats(board->date(), INT_MAX, INT_MAX);
    // From day 1 of month 0 this gives day 2 of month 1, and one month before that is day 2 of
    // month 0.
    eDate monthAhead = board->date();
    monthAhead.addMonths(1);
    monthAhead.addDays(1);
    city->rootEvents()[1]->setDateAndRepeats(monthAhead, INT_MAX, INT_MAX);
    for(int day = 0; day < 4; day++) board->incTime(eNumbers::day_length_i);
    auto* const loaded = dynamic_cast<eInvasionEvent*>(city->rootEvents()[0].get());
    ASSERT_TRUE(loaded);
    // One firing in four days: the period of INT_MAX days keeps the next one out of reach.
    EXPECT_EQ(loaded->repeats(), INT_MAX - 1);
    // The monster warning that was due named the one monster there is.
    EXPECT_EQ(messages, std::vector<eEvent>{static_cast<eEvent>(29)});
    // The event inherits a choose() from several value classes, so each call names the one it
    // means.
    loaded->eCityEventValue::choose();
    EXPECT_TRUE(loaded->city());
    // City 0 is the invaded city itself and must not be picked, although the range includes it.
    EXPECT_NE(loaded->city()->cityId(), 0);
    loaded->ePointEventValue::choose();
    // No markers were placed, so even the widest range finds no point and gives 0.
    EXPECT_EQ(loaded->pointId(), 0);
    EXPECT_EQ(loaded->minCount(), 0);
    EXPECT_EQ(loaded->maxCount(), sMaxInvasionArmy);
    for(int i = 0; i < 20; i++) {
        loaded->eCountEventValue::choose();
        EXPECT_GE(loaded->count(), 0);
        EXPECT_LT(loaded->count(), sMaxInvasionArmy);
    }

    // Playing has changed dates, repeats and choices; what is saved now must still lie within the
    // limits the reader accepts.
    eBytes again;
    writeCityRootEvents(*city, again.fDst);
    EXPECT_EQ(reload(again), "");
}
