/*
 * Checks how an event's list of warnings is built, armed, dated, shown and saved, mostly on a
 * monster invasion. setWarningMonths stores the lead time, setDateAndRepeats dates the warnings
 * and arms those still ahead of the board's date, and handleNewDate shows the ones that have come
 * due. Tests therefore set the board's date and the lead time before the event's date. The fixture
 * copies what the board's event handler receives into sent, and armed lists the warnings not yet
 * marked as fired.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eeventdata.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/monsters/emonstertype.h"
#include "events/einvasionevent.h"
#include "events/einvasionwarning.h"
#include "events/emonsterevents.h"
#include "events/emonsterinvasionwarning.h"
#include "eventtestutil.h"

// Warnings ahead of an event: their places in time, when they are shown,
// their saved form and the monster invasion's messages.

namespace {
class WarningTest : public ::testing::Test, public eEventWorld {
protected:
    struct eSent {
        int code;
        int audience;
        eCityId cityId;
        int time;
        int monster;
    };

    WarningTest() {
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            sent.push_back({static_cast<int>(e), ed.targetKind, ed.cityId, ed.time,
                            static_cast<int>(ed.monster)});
        });
    }

    std::shared_ptr<eMonsterInvasionEvent> monsterInvasion() {
        return std::dynamic_pointer_cast<eMonsterInvasionEvent>(make(3));
    }

    // The months of the armed warnings, in list order.
    static std::vector<int> armed(const eGameEvent& e) {
        std::vector<int> months;
        for(const auto& w : e.warnings()) {
            if(!w->fired()) months.push_back(w->months());
        }
        return months;
    }

    std::vector<eSent> sent;
};
}

TEST_F(WarningTest, BothInvasionsMakeFiveWarningsSwitchedOff) {
    for(const int type : {3, 5}) {
        SCOPED_TRACE(type);
        const auto e = make(type);
        ASSERT_EQ(e->warnings().size(), 5u);
        const int months[] = {36, 24, 12, 6, 1};
        for(size_t i = 0; i < 5; i++) {
            const auto& w = e->warnings()[i];
            EXPECT_EQ(w->months(), months[i]);
            EXPECT_EQ(w->first(), i == 0);
            // A new warning counts as fired, so nothing is armed until setDateAndRepeats places
            // the warnings in time.
            EXPECT_TRUE(w->fired());
            EXPECT_EQ(w->event(), e.get());
            EXPECT_EQ(w->cityId(), 0);
        }
        if(type == 3) {
            const auto* m = dynamic_cast<eMonsterInvasionEvent*>(e.get());
            EXPECT_EQ(m->firstWarning(), e->warnings()[0].get());
            for(int k = 0; k < 5; k++) {
                // The kind equals the place in the list, 0 for 36 months up to 4 for 1 month, and
                // later picks the message sent.
                EXPECT_EQ(dynamic_cast<eMonsterInvasionWarning&>(*e->warnings()[k]).kind(), k);
            }
        } else {
            const auto* i = dynamic_cast<eInvasionEvent*>(e.get());
            EXPECT_EQ(i->firstWarning(), e->warnings()[0].get());
            for(int k = 0; k < 5; k++) {
                EXPECT_EQ(dynamic_cast<eInvasionWarning&>(*e->warnings()[k]).kind(), k);
            }
        }
        // The event's own lead time follows its first warning only when set.
        EXPECT_EQ(e->warnings()[0]->months(), 36);
        e->setWarningMonths(7);
        EXPECT_EQ(e->warningMonths(), 7);
        EXPECT_EQ(e->warnings()[0]->months(), 7);
        EXPECT_EQ(e->warnings()[1]->months(), 24);
    }
}

TEST_F(WarningTest, TheLeadTimeDecidesWhichWarningsAreArmed) {
    struct eCase {
        const char* name;
        bool set;  // through setWarningMonths, or the field alone
        int months;
        std::vector<int> armed;
    };
    const eCase cases[] = {
        {"default lead time", false, 2, {1}},
        {"a lead time of 2", true, 2, {2, 1}},
        {"a lead time of 24", true, 24, {24, 12, 6, 1}},
        {"a lead time of 36", true, 36, {36, 24, 12, 6, 1}},
        {"none", true, 0, {0}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = monsterInvasion();
        // Setting the lead time also rewrites the first warning's months. With 2 the list starts
        // 2, 24, 12, 6, 1, and only 2 and 1 lie within the lead time. Left alone, the first
        // warning stays at 36, beyond the default lead time, so just the 1 is armed. With 24 the
        // first warning equals the second, yet 24 is armed once.
        if(c.set) e->setWarningMonths(c.months);
        e->setDateAndRepeats(eDate(1, 0, 10), 0, 1);
        EXPECT_EQ(armed(*e), c.armed);
    }
}

TEST_F(WarningTest, WarningsArePlacedMonthsBeforeTheEventAndSpentWhenPassed) {
    const auto e = monsterInvasion();
    e->setWarningMonths(36);
    struct eCase {
        eDate event;
        int warning;
        eDate expected;
    };
    const eCase cases[] = {
        {{1, 2, 1}, 3, {1, 8, -1}},   // six months back across the era
        {{31, 2, 5}, 3, {30, 8, 4}},  // the day kept within a shorter month
        {{15, 0, 4}, 0, {15, 0, 1}},  // three years
        {{15, 0, 4}, 4, {15, 11, 3}},
    };
    // Far before the cases' dates, so no warning is already past. Months count from 0 and there is
    // no year 0: 6 months before month 2 of year 1 is month 8 of year -1.
    board->setDate(eDate(1, 0, -50));
    for(const auto& c : cases) {
        e->setDateAndRepeats(c.event, 0, 1);
        EXPECT_EQ(e->warnings()[c.warning]->date(), c.expected)
            << c.event.day << "/" << c.event.month << "/" << c.event.year;
    }
    // Dated six months ahead: the warnings of 36, 24 and 12 months have
    // passed and are never shown; the one due today stays armed.
    board->setDate(eDate(10, 0, 7));
    // Twelve months back is 10/6/6, before today, while six months back is 10/0/7, today itself. A
    // warning is spent only when its date lies strictly before the board's.
    e->setDateAndRepeats(eDate(10, 6, 7), 0, 1);
    EXPECT_EQ(armed(*e), (std::vector<int>{6, 1}));
    EXPECT_EQ(e->warnings()[3]->date(), eDate(10, 0, 7));
}

TEST_F(WarningTest, MonsterWarningsNameTheMonsterAndAreShownBeforeTheEvent) {
    const auto e = monsterInvasion();
    e->choices() = {{11, true}, {9, false}, {4, false}};
    e->setWarningMonths(12);
    board->setDate(eDate(1, 0, 1));
    e->setDateAndRepeats(eDate(1, 0, 2), 0, 1);
    // The first warning now stands at 12 months, the same as the third. The first is the one
    // armed, as code 25 below belongs to kind 0; the third would send 27.
    EXPECT_EQ(armed(*e), (std::vector<int>{12, 6, 1}));
    // The event falls on 1/0/2, so its 12 month warning is due on 1/0/1 and is shown by the next
    // day's call. The date is passed in directly; the board's own date isn't moved.
    e->handleNewDate(eDate(2, 0, 1));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].code, 25);
    EXPECT_EQ(sent[0].audience, 1);
    EXPECT_EQ(sent[0].cityId, 0);
    EXPECT_EQ(sent[0].time, 12);
    EXPECT_EQ(sent[0].monster, 11);
    EXPECT_TRUE(e->monsterChosen());
    // Shown once.
    e->handleNewDate(eDate(3, 0, 1));
    EXPECT_EQ(sent.size(), 1u);
    e->handleNewDate(eDate(2, 6, 1));
    e->handleNewDate(eDate(2, 11, 1));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].code, 28);
    EXPECT_EQ(sent[2].code, 29);
    EXPECT_EQ(sent[2].time, 0);
    EXPECT_EQ(sent[2].monster, 11);

    // Kinds 1 and 2 send 26 and 27; with no monster to choose nothing at all.
    for(const int kind : {1, 2}) {
        sent.clear();
        eMonsterInvasionWarning w(e.get(), 0, board.get(), kind, 5);
        w.fire();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, 25 + kind);
    }
    sent.clear();
    const auto none = monsterInvasion();
    testing::internal::CaptureStdout();
    eMonsterInvasionWarning(none.get(), 0, board.get(), 0, 36).fire();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(sent.empty());
    // The search counts as done even when it finds nothing, so chosen and found have to be asked
    // separately.
    EXPECT_TRUE(none->monsterChosen());
    EXPECT_FALSE(none->monsterFound());
}

TEST_F(WarningTest, AWarningDueTheSameDayAsItsEventComesFirst) {
    const auto e = monsterInvasion();
    e->choices() = {{8, true}, {0, false}, {0, false}};
    // The repeats left at the moment of showing tell the order: 1 means the warning came before
    // the occurrence, 0 would mean after.
    std::vector<int> repeatsWhenShown;
    board->setEventHandler([&repeatsWhenShown, &e](eEvent, eEventData&) {
        repeatsWhenShown.push_back(e->repeats());
    });
    board->setDate(eDate(1, 0, 1));
    e->setDateAndRepeats(eDate(1, 1, 1), 0, 1);
    ASSERT_EQ(armed(*e), std::vector<int>{1});
    // Both are due: a disabled event shows neither; otherwise the warning
    // is shown before the event's occurrence takes its repeat.
    e->setDisabled(true);
    // This date is past both the warning's and the event's. The disabled event leaves both
    // untouched, which is why the same date works again below.
    e->handleNewDate(eDate(1, 0, 2));
    EXPECT_TRUE(repeatsWhenShown.empty());
    EXPECT_EQ(e->repeats(), 1);
    e->setDisabled(false);
    e->handleNewDate(eDate(1, 0, 2));
    EXPECT_EQ(repeatsWhenShown, std::vector<int>{1});
    EXPECT_EQ(e->repeats(), 0);
    // Without repeats no warning is shown.
    e->warnings()[4]->setFired(false);
    e->handleNewDate(eDate(1, 0, 3));
    EXPECT_EQ(repeatsWhenShown.size(), 1u);
}

TEST_F(WarningTest, SavedFormRestoresDateFiredAndMonths) {
    const auto e = monsterInvasion();
    const auto& w = *e->warnings()[2];
    // Values unlike those of a new warning, with a negative year, so a match after reading must
    // come from the saved bytes.
    e->warnings()[2]->setDate(eDate(7, 8, -9));
    e->warnings()[2]->setFired(false);
    e->warnings()[2]->setMonths(13);
    std::vector<char> data(64);
    eWriteStream dst(data.data(), data.size());
    w.write(dst);
    ASSERT_EQ(dst.length(), 17u);
    eReadStream src(data.data(), dst.length());
    const auto other = monsterInvasion();
    other->warnings()[0]->read(src);
    ASSERT_FALSE(src.failed());
    EXPECT_EQ(other->warnings()[0]->date(), eDate(7, 8, -9));
    EXPECT_FALSE(other->warnings()[0]->fired());
    EXPECT_EQ(other->warnings()[0]->months(), 13);
    // The bytes came from the third warning of another event: being first isn't saved, it stays
    // with the warning that reads.
    EXPECT_TRUE(other->warnings()[0]->first());
}
