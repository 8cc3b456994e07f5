/*
 * Pins down the arithmetic of eDate, a calendar of 365-day years in which days count from 1,
 * months from 0, and year -1 is followed directly by year 1. Tables of a start date, a step and
 * the expected result drive the day and month steps, with rows placed at month ends, at the change
 * of era and at the limits of int32. The functions that count days and years between dates must
 * agree with those steps. The text and saved forms come after that, and damaged saved values must
 * fail the load and leave the date as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/edate.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "support/gametextsfill.h"

namespace {

// There are no leap years, so month 1 has 28 days and the twelve lengths add up to 365. The last
// two calls fix 31 as the answer just outside the range 0 to 11.
TEST(Calendar, MonthLengths) {
    const int expected[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int total = 0;
    for(int m = 0; m < 12; m++) {
        EXPECT_EQ(daysInMonth(m), expected[m]) << m;
        total += daysInMonth(m);
    }
    EXPECT_EQ(total, 365);
    EXPECT_EQ(daysInMonth(-1), 31);
    EXPECT_EQ(daysInMonth(12), 31);
}

TEST(Calendar, NewDateIsTheBoardStart) {
    const eDate d;
    EXPECT_EQ(d, eDate(1, 0, -1500));
}

// Shared by the adding and subtracting tables. The two flags are what the call must leave behind
// when both start as false.
struct eAddCase {
    eDate from;
    int days;
    eDate to;
    bool monthChanged;
    bool yearChanged;
};

TEST(Calendar, AddDays) {
    // In the 400-day row, 365 days lead from 15/0/10 to 15/0/11, 16 more reach the 31st and the
    // last 19 end on 19/1/11. From 1/0/-1, 365 days land in year 1, since no year 0 lies between.
    const std::vector<eAddCase> cases = {
        {{10, 3, 5}, 0, {10, 3, 5}, false, false},
        {{10, 3, 5}, 20, {30, 3, 5}, false, false},
        {{28, 1, 5}, 1, {1, 2, 5}, true, false},
        {{31, 11, -1}, 1, {1, 0, 1}, true, true},
        {{31, 11, 7}, 1, {1, 0, 8}, true, true},
        {{31, 11, -3}, 1, {1, 0, -2}, true, true},
        {{15, 0, 10}, 400, {19, 1, 11}, true, true},
        {{1, 0, -1}, 365, {1, 0, 1}, true, true},
        {{1, 0, 1}, 365 * 3 + 31, {1, 1, 4}, true, true},
        {{30, 0, 2}, 2, {1, 1, 2}, true, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.from.toString() + " + " + std::to_string(c.days));
        eDate d = c.from;
        bool m = false, y = false;
        d.addDays(c.days, m, y);
        EXPECT_EQ(d, c.to) << d.day << "/" << d.month << "/" << d.year;
        EXPECT_EQ(m, c.monthChanged);
        EXPECT_EQ(y, c.yearChanged);
    }
}

TEST(Calendar, SubDays) {
    // Taking 9 days from the 10th stops at the 1st and raises no flag. Taking 10 goes one day
    // further, to the last day of the month before, 31/2/5, and raises the month flag alone.
    const std::vector<eAddCase> cases = {
        {{10, 3, 5}, 0, {10, 3, 5}, false, false},
        {{10, 3, 5}, 9, {1, 3, 5}, false, false},
        {{10, 3, 5}, 10, {31, 2, 5}, true, false},
        {{1, 0, 1}, 1, {31, 11, -1}, true, true},
        {{1, 2, 5}, 1, {28, 1, 5}, true, false},
        {{19, 1, 11}, 400, {15, 0, 10}, true, true},
        {{1, 0, 1}, 365, {1, 0, -1}, true, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.days));
        eDate d = c.from;
        bool m = false, y = false;
        d.subDays(c.days, m, y);
        EXPECT_EQ(d, c.to) << d.day << "/" << d.month << "/" << d.year;
        EXPECT_EQ(m, c.monthChanged);
        EXPECT_EQ(y, c.yearChanged);
    }
}

// The day steps raise the flags but do not lower them, so a caller can gather changes over several
// calls and has to reset the flags itself. Going from 5/4/100 to 6/4/100 and back crosses no month
// or year, so the true values seen here are the ones passed in.
TEST(Calendar, FlagsAreSetButNeverCleared) {
    eDate d(5, 4, 100);
    bool m = true, y = true;
    d.addDays(1, m, y);
    EXPECT_TRUE(m);
    EXPECT_TRUE(y);
    d.subDays(1, m, y);
    EXPECT_TRUE(m);
    EXPECT_TRUE(y);
}

TEST(Calendar, AddThenSubIsIdentityAcrossTheEra) {
    // From 31/11/-2, 365 days reach the last day of year -1 and 366 the first day of year 1, so
    // the counts lie on both sides of the era's change.
    for(int n : {0, 1, 27, 28, 364, 365, 366, 1000, 5000}) {
        eDate d(31, 11, -2);
        d.addDays(n);
        d.subDays(n);
        EXPECT_EQ(d, eDate(31, 11, -2)) << n;
    }
}

TEST(Calendar, HugeCountsStepWholeYearsAtOnce) {
    // Counts from damaged data: the date lands where stepping one day or
    // month at a time would, without taking that many steps.
    for(const int n : {INT32_MAX, 365 * 1000 + 17}) {
        SCOPED_TRACE(n);
        const eDate from(15, 5, -1);
        eDate later = from;
        bool m = false, y = false;
        later.addDays(n, m, y);
        // Comparing day numbers proves the landing date for a count too large to work out as a
        // table row.
        EXPECT_EQ(later.dayNumber() - from.dayNumber(), n);
        EXPECT_TRUE(m && y);
        eDate earlier = from;
        earlier.subDays(n);
        EXPECT_EQ(from.dayNumber() - earlier.dayNumber(), n);
    }
    // INT32_MAX is 12 * 178956970 + 7, so the month goes from 2 to 9 and the year up by 178956970.
    // Month 9 has 31 days, so the day is kept.
    eDate d(31, 2, 1);
    d.addMonths(INT32_MAX);
    EXPECT_EQ(d, eDate(31, 9, 1 + 178956970));
    d.stepMonths(-24);
    EXPECT_EQ(d, eDate(31, 9, 1 + 178956968));
    // The int32 range's ends follow themselves.
    EXPECT_EQ(eDate::nextYear(INT32_MAX), INT32_MAX);
    EXPECT_EQ(eDate::previousYear(INT32_MIN), INT32_MIN);
}

// A negative count turns one call into the other: addDays(-1) steps back over the era and raises
// the flags as subDays(1) would, and subDays(-1) returns.
TEST(Calendar, NegativeDayCountsGoTheOtherWay) {
    eDate d(1, 0, 1);
    bool m = false, y = false;
    d.addDays(-1, m, y);
    EXPECT_EQ(d, eDate(31, 11, -1));
    EXPECT_TRUE(y);
    d.subDays(-1);
    EXPECT_EQ(d, eDate(1, 0, 1));
}

TEST(Calendar, DaysBetween) {
    struct eCase { eDate a; eDate b; int days; };
    // The result is a distance without sign, hence the check in both directions. From -1500 to
    // 1500 there are 1500 + 1500 - 1 = 2999 years, one fewer than plain subtraction gives.
    const std::vector<eCase> cases = {
        {{1, 0, 1}, {31, 11, -1}, 1},
        {{5, 5, 5}, {5, 5, 5}, 0},
        {{15, 0, 10}, {19, 1, 11}, 400},
        {{1, 0, -1500}, {1, 0, -1499}, 365},
        {{1, 0, -1}, {1, 0, 1}, 365},
        {{1, 0, -1500}, {1, 0, 1500}, 365 * 2999},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(c.a.daysBetween(c.b), c.days);
        EXPECT_EQ(c.b.daysBetween(c.a), c.days);
    }
}

TEST(Calendar, DaysBetweenMatchesStepping) {
    // Counting single steps back from the later date gives the same result.
    const eDate start(17, 9, -3);
    eDate d = start;
    for(int n = 0; n < 900; n++) {
        // 900 days from 17/9/-3 pass the change of era at n = 806. A first mismatch ends the test,
        // because the later ones would probably repeat it.
        ASSERT_EQ(start.daysBetween(d), n);
        d.addDays(1);
    }
}

TEST(Calendar, DaysBetweenTerminatesForOddDates) {
    // Day or month values outside their range must not hang the count.
    const eDate odd(45, 13, 0);
    const eDate normal(1, 0, 1);
    EXPECT_GE(odd.daysBetween(normal), 0);
    EXPECT_EQ(odd.daysBetween(normal), normal.daysBetween(odd));
    // About four billion years of 365 days do not fit in an int32, so only the sign is fixed: the
    // distance must not wrap round to a negative number.
    const eDate farAway(1, 0, 2000000000);
    EXPECT_GT(farAway.daysBetween(eDate(1, 0, -2000000000)), 0);
}

TEST(Calendar, Ordering) {
    EXPECT_LT(eDate(31, 11, -1), eDate(1, 0, 1));
    EXPECT_LT(eDate(30, 2, 5), eDate(1, 3, 5));
    EXPECT_LT(eDate(1, 3, 5), eDate(2, 3, 5));
    EXPECT_GT(eDate(1, 0, 6), eDate(31, 11, 5));
}

// The month's name comes from text group 25 by month index, and the era from group 20, entry 0 for
// negative years and 1 for positive ones. The year is printed without its sign. A missing month
// leaves its two separators side by side, hence the four spaces in the last case.
TEST(Calendar, ToStringUsesGameTexts) {
    eGameTextsFill texts;
    texts.set(25, 3, "Month3").set(20, 0, "BC").set(20, 1, "AD");
    EXPECT_EQ(eDate(5, 3, -1500).toString(), "5  Month3  1500  BC");
    EXPECT_EQ(eDate(12, 3, 7).toString(), "12  Month3  7  AD");
    // Missing texts read as empty.
    EXPECT_EQ(eDate(1, 6, 2).toString(), "1    2  AD");
}

TEST(Calendar, SavedFormRoundTrips) {
    std::vector<uint8_t> buffer(32);
    eWriteStream w(buffer.data(), buffer.size());
    eDate(31, 11, -1500).write(w);
    ASSERT_EQ(w.length(), 12u);
    // Day, month and year are written as three little-endian 32-bit integers. -1500 is 0xfffffa24
    // in two's complement, which gives the last four bytes.
    const std::vector<uint8_t> expected = {31, 0, 0, 0, 11, 0, 0, 0, 0x24, 0xfa, 0xff, 0xff};
    EXPECT_EQ(std::vector<uint8_t>(buffer.begin(), buffer.begin() + 12), expected);
    eReadStream r(buffer.data(), w.length());
    eDate d(1, 1, 1);
    d.read(r);
    EXPECT_EQ(d, eDate(31, 11, -1500));
    EXPECT_FALSE(r.failed());
}


// The result is signed, unlike daysBetween. From 2 back to -2 the steps are 1, -1, -2, which makes
// -3.
TEST(Calendar, YearsBetweenSkipYearZero) {
    struct eCase {
        int from;
        int to;
        int years;
    };
    const std::vector<eCase> cases = {
        {-1, 1, 1}, {-1, 2, 2}, {-2, 1, 2}, {1, -1, -1}, {5, 5, 0}, {-1500, -1498, 2},
        {3, 7, 4}, {2, -2, -3},
    };
    for(const auto& c : cases) {
        EXPECT_EQ(eDate::yearsBetween(c.from, c.to), c.years) << c.from << " " << c.to;
    }
}

TEST(Calendar, AddMonthsSkipsYearZeroAndClampsTheDay) {
    struct eCase {
        eDate from;
        int months;
        eDate to;
    };
    // The day is cut to the length of the month arrived at, not of those passed: 31/4/1 less two
    // months stays on the 31st although month 3 has 30 days. For 30 months from 15/6/-1, six lead
    // to 15/0/1 and 24 more to year 3.
    const std::vector<eCase> cases = {
        {{15, 3, 5}, 0, {15, 3, 5}},
        {{15, 11, -1}, 1, {15, 0, 1}},
        {{15, 6, -1}, 30, {15, 0, 3}},
        {{31, 0, 7}, 1, {28, 1, 7}},
        {{31, 2, 7}, 1, {30, 3, 7}},
        {{31, 7, 7}, 1, {30, 8, 7}},
        {{15, 0, 1}, -1, {15, 11, -1}},
        {{31, 4, 1}, -2, {31, 2, 1}},
        {{31, 4, 1}, -1, {30, 3, 1}},
    };
    for(const auto& c : cases) {
        eDate d = c.from;
        d.addMonths(c.months);
        EXPECT_EQ(d, c.to) << c.from.day << "/" << c.from.month << "/" << c.from.year << " + "
                           << c.months;
    }
}

TEST(Calendar, LongStepsStayWithinTheYearsADateCanBeSavedWith) {
    struct eCase {
        const char* name;
        eDate from;
        int months;
        int days;
        eDate to;
    };
    // For the most days, INT32_MAX is 365 * 5883516 + 307; 307 days after 1/0 is 4/10, in year
    // 5883517. In the last two rows the year stops one short of the int32 limit, because read()
    // refuses the limits themselves.
    const eCase cases[] = {
        {"months over many years", {31, 0, -1}, 12 * 1000 + 1, 0, {28, 1, 1000}},
        {"months back over the era", {15, 3, 2}, -12 * 3 - 4, 0, {15, 11, -3}},
        {"the most months", {1, 0, 1}, INT32_MAX, 0, {1, 7, 178956971}},
        {"the fewest months", {1, 0, 1}, INT32_MIN, 0, {1, 4, -178956971}},
        {"whole years of days", {10, 5, -2}, 0, 365 * 4 + 3, {13, 5, 3}},
        {"whole years of days back", {10, 5, 3}, 0, -(365 * 4 + 3), {7, 5, -2}},
        {"the most days", {1, 0, 1}, 0, INT32_MAX, {4, 10, 5883517}},
        {"years beyond the last", {1, 0, INT32_MAX - 2}, 36, 0, {1, 0, INT32_MAX - 1}},
        {"years before the first", {1, 0, INT32_MIN + 2}, -36, 0, {1, 0, INT32_MIN + 1}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eDate d = c.from;
        // Both steps run for each row; the one a row does not use is given 0 and leaves the date
        // alone.
        d.addMonths(c.months);
        d.addDays(c.days);
        EXPECT_EQ(d, c.to) << d.day << "/" << d.month << "/" << d.year;
    }
    EXPECT_EQ(eDate::addYears(INT32_MAX - 1, 5), INT32_MAX - 1);
    EXPECT_EQ(eDate::addYears(INT32_MIN + 1, -5), INT32_MIN + 1);
    EXPECT_EQ(eDate::addYears(-3, 3), 1);
}

TEST(Calendar, DamagedSavedDatesFailTheLoadNamingTheField) {
    struct eCase {
        int32_t day, month, year;
        const char* field; // nullptr: the date loads
    };
    // The day is checked against its own month, so 31 fails in month 3 and 29 in month 1. Year 0
    // loads, and so do the years next to the int32 limits, while the limits themselves fail.
    const eCase cases[] = {
        {1, 12, 5, "month"},        {1, -1, 5, "month"},
        {1, INT32_MAX, 5, "month"}, {0, 3, 5, "day"},
        {31, 3, 5, "day"},          {29, 1, 5, "day"},
        {-60, 0, 5, "day"},         {INT32_MAX, 0, 5, "day"},
        {1, 0, 0, nullptr},         {1, 0, INT32_MAX, "year"},
        {1, 0, INT32_MIN, "year"},  {31, 11, INT32_MAX - 1, nullptr},
        {1, 0, INT32_MIN + 1, nullptr},
        {28, 1, -1, nullptr},       {30, 3, 1, nullptr},
        {31, 11, 1000000, nullptr}, {1, 0, -1000000, nullptr},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.day) + " " + std::to_string(k.month) + " " +
                     std::to_string(k.year));
        std::vector<uint8_t> buffer(12);
        eWriteStream w(buffer.data(), buffer.size());
        w.writeInt(k.day);
        w.writeInt(k.month);
        w.writeInt(k.year);
        eReadStream r(buffer.data(), buffer.size());
        eDate d(2, 2, 2);
        // Capturing keeps whatever a failing read prints out of the test's output.
        testing::internal::CaptureStdout();
        d.read(r);
        testing::internal::GetCapturedStdout();
        if(!k.field) {
            EXPECT_FALSE(r.failed()) << r.error();
            EXPECT_EQ(d, eDate(k.day, k.month, k.year));
            continue;
        }
        EXPECT_TRUE(r.failed());
        EXPECT_NE(r.error().find(std::string("date ") + k.field), std::string::npos)
                << r.error();
        // A failed read must not leave a half-loaded date, so the old value has to survive whole.
        EXPECT_EQ(d, eDate(2, 2, 2));
    }
}

}
